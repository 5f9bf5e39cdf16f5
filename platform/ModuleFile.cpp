/*
 * Splits paths as plain text, without touching the disk: the name starts after the last slash of
 * either kind, and the extension at that name's last dot.
 */
#include "ModuleFile.h"

namespace {

std::size_t NameStart(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}

// Where the file name's extension starts (its dot), or path.size().
std::size_t ExtensionStart(const std::string& path) {
    const std::size_t name = NameStart(path);
    // Searching the name alone keeps a folder's dot from counting: "/a.b/tool" yields 9, its full
    // length.
    const std::string_view file = std::string_view(path).substr(name);
    if (file == "." || file == "..") return path.size();
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return path.size();
    return name + dot;
}

}  // namespace

std::string FileStem(const std::string& path) {
    const std::size_t name = NameStart(path);
    return path.substr(name, ExtensionStart(path) - name);
}

std::string WithExtension(const std::string& path, const std::string& extension) {
    return path.substr(0, ExtensionStart(path)) + extension;
}
