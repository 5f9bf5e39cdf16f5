/*
 * Works out from the arguments and the environment which platform plug-ins will be tried.
 * ReadPlatformSettings gathers the inputs into one struct, using ToolkitOptionLength to step over
 * options with their values. PlatformCandidates turns that struct into an ordered list, on which
 * PreferredPlatforms and MissingPluginLine build their answers. Apart from the environment read by
 * ReadPlatformSettings, results depend only on what is passed in.
 */
#include "QtStartupRules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace qtws {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// "-name" or "--name" as "name"; anything else as "".
std::string optionName(const char* arg) {
    // A lone "-" is an ordinary argument, not an option.
    if (arg[0] != '-' || arg[1] == '\0') return {};
    return arg + (arg[1] == '-' ? 2 : 1);
}

// The non-empty entries of a list.
std::vector<std::string> splitList(const std::string& list, char separator) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        // Where no separator is left, find gives npos and min turns it into the list's end. For
        // "a;;b" the ends are 1, 2 and 4: "a" is kept, the empty entry at 2 is dropped, "b" is
        // kept, and start becomes 5, which ends the loop.
        const std::size_t end = std::min(list.find(separator, start), list.size());
        if (end > start) names.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// A ';'-separated list of plug-ins, each without its ":options".
std::vector<std::string> platformList(const std::string& list) {
    std::vector<std::string> names;
    for (const std::string& entry : splitList(list, ';')) {
        std::string name = entry.substr(0, entry.find(':'));
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

}  // namespace

int ToolkitOptionLength(int argc, const char* const* argv, int i) {
    if (i < 0 || i >= argc || argv[i] == nullptr) return 0;
    const std::string name = optionName(argv[i]);
    if (name == "platform" || name == "platformtheme" || name == "style" || name == "display")
        return i + 1 < argc && argv[i + 1] != nullptr && argv[i + 1][0] != '\0' ? 2 : 0;
    // "style=" is six characters long, so a longer name means that a value follows the sign.
    if (name.rfind("style=", 0) == 0 && name.size() > 6) return 1;
    return 0;
}

PlatformSettings ReadPlatformSettings(int argc, const char* const* argv) {
    PlatformSettings s;
    s.qpaPlatform = env("QT_QPA_PLATFORM");
    s.sessionType = env("XDG_SESSION_TYPE");
    s.waylandDisplay = env("WAYLAND_DISPLAY");
    s.display = env("DISPLAY");
    s.currentDesktop = env("XDG_CURRENT_DESKTOP");
    for (int i = 1; i < argc;) {
        const int length = ToolkitOptionLength(argc, argv, i);
        if (length == 0) {
            ++i;
            continue;
        }
        // A length above 0 for "platform" or "display" means that argv[i + 1] exists and is not
        // empty, so it can be read below without another check.
        const std::string name = optionName(argv[i]);
        if (name == "platform") s.platformOption = argv[i + 1];  // the last one counts, as for the toolkit
        if (name == "display") s.display = argv[i + 1];
        // Steps over the value too, so a value that looks like an option is not read as one.
        i += length;
    }
    return s;
}

std::vector<std::string> PlatformCandidates(const PlatformSettings& s) {
    if (!s.platformOption.empty()) return platformList(s.platformOption);
    if (!s.qpaPlatform.empty()) return platformList(s.qpaPlatform);
    if (s.sessionType == "wayland" || !s.waylandDisplay.empty()) return {"wayland", "xcb"};
    return {"xcb"};
}

bool IsWaylandPlatform(const std::string& name) { return name.rfind("wayland", 0) == 0; }

const char* PreferredPlatforms(const PlatformSettings& s) {
    if (!s.platformOption.empty() || !s.qpaPlatform.empty() || s.display.empty()) return nullptr;
    // Here neither the option nor QT_QPA_PLATFORM is set, so the list is one of the two built-in
    // ones and front() has an entry to return.
    if (PlatformCandidates(s).front() != "wayland") return nullptr;
    bool gnome = false;
    for (std::string name : splitList(s.currentDesktop, ':')) {
        // The match ignores case and takes any entry: "ubuntu:GNOME" gives "ubuntu" and "gnome",
        // and the second one matches.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        gnome = gnome || name == "gnome";
    }
    return gnome ? "xcb;wayland" : nullptr;
}

std::string MissingPluginLine(const PlatformSettings& s, const std::function<bool(const std::string&)>& installed,
                              DisplayReach reach) {
    const std::vector<std::string> candidates = PlatformCandidates(s);
    const bool xcbTried = std::find(candidates.begin(), candidates.end(), "xcb") != candidates.end();
    // The first candidate that has a reachable display but no plug-in decides the line; later ones
    // are not looked at.
    for (const std::string& name : candidates) {
        if (IsWaylandPlatform(name) && reach.wayland && !installed(name)) {
            std::string line = "yearwise: cannot open a window on Wayland: install qt6-wayland";
            if (!xcbTried && !s.display.empty()) line += " (or run with QT_QPA_PLATFORM=xcb)";
            return line;
        }
        if (name == "xcb" && reach.x && !installed(name))
            return "yearwise: cannot open a window on X11: install qt6-qpa-plugins";
    }
    return {};
}

}  // namespace qtws
