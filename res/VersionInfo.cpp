#include "VersionInfo.h"

#include "ProgramInfo.h"
#include "ResourceIds.h"

namespace {
const VersionString kStrings[] = {
    {"Comments", "Run Yearwise, right-click its titlebar, and select 'About Yearwise...'"},
    {"CompanyName", " "},
    {"FileDescription", kProgramName},
    {"FileVersion", kVersionText},
    {"InternalName", kProgramName},
    {"LegalCopyright", kMakerCopyright},
    {"LegalTrademarks", " "},
    {"OriginalFilename", YW_PROGRAM_NAME ".EXE"},
    {"PrivateBuild", kVersionText},
    {"ProductName", kProgramName},
    {"ProductVersion", kVersionText},
    {"SpecialBuild", kVersionText},
};

const VersionRecord kVersion = {
    {1, 0, 0, 1}, {1, 0, 0, 1},
    0x3F,
    0x28,  // private build, special build
    0x4,   // 32-bit Windows
    0x1,   // application
    0, 0, 0,
    "040904b0",
    kStrings, static_cast<int>(sizeof kStrings / sizeof kStrings[0]),
    0x0409, 1200,
};
}  // namespace

const VersionRecord& ProgramVersion() { return kVersion; }
