// Where the help is: the page's name, the context's anchor, and the places
// the page is looked for, on Windows and POSIX paths.
#include "HelpPage.h"

#include <gtest/gtest.h>


namespace {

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

}  // namespace
