// Where the help is: the page's name, the context's anchor, and the places
// the page is looked for, on Windows and POSIX paths.
#include "HelpPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(HelpPage, NameAndAnchor) {
    const struct {
        const char* helpFile;
        const char* page;
    } names[] = {
        {"C:\\Program Files\\Yearwise\\Yearwise.HLP", "Yearwise.html"},
        {"/usr/bin/yearwise.HLP", "yearwise.html"},
        {"/opt/yw.d/yearwise.HLP", "yearwise.html"},
        {"yearwise.HLP", "yearwise.html"},
    };
    for (const auto& c : names) EXPECT_EQ(HelpPageName(c.helpFile), c.page) << c.helpFile;

    const struct {
        std::uint32_t context;
        const char* anchor;
    } anchors[] = {
        {0x20066, "context-20066"},
        {0x20064, "context-20064"},
        {0xABCDEF, "context-abcdef"},
        {0, "context-0"},
    };
    for (const auto& c : anchors) EXPECT_EQ(HelpContextAnchor(c.context), c.anchor) << c.context;
}

TEST(HelpPage, PlacesBesideTheProgramThenInstalled) {
    const struct {
        const char* helpFile;
        const char* beside;
        const char* installed;
    } cases[] = {
        {"/usr/bin/yearwise.HLP", "/usr/bin/yearwise.html", "/usr/share/yearwise/yearwise.html"},
        {"C:\\Yearwise\\bin\\Yearwise.HLP", "C:\\Yearwise\\bin\\Yearwise.html",
         "C:\\Yearwise\\share\\yearwise\\Yearwise.html"},
        {"/bin/yearwise.HLP", "/bin/yearwise.html", "/share/yearwise/yearwise.html"},
        // No folder name to step out of: the parent stays "..".
        {"C:\\Yearwise.HLP", "C:\\Yearwise.html", "C:\\..\\share\\yearwise\\Yearwise.html"},
        {"../yearwise.HLP", "../yearwise.html", "../../share/yearwise/yearwise.html"},
        {"yearwise.HLP", "yearwise.html", "../share/yearwise/yearwise.html"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HelpPagePlaces(c.helpFile), (std::vector<std::string>{c.beside, c.installed})) << c.helpFile;
    }
}

TEST(HelpPage, FoundBesideTheProgramFirstThenInstalled) {
    const struct {
        const char* name;
        bool beside, installed;
        const char* expected;  // relative to the prefix
    } cases[] = {
        {"build tree", true, false, "bin/yearwise.html"},
        {"installed", false, true, "share/yearwise/yearwise.html"},
        {"both: the build tree wins", true, true, "bin/yearwise.html"},
        {"neither: the one beside is reported missing", false, false, "bin/yearwise.html"},
    };
    const fs::path prefix = fs::temp_directory_path() / "yw-help-page";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(prefix);
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share" / "yearwise");
        if (c.beside) std::ofstream(prefix / "bin" / "yearwise.html") << "beside";
        if (c.installed) std::ofstream(prefix / "share" / "yearwise" / "yearwise.html") << "installed";
        const auto isFile = [](const std::string& path) { return fs::is_regular_file(path); };
        const std::string found = FindHelpPage((prefix / "bin" / "yearwise.HLP").string(), isFile);
        EXPECT_EQ(fs::path(found).lexically_normal(), (prefix / c.expected).lexically_normal());
    }
    fs::remove_all(prefix);
}

}  // namespace
