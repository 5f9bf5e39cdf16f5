// Where the help is: the page's name, the context's anchor, and the places
// the page is looked for, on Windows and POSIX paths; and how a browser
// started by command line is handed the page.
#include "BrowserLaunch.h"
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

TEST(BrowserLaunch, FileUrlOfAWindowsPath) {
    const struct {
        const char* path;
        const char* anchor;
        const char* url;
    } cases[] = {
        {"C:\\bin\\Yearwise.html", "context-20066", "file:///C:/bin/Yearwise.html#context-20066"},
        {"Z:\\work\\build\\bin\\gui_tests.html", "context-20064",
         "file:///Z:/work/build/bin/gui_tests.html#context-20064"},
        {"C:\\Yearwise.html", "", "file:///C:/Yearwise.html"},
        // What would end or split an argument, or read as part of the URL.
        {"C:\\Program Files (x86)\\Year wise\\Yearwise.html", "context-20066",
         "file:///C:/Program%20Files%20%28x86%29/Year%20wise/Yearwise.html#context-20066"},
        {"C:\\a\"b\\%1 %*&^|<>#?.html", "x",
         "file:///C:/a%22b/%251%20%25%2A%26%5E%7C%3C%3E%23%3F.html#x"},
        // Beyond ASCII: UTF-8, byte by byte.
        {"C:\\J\xc3\xbcrgen\\Yearwise.html", "context-20066",
         "file:///C:/J%C3%BCrgen/Yearwise.html#context-20066"},
        {"\\\\server\\share\\Yearwise.html", "context-20066", "file://server/share/Yearwise.html#context-20066"},
        {"\\\\?\\C:\\long\\Yearwise.html", "context-20066", "file:///C:/long/Yearwise.html#context-20066"},
        {"\\\\?\\UNC\\server\\share\\Yearwise.html", "", "file://server/share/Yearwise.html"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileUrl(c.path, c.anchor), c.url) << c.path;
}

TEST(BrowserLaunch, TheUrlIsTheCommandsOneArgument) {
    const std::string url = "file:///C:/bin/Yearwise.html#context-20066";
    const struct {
        const char* command;
        const char* line;
    } cases[] = {
        // Quoted by the command: the URL goes in as it is.
        {"\"C:\\Program Files\\Mozilla Firefox\\firefox.exe\" -osint -url \"%1\"",
         "\"C:\\Program Files\\Mozilla Firefox\\firefox.exe\" -osint -url \"file:///C:/bin/Yearwise.html#context-20066\""},
        {"C:\\windows\\system32\\winebrowser.exe -nohome \"%1\"",
         "C:\\windows\\system32\\winebrowser.exe -nohome \"file:///C:/bin/Yearwise.html#context-20066\""},
        // Unquoted: quoted here.
        {"\"C:\\Edge\\msedge.exe\" --single-argument %1",
         "\"C:\\Edge\\msedge.exe\" --single-argument \"file:///C:/bin/Yearwise.html#context-20066\""},
        {"browser.exe %L", "browser.exe \"file:///C:/bin/Yearwise.html#context-20066\""},
        // Further arguments are not the URL's to give.
        {"\"C:\\b.exe\" \"%1\" %* %2", "\"C:\\b.exe\" \"file:///C:/bin/Yearwise.html#context-20066\"  "},
        {"b.exe /x %% \"%l\"", "b.exe /x % \"file:///C:/bin/Yearwise.html#context-20066\""},
        // No place for the URL: appended.
        {"\"C:\\b.exe\"", "\"C:\\b.exe\" \"file:///C:/bin/Yearwise.html#context-20066\""},
        {"b.exe -new ", "b.exe -new \"file:///C:/bin/Yearwise.html#context-20066\""},
        {"b.exe %", "b.exe % \"file:///C:/bin/Yearwise.html#context-20066\""},
    };
    for (const auto& c : cases) EXPECT_EQ(BrowserCommandLine(c.command, url), c.line) << c.command;
}

TEST(BrowserLaunch, OnlyAProgramGivenByItsFullPathIsStarted) {
    const struct {
        const char* executable;
        const char* command;
        const char* program;
    } cases[] = {
        {"C:\\Program Files\\Mozilla Firefox\\firefox.exe",
         "\"C:\\Program Files\\Mozilla Firefox\\firefox.exe\" -osint -url \"%1\"",
         "C:\\Program Files\\Mozilla Firefox\\firefox.exe"},
        {"c:/browsers/b.exe", "b.exe %1", "c:/browsers/b.exe"},
        {"\\\\server\\apps\\b.exe", "", "\\\\server\\apps\\b.exe"},
        {"\\\\?\\C:\\long\\b.exe", "", "\\\\?\\C:\\long\\b.exe"},
        {"\\\\?\\UNC\\server\\apps\\b.exe", "", "\\\\?\\UNC\\server\\apps\\b.exe"},
        // No executable, or not a full path: the command's first word.
        {"", "C:\\windows\\system32\\winebrowser.exe -nohome \"%1\"", "C:\\windows\\system32\\winebrowser.exe"},
        {"winebrowser.exe", "  \"C:\\Edge\\msedge.exe\" --single-argument %1", "C:\\Edge\\msedge.exe"},
        {"", "C:\\b.exe\t%1", "C:\\b.exe"},
        // What the system would look for beside the program or in the
        // current folder first: not started.
        {"winebrowser.exe", "winebrowser.exe -nohome \"%1\"", ""},
        {"", "browser %1", ""},
        {"bin\\b.exe", ".\\b.exe %1", ""},
        {"..\\b.exe", "\"..\\b.exe\" %1", ""},
        {"C:b.exe", "C:b.exe %1", ""},
        {"\\b.exe", "\\b.exe %1", ""},
        {"/b.exe", "", ""},
        {"\\\\.\\pipe\\b", "\\\\.\\pipe\\b", ""},
        {"\\\\server", "\\\\server", ""},
        {"", "\"C:\\unterminated.exe %1", ""},
        {"", "", ""},
        {"", "   ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BrowserProgram(c.executable, c.command), c.program) << c.executable << " | " << c.command;
    }
}

}  // namespace
