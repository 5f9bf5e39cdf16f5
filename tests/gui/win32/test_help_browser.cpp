// F1 through the real help route on Windows: no help engine of the test's,
// the page beside the program, the browser that the system associates with
// http, here a recorder that writes down the URL it is given.
#include "AboutDlg.h"
#include "BrowserRecording.h"
#include "GuiTest.h"
#include "MainDlg.h"
#include "ModuleFile.h"
#include "ResourceIds.h"

namespace {

class HelpInTheBrowser : public GuiTest {
protected:
    // The page the framework looks for: named after this program, beside it.
    static std::string Page() { return WithExtension(ws::ModulePath(), ".html"); }

    // F1 in the main window, then in the About box; what the browser got each time.
    static std::vector<std::vector<std::string>> PressF1InBothWindows(BrowserRecording& browser) {
        std::vector<std::vector<std::string>> got;
        CMainDlg main;
        RunAsMain(main, [&](HWND w) {
            td::PressKey(ws::GetDlgItem(w, IDC_YEAR), VK_F1);
            got.push_back(browser.NextArguments(120));
            td::WhenModal([&](HWND about) {
                td::PressKey(td::Focus(), VK_F1);
                got.push_back(browser.NextArguments(120));
                td::PressKey(about, VK_ESCAPE);
            });
            main.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
            td::PressKey(w, VK_ESCAPE);
        });
        return got;
    }
};

// The file URL written out by hand: drive letter, slashes, the anchor.
std::string ExpectedUrl(const std::string& page, const char* anchor) {
    std::string url = "file:///" + page;
    for (char& c : url) {
        if (c == '\\') c = '/';
    }
    return url + "#" + anchor;
}

TEST_F(HelpInTheBrowser, TheAssociatedBrowserGetsThePageAtTheWindowsContext) {
    BrowserRecording browser(BrowserRecording::Route::Association, Page());
    ASSERT_TRUE(browser.Why().empty()) << browser.Why();
    ASSERT_EQ(Page().find_first_of(" #%\""), std::string::npos) << "the build folder's path needs escaping: " << Page();
    const auto got = PressF1InBothWindows(browser);
    ASSERT_EQ(got.size(), 2u);
    // One argument each: the URL, whole.
    EXPECT_EQ(got[0], std::vector<std::string>{ExpectedUrl(Page(), "context-20066")});
    EXPECT_EQ(got[1], std::vector<std::string>{ExpectedUrl(Page(), "context-20064")});
    // No "Failed to launch help." either: GuiTest's TearDown fails on any
    // message box the test did not expect.
}

// Wine's own http handler, as a fresh prefix has it: winebrowser hands the
// page to the desktop's browser (here a script in its place) as a Unix file
// URL. It would drop the anchor or garble the URL that has one, so it is
// given the page's path: the page opens at its top.
TEST_F(HelpInTheBrowser, WinesDefaultBrowserGetsThePageToo) {
    if (!BrowserRecording::UnderWine()) GTEST_SKIP() << "winebrowser is Wine's own";
    BrowserRecording browser(BrowserRecording::Route::WineBrowser, Page());
    ASSERT_TRUE(browser.Why().empty()) << browser.Why();
    const auto got = PressF1InBothWindows(browser);
    ASSERT_EQ(got.size(), 2u);
    const std::string unixPage = browser.UnixPath(Page());
    ASSERT_FALSE(unixPage.empty());
    EXPECT_EQ(got[0], std::vector<std::string>{"file://" + unixPage});
    EXPECT_EQ(got[1], std::vector<std::string>{"file://" + unixPage});
}

}  // namespace
