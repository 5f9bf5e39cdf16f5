// The program's name and version text, each written once: the About box,
// the string table, the version record and the terminal front end all
// take them from here.
#pragma once

#define YW_PROGRAM_NAME "Yearwise"
#define YW_VERSION_TEXT "1.01.080202"

inline constexpr const char* kProgramName = YW_PROGRAM_NAME;
inline constexpr const char* kVersionText = YW_VERSION_TEXT;
inline constexpr const char* kAboutVersionLine = YW_PROGRAM_NAME " Version " YW_VERSION_TEXT;
