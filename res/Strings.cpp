// The string table and the icon group.
#include "ProgramInfo.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "TemplateVocabulary.h"

namespace {
struct StringEntry {
    UINT id;
    const char* text;
};
const StringEntry kStrings[] = {
    {IDS_ABOUTBOX, "&About Yearwise..."},
    {AFX_IDS_APP_TITLE, kProgramName},
};

// Best image of each size first: 32x32 in 256 colours, 32x32 and 16x16 in 16.
const char* const kIconFiles[] = {"yearwise-32-256.xpm", "yearwise-32.xpm", "yearwise-16.xpm"};
const IconResource kIcons[] = {
    {IDR_MAINFRAME, kIconFiles, static_cast<int>(sizeof kIconFiles / sizeof kIconFiles[0])},
};
}  // namespace

std::string LoadStringResource(unsigned id) {
    for (const StringEntry& s : kStrings) {
        if (s.id == id) return s.text;
    }
    return {};
}

const IconResource* FindIconResource(int id) {
    for (const IconResource& icon : kIcons) {
        if (icon.id == id) return &icon;
    }
    return nullptr;
}
