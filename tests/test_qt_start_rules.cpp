// The Qt back end's start-up rules: which arguments are the toolkit's,
// which platform plug-ins it tries, and the line for a missing one.
#include "QtStartupRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace qtws;

namespace {

// The count comes from the vector and no null pointer follows the last argument, so an index equal
// to the count must be turned down before args[i] is read.
int Length(std::vector<const char*> args, int i) {
    return ToolkitOptionLength(static_cast<int>(args.size()), args.data(), i);
}

// The length is how many arguments the option takes up: 2 when its value follows separately, 1
// when the value is joined by =, 0 when nothing is taken. Names must match whole, so
// -platformpluginpath does not pass for -platform.
TEST(ToolkitOptions, TheFourOptionsTakeTheirValueAndNothingElseIsTheirs) {
    struct Case {
        std::vector<const char*> args;
        int at;
        int length;
    };
    const std::vector<Case> cases = {
        {{"yearwise", "-platform", "offscreen"}, 1, 2},
        {{"yearwise", "--platform", "wayland"}, 1, 2},
        {{"yearwise", "-platformtheme", "gtk3"}, 1, 2},
        {{"yearwise", "-style", "fusion"}, 1, 2},
        {{"yearwise", "-style=fusion"}, 1, 1},
        {{"yearwise", "--style=fusion"}, 1, 1},
        {{"yearwise", "-display", ":1"}, 1, 2},
        // A missing value, an empty one, an option that is not passed on.
        {{"yearwise", "-platform"}, 1, 0},
        {{"yearwise", "-style="}, 1, 0},
        {{"yearwise", "-style", ""}, 1, 0},
        {{"yearwise", "--bogus"}, 1, 0},
        {{"yearwise", "-"}, 1, 0},
        {{"yearwise", "platform", "xcb"}, 1, 0},
        {{"yearwise", "-platformpluginpath", "/tmp"}, 1, 0},
        {{"yearwise", "-geometry", "10x10"}, 1, 0},
        {{"yearwise", "-style", "fusion"}, 2, 0},  // a value is not an option
        {{"yearwise"}, 1, 0},                      // past the end
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const char* a : c.args) shown += std::string(a) + " ";
        EXPECT_EQ(Length(c.args, c.at), c.length) << shown << "at " << c.at;
    }
}

PlatformSettings Settings(std::string option, std::string qpa, std::string session, std::string wayland,
                          std::string display) {
    return {option, qpa, session, wayland, display, ""};
}

TEST(PlatformCandidates, FollowTheOptionThenTheVariableThenTheSession) {
    using V = std::vector<std::string>;
    EXPECT_EQ(PlatformCandidates(Settings("", "", "", "", ":0")), V{"xcb"});
    EXPECT_EQ(PlatformCandidates(Settings("", "", "x11", "", ":0")), V{"xcb"});
    // Wayland comes first, with xcb to fall back on. The extra parentheses keep the preprocessor
    // from splitting the macro's arguments at the comma inside the braces.
    EXPECT_EQ(PlatformCandidates(Settings("", "", "wayland", "", "")), (V{"wayland", "xcb"}));
    EXPECT_EQ(PlatformCandidates(Settings("", "", "", "wayland-0", ":0")), (V{"wayland", "xcb"}));
    // The variable's value is split at semicolons, and what follows a colon is dropped from the
    // name: wayland-egl:foo=1 becomes wayland-egl.
    EXPECT_EQ(PlatformCandidates(Settings("", "wayland-egl:foo=1;xcb", "", "", "")), (V{"wayland-egl", "xcb"}));
    // The option wins over the variable and the session, and gets no fallback.
    EXPECT_EQ(PlatformCandidates(Settings("offscreen", "wayland", "wayland", "w", ":0")), V{"offscreen"});
}

TEST(PlatformCandidates, TheLastPlatformOptionAndTheDisplayOptionCount) {
    // The later offscreen replaces xcb, and the -style pair in between must not end the scan.
    const std::vector<const char*> args = {"yearwise", "-platform", "xcb", "-style", "fusion",
                                           "-platform", "offscreen", "-display", ":7"};
    const PlatformSettings s = ReadPlatformSettings(static_cast<int>(args.size()), args.data());
    EXPECT_EQ(s.platformOption, "offscreen");
    EXPECT_EQ(s.display, ":7");
}

TEST(PreferredPlatforms, XWaylandFirstOnGnomeWaylandOnlyWhereNothingWasChosen) {
    struct Case {
        const char* what;
        PlatformSettings settings;
        const char* preferred;
    };
    const auto gnome = [](PlatformSettings s, std::string desktop) {
        s.currentDesktop = std::move(desktop);
        return s;
    };
    const PlatformSettings session = Settings("", "", "wayland", "wayland-0", ":0");
    const std::vector<Case> cases = {
        {"GNOME on Wayland with XWayland", gnome(session, "GNOME"), "xcb;wayland"},
        {"a vendor's GNOME, in a list", gnome(session, "ubuntu:GNOME"), "xcb;wayland"},
        {"the name in any case", gnome(session, "gnome"), "xcb;wayland"},
        {"WAYLAND_DISPLAY without a session type", gnome(Settings("", "", "", "wayland-0", ":0"), "GNOME"),
         "xcb;wayland"},
        {"no X display: Wayland it is", gnome(Settings("", "", "wayland", "wayland-0", ""), "GNOME"), nullptr},
        {"KDE decorates Wayland windows itself", gnome(session, "KDE"), nullptr},
        {"a name that only contains it", gnome(session, "GNOME-Flashback"), nullptr},
        {"no desktop named", session, nullptr},
        {"an X11 session", gnome(Settings("", "", "x11", "", ":0"), "GNOME"), nullptr},
        {"the user's QT_QPA_PLATFORM", gnome(Settings("", "wayland", "wayland", "wayland-0", ":0"), "GNOME"),
         nullptr},
        {"the user's -platform", gnome(Settings("wayland", "", "wayland", "wayland-0", ":0"), "GNOME"), nullptr},
    };
    for (const Case& c : cases) {
        const char* preferred = PreferredPlatforms(c.settings);
        EXPECT_EQ(std::string(preferred ? preferred : "(none)"), std::string(c.preferred ? c.preferred : "(none)"))
            << c.what;
    }
}

// A line is expected only when the display can be reached but its plug-in is not installed. The
// hint to run with xcb joins it when that plug-in is installed and an X display is reachable too,
// as in the second row but not the first.
TEST(MissingPlugin, NamesThePackageOnlyWhereTheDisplayWaitsForIt) {
    const std::string wayland = "yearwise: cannot open a window on Wayland: install qt6-wayland";
    const std::string x11 = "yearwise: cannot open a window on X11: install qt6-qpa-plugins";
    struct Case {
        const char* what;
        PlatformSettings settings;
        std::set<std::string> installed;
        // Wayland first, then X11: {true, false} is a reachable compositor with no X server.
        DisplayReach reach;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"a Wayland session without XWayland", Settings("", "", "wayland", "wayland-0", ""), {"xcb"},
         {true, false}, wayland},
        {"Wayland asked for by name, an X display beside it", Settings("", "wayland", "", "wayland-0", ":0"),
         {"xcb"}, {true, true}, wayland + " (or run with QT_QPA_PLATFORM=xcb)"},
        {"Wayland asked for by option", Settings("wayland", "", "", "wayland-0", ":0"), {"xcb"}, {true, true},
         wayland + " (or run with QT_QPA_PLATFORM=xcb)"},
        {"the plug-in is there: something else failed", Settings("", "", "wayland", "wayland-0", ""),
         {"xcb", "wayland"}, {true, false}, ""},
        {"no compositor to talk to: the display is the reason", Settings("", "", "wayland", "wayland-0", ""),
         {"xcb"}, {false, false}, ""},
        {"X11 without its plug-in", Settings("", "", "", "", ":0"), {"wayland"}, {false, true}, x11},
        {"X11 without a server", Settings("", "", "", "", ":9"), {}, {false, false}, ""},
        {"a platform of another kind", Settings("", "nosuch", "", "", ":0"), {"xcb"}, {false, true}, ""},
    };
    for (const Case& c : cases) {
        // Answers from the row's own set, so the result does not depend on the plug-ins this
        // machine has. It holds a reference to c and is valid for this pass only.
        const auto installed = [&](const std::string& name) { return c.installed.count(name) != 0; };
        EXPECT_EQ(MissingPluginLine(c.settings, installed, c.reach), c.line) << c.what;
    }
}

}  // namespace
