// Where F1 finds the help page: beside the program in the build tree, or in
// share/yearwise/ once installed, from the help file path the framework
// derives from the program's own path; asked of the window system's own
// file check, on each back end.
#include "HelpPage.h"
#include "WindowSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;

TEST(HelpLookup, BesideTheProgramFirstThenTheInstalledLayout) {
    const struct {
        const char* name;
        bool beside, installed;
        const char* expected;  // relative to the prefix; nullptr: none found
    } cases[] = {
        {"build tree", true, false, "bin/yearwise.html"},
        {"installed", false, true, "share/yearwise/yearwise.html"},
        {"both: the build tree wins", true, true, "bin/yearwise.html"},
        {"neither", false, false, nullptr},
    };
    const fs::path prefix = fs::temp_directory_path() / "yw-help-lookup";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(prefix);
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share" / "yearwise");
        if (c.beside) std::ofstream(prefix / "bin" / "yearwise.html") << "beside";
        if (c.installed) std::ofstream(prefix / "share" / "yearwise" / "yearwise.html") << "installed";
        const std::optional<std::string> found =
            FindHelpPage((prefix / "bin" / "yearwise.HLP").string(), ws::FileExists);
        if (c.expected == nullptr) {
            EXPECT_FALSE(found) << *found;
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(fs::path(*found).lexically_normal(), (prefix / c.expected).lexically_normal());
    }
    fs::remove_all(prefix);
}

// A folder named like the page is no page.
TEST(HelpLookup, AFolderIsNoPage) {
    const fs::path prefix = fs::temp_directory_path() / "yw-help-folder";
    fs::remove_all(prefix);
    fs::create_directories(prefix / "bin" / "yearwise.html");
    std::ofstream(prefix / "bin" / "plain.txt") << "x";
    EXPECT_FALSE(ws::FileExists((prefix / "bin" / "yearwise.html").string()));
    EXPECT_TRUE(ws::FileExists((prefix / "bin" / "plain.txt").string()));
    EXPECT_FALSE(ws::FileExists((prefix / "bin" / "missing.html").string()));
    fs::remove_all(prefix);
}

}  // namespace
