/*
 * Keeps the version records of the windowed and the terminal program as constant data and hands
 * them out by reference. Both pass through Record, which puts the same fixed part around each
 * program's own string table. Tables and records are static, so the pointers inside a record stay
 * valid while the program runs.
 */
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

// The terminal program's record: the same fixed part and keys, in its own
// name.
const VersionString kCliStrings[] = {
    {"Comments", "Run yearwise-cli --help to see how to use it"},
    {"CompanyName", " "},
    {"FileDescription", YW_PROGRAM_NAME " on the command line"},
    {"FileVersion", kVersionText},
    {"InternalName", "yearwise-cli"},
    {"LegalCopyright", kMakerCopyright},
    {"LegalTrademarks", " "},
    {"OriginalFilename", "yearwise-cli.exe"},
    {"PrivateBuild", kVersionText},
    {"ProductName", kProgramName},
    {"ProductVersion", kVersionText},
    {"SpecialBuild", kVersionText},
};

constexpr VersionRecord Record(const VersionString* strings, int count) {
    return {
        {1, 0, 0, 1}, {1, 0, 0, 1},
        0x3F,
        0x28,  // private build, special build
        0x4,   // 32-bit Windows
        0x1,   // application
        0, 0, 0,
        "040904b0",
        strings, count,
        0x0409, 1200,
    };
}

const VersionRecord kVersion = Record(kStrings, static_cast<int>(sizeof kStrings / sizeof kStrings[0]));
const VersionRecord kCliVersion = Record(kCliStrings, static_cast<int>(sizeof kCliStrings / sizeof kCliStrings[0]));
}  // namespace

const VersionRecord& ProgramVersion() { return kVersion; }
const VersionRecord& CliVersion() { return kCliVersion; }
