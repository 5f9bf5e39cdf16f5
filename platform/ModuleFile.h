// The parts of the program file's path that the application object names
// things after. Both '/' and '\\' end a directory: the back ends hand over
// Windows and POSIX paths alike. (std::filesystem would do, but on Windows
// it drags the whole locale library into the program for its conversions.)
#pragma once

#include <string>
#include <string_view>

// The file name without its last extension: "C:\\bin\\Yearwise.exe" ->
// "Yearwise"; a name that only starts with a dot keeps it (".profile").
std::string FileStem(const std::string& path);

// The path with the file name's last extension replaced by extension
// (which starts with a dot), or added where there was none.
std::string WithExtension(const std::string& path, const std::string& extension);
