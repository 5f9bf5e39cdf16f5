// Writes the resource script (.rc) of the Windows program from the data in
// res/. windres compiles it; the dialogs go in as the builder's own bytes,
// so the script holds no second copy of a template.
#pragma once

#include "VersionInfo.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rcscript {

// Data the script cannot express (a text that is not UTF-8 or holds a
// control character, a file date, a string block that does not match the
// translation entry).
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text as an .rc string literal for windres: quotes doubled, backslashes
// escaped, newline, carriage return and tab as \n, \r, \t. The script is
// UTF-8 (#pragma code_page(65001)), so other characters stay as they are.
std::string Quote(std::string_view utf8);

struct DialogFile {
    int id;
    std::string path;  // the template's bytes
};

struct StringEntry {
    unsigned id;
    std::string text;
};

// A program's resources; what it lacks (dialogs, an icon, strings) is left
// out of the script.
struct Script {
    std::vector<DialogFile> dialogs;
    int iconId = 0;
    std::string iconPath;  // the .ico that scripts/make-ico writes
    std::vector<StringEntry> strings;
    const VersionRecord* version = nullptr;  // also gives the language of every resource
    std::string manifestPath;  // the application manifest, as Manifest() writes it
};

void Write(std::ostream& out, const Script& script);

}  // namespace rcscript
