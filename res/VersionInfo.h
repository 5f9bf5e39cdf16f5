// The version records: a fixed part and US-English strings. The Win32 build
// writes them into the program files; here they are data the program can show.
#pragma once

#include "TemplateVocabulary.h"

struct VersionString {
    const char* key;
    const char* value;
};

struct VersionRecord {
    WORD fileVersion[4];
    WORD productVersion[4];
    DWORD flagsMask;
    DWORD flags;
    DWORD os;
    DWORD fileType;
    DWORD fileSubtype;
    DWORD fileDateHigh, fileDateLow;
    const char* block;        // language and code page, "040904b0"
    const VersionString* strings;
    int stringCount;
    WORD language, codePage;  // the translation entry
};

const VersionRecord& ProgramVersion();
// yearwise-cli.exe's record.
const VersionRecord& CliVersion();
