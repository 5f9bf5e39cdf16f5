#include "BrowserLaunch.h"

#include <cstdio>

namespace {

bool KeptInUrl(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/' || c == ':';
}

void AppendEncoded(std::string& out, const std::string& text) {
    for (unsigned char c : text) {
        if (KeptInUrl(c)) {
            out += static_cast<char>(c);
        } else {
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
        if (c != '%' || i + 1 == command.size()) {
            line += c;
            continue;
        }
        const char what = command[++i];
        if (what == '%') {
            line += '%';
        } else if (what == '1' || what == 'L' || what == 'l') {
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
