/*
 * Builds the three strings needed to open a page in a browser by command line. FileUrl turns a
 * Windows path and an anchor into a percent-encoded file URL, BrowserCommandLine puts a URL into a
 * command template, and BrowserProgram picks the program, accepting full paths only. They share no
 * state and signal failure, where there is one, by an empty string.
 */
#include "BrowserLaunch.h"

#include <cstdio>

namespace {

bool KeptInUrl(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/' || c == ':';
}

void AppendEncoded(std::string& out, const std::string& text) {
    // The unsigned type matters: as a signed char, byte 0xC3 would widen to a negative value and
    // not print as the two digits C3.
    for (unsigned char c : text) {
        if (KeptInUrl(c)) {
            out += static_cast<char>(c);
        } else {
            // Room for '%', two hex digits and the terminating null.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned>(c));
            out += escaped;
        }
    }
}

bool StartsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

}  // namespace

std::string FileUrl(const std::string& windowsPath, const std::string& anchor) {
    std::string path = windowsPath;
    // Slashes are unified first, so the prefix tests below need only one spelling.
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    std::string url = "file:";
    if (StartsWith(path, "//?/UNC/")) {
        url += "//";
        path.erase(0, 8);
    } else if (StartsWith(path, "//?/")) {
        url += "///";
        path.erase(0, 4);
    } else if (StartsWith(path, "//")) {
        url += "//";  // the server's name is the URL's host
        path.erase(0, 2);
    } else {
        url += "///";
    }
    AppendEncoded(url, path);
    // The '#' is added outside the encoder, which would turn it into %23.
    if (!anchor.empty()) {
        url += '#';
        AppendEncoded(url, anchor);
    }
    return url;
}

std::string BrowserCommandLine(const std::string& command, const std::string& url) {
    std::string line;
    bool quoted = false;  // inside a quoted argument of the command
    bool placed = false;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (c == '"') quoted = !quoted;
        // A lone '%' at the end has no letter after it and is copied as it is.
        if (c != '%' || i + 1 == command.size()) {
            line += c;
            continue;
        }
        // Both characters are consumed together, so "%%1" yields a literal "%1" and not the URL.
        const char what = command[++i];
        if (what == '%') {
            line += '%';
        } else if (what == '1' || what == 'L' || what == 'l') {
            // A command such as b.exe "%1" already has the quotes; adding more would close its
            // argument early.
            line += quoted ? url : '"' + url + '"';
            placed = true;
        }
        // Any other placeholder (%*, %2, %I, %D, ...) stands for nothing here.
    }
    if (!placed) {
        if (!line.empty() && line.back() != ' ') line += ' ';
        line += '"' + url + '"';
    }
    return line;
}

namespace {

bool IsSlash(char c) { return c == '\\' || c == '/'; }

bool IsDrivePath(const std::string& path) {
    const char d = path.empty() ? '\0' : path[0];
    return path.size() >= 3 && ((d >= 'A' && d <= 'Z') || (d >= 'a' && d <= 'z')) && path[1] == ':' &&
           IsSlash(path[2]);
}

// "\\server\share\..." without its two leading slashes.
bool IsSharePath(const std::string& path) {
    // Both names must be there: "srv\docs" passes, "srv\" and "\docs" do not.
    const std::size_t slash = path.find_first_of("\\/");
    return slash != std::string::npos && slash > 0 && slash + 1 < path.size() && !IsSlash(path[slash + 1]);
}

bool IsFullPath(const std::string& path) {
    if (IsDrivePath(path)) return true;
    if (path.size() < 3 || !IsSlash(path[0]) || !IsSlash(path[1])) return false;
    // "\\?\C:\...", "\\?\UNC\server\...", "\\server\share\..."; a
    // device path ("\\.\...") is no program's.
    if (path[2] == '?') {
        if (path.size() < 4 || !IsSlash(path[3])) return false;
        const std::string rest = path.substr(4);
        // For "\\?\UNC\srv\docs" the rest is "UNC\srv\docs", and dropping four characters leaves
        // "srv\docs" to check.
        if (rest.size() > 4 && rest.compare(0, 3, "UNC") == 0 && IsSlash(rest[3])) return IsSharePath(rest.substr(4));
        return IsDrivePath(rest);
    }
    return path[2] != '.' && IsSharePath(path.substr(2));
}

std::string FirstWord(const std::string& command) {
    std::size_t start = command.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    if (command[start] == '"') {
        const std::size_t end = command.find('"', start + 1);
        // An unclosed quote gives no word, so BrowserProgram finds no program in it.
        return end == std::string::npos ? std::string{} : command.substr(start + 1, end - start - 1);
    }
    // Without a later blank the count is huge, and substr cuts it to the end of the command.
    return command.substr(start, command.find_first_of(" \t", start) - start);
}

}  // namespace

std::string BrowserProgram(const std::string& executable, const std::string& command) {
    // The executable wins whenever it is a full path; the command is looked at only otherwise.
    if (IsFullPath(executable)) return executable;
    std::string first = FirstWord(command);
    return IsFullPath(first) ? first : std::string{};
}
