// "Copy figures" in the window menu and on Ctrl+Shift+C: the date line and
// the eight figures on the system's clipboard, as the terminal front end
// prints them, with the system's line ends; greyed until a Calculate has
// given figures. Read back from the clipboard as another program reads it.
#include "GuiTest.h"
#include "MainDlg.h"
#include "ResourceIds.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

HWND Item(HWND dialog, int id) { return ws::GetDlgItem(dialog, id); }

std::time_t g_clock = 0;

constexpr const char* kItem = "Copy &figures\tCtrl+Shift+C";

// The figures of the form's first values at 2026-12-15 12:00:00 UTC (and a
// second later), each line ended as the system ends lines.
std::string Expected(bool secondLater) {
    const std::string end = std::string(td::BackendName()) == "win32" ? "\r\n" : "\n";
    const std::vector<std::string> lines = {
        "Friday, July 18, 1980 01:01:01",
        secondLater ? "Age: 46 Years, 149 Days, 10:59:00" : "Age: 46 Years, 149 Days, 10:58:59",
        "Total Years: 46.41056",
        "Total Months: 556.92674",
        secondLater ? "Total Weeks: 2421.63681" : "Total Weeks: 2421.63680",
        secondLater ? "Total Days: 16951.45764" : "Total Days: 16951.45763",
        secondLater ? "Total Hours: 406834.98333" : "Total Hours: 406834.98306",
        secondLater ? "Total Minutes: 24410099.00000" : "Total Minutes: 24410098.98333",
        secondLater ? "Total Seconds: 1464605940.00000" : "Total Seconds: 1464605939.00000",
    };
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

class CopyFigures : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        static char utc[] = "TZ=UTC";  // putenv keeps the string
        putenv(utc);
        tzset();
        g_clock = 1797336000;  // 2026-12-15 12:00:00 UTC
        CDateTime::SetTimeSource([] { return g_clock; });
    }
    void TearDown() override {
        CDateTime::SetTimeSource({});
        GuiTest::TearDown();
    }

    static void ChooseFromMenu(HWND w, bool greyed) {
        td::PressKey(w, VK_SPACE, false, false, true);
        const std::vector<std::string> items = td::OpenMenu();
        ASSERT_NE(std::find(items.begin(), items.end(), kItem), items.end());
        EXPECT_EQ(td::MenuItemGreyed(kItem), greyed);
        EXPECT_FALSE(td::MenuItemGreyed("&About Yearwise..."));
        td::ChooseMenuItem(kItem);
    }
};

TEST_F(CopyFigures, TheItemAndItsKeyCopyTheFiguresOnceCalculated) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        const std::string end = std::string(td::BackendName()) == "win32" ? "\r\n" : "\n";
        // Before the first Calculate the item is greyed and the key does
        // nothing: the clipboard keeps what it held.
        ASSERT_TRUE(dlg.CopyToClipboard("held\n"));
        EXPECT_EQ(td::ClipboardText(), "held" + end);
        ChooseFromMenu(w, true);
        EXPECT_EQ(td::ClipboardText(), "held" + end);
        td::PressKey(Item(w, IDC_MONTH), 'C', true, true);
        EXPECT_EQ(td::ClipboardText(), "held" + end);

        td::Click(Item(w, IDOK));
        td::PressKey(Item(w, IDC_MONTH), 'C', true, true);
        EXPECT_EQ(td::ClipboardText(), Expected(false));

        ASSERT_TRUE(dlg.CopyToClipboard("held\n"));
        ChooseFromMenu(w, false);
        EXPECT_EQ(td::ClipboardText(), Expected(false));

        // What is copied follows the figures the refresh shows, and the key
        // works wherever the focus is.
        ++g_clock;
        td::FireTimer(w, 1);
        ws::SetFocus(Item(w, IDOK));
        td::PressKey(Item(w, IDOK), 'C', true, true);
        EXPECT_EQ(td::ClipboardText(), Expected(true));

        // Ctrl+C in a figure still copies what is selected there.
        ws::SetFocus(Item(w, IDC_TOTAL_DAYS));
        ws::Send(Item(w, IDC_TOTAL_DAYS), EM_SETSEL, 0, 5);
        td::PressKey(Item(w, IDC_TOTAL_DAYS), 'C', false, true);
        EXPECT_EQ(td::ClipboardText(), "16951");
        td::PressKey(w, VK_ESCAPE);
    });
}

}  // namespace
