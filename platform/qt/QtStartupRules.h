// What the Qt back end decides at start-up before it has a toolkit to ask:
// the toolkit's own command-line options, the platform plug-ins it will
// try, and what to tell the user when none of them could be loaded.
// Standard library only, so the rules are tested without a display.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qtws {

// The toolkit's own options that the program passes on to it: -platform,
// -platformtheme, -style and -display, each with "--" too, with the value
// as the next argument (or after "=" for -style). The count of arguments
// that the option at argv[i] takes up, its value included; 0 when argv[i]
// is none of them or its value is missing.
int ToolkitOptionLength(int argc, const char* const* argv, int i);

// What chooses the platform plug-in.
struct PlatformSettings {
    std::string platformOption;  // -platform
    std::string qpaPlatform;     // QT_QPA_PLATFORM
    std::string sessionType;     // XDG_SESSION_TYPE
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string display;         // -display, else DISPLAY
    std::string currentDesktop;  // XDG_CURRENT_DESKTOP (a ':'-separated list)
};
PlatformSettings ReadPlatformSettings(int argc, const char* const* argv);  // the arguments and the environment

// The plug-ins the toolkit tries, in its order and without their
// ":options": -platform, else QT_QPA_PLATFORM (a ';'-separated list), else
// Wayland first on a Wayland session or where WAYLAND_DISPLAY is set, then
// the X11 plug-in.
std::vector<std::string> PlatformCandidates(const PlatformSettings& settings);
bool IsWaylandPlatform(const std::string& name);

// The plug-ins the program asks for instead of the toolkit's order, as the
// value of a -platform option; null where the toolkit's order stands.
// GNOME's compositor draws no title bars for Wayland clients, so the
// toolkit would draw its own, which offers maximize on a fixed-size window,
// and it places a dialog where it likes instead of over its owner; through
// its X server (XWayland) it does both as the window asks. So on a GNOME
// Wayland session with an X display and nothing chosen by the user, X11
// first, Wayland where X11 cannot start.
const char* PreferredPlatforms(const PlatformSettings& settings);

// After a failed start: one line naming the package to install where a
// plug-in the start needed is not installed, and the display it would
// have served can be reached; empty where that is not the reason.
struct DisplayReach {
    bool wayland = false;  // the Wayland display accepts connections
    bool x = false;        // the X display accepts connections
};
std::string MissingPluginLine(const PlatformSettings& settings,
                              const std::function<bool(const std::string& platform)>& installed,
                              DisplayReach reach);

}  // namespace qtws
