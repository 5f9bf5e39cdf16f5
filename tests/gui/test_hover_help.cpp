// The main window's hover help and what a screen reader is told.
#include "GuiTest.h"
#include "MainDlg.h"
#include "ResourceIds.h"

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

HWND Item(HWND dialog, int id) { return ws::GetDlgItem(dialog, id); }

constexpr int kOutputs[] = {IDC_AGE,         IDC_TOTAL_YEARS,   IDC_TOTAL_MONTHS,  IDC_TOTAL_WEEKS,
                            IDC_TOTAL_DAYS,  IDC_TOTAL_HOURS,   IDC_TOTAL_MINUTES, IDC_TOTAL_SECONDS};

class HoverHelp : public GuiTest {
protected:
    static void PressCalculate(HWND w) {
        td::Click(Item(w, IDOK));
        td::ProcessEvents();
    }
};

TEST_F(HoverHelp, EveryToolShowsItsHelpAndLabelsShowNone) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        // Written out here, not taken from the program's tables, so that a
        // changed word there shows.
        const std::string upDown = "Click the up arrow to increase, down to decrease";
        const std::vector<std::pair<int, std::string>> help = {
            {IDC_TOTAL_SECONDS, "This is the total age in seconds"},
            {IDC_TOTAL_MINUTES, "This is the total age in minutes"},
            {IDC_TOTAL_HOURS, "This is the total age in hours"},
            {IDC_TOTAL_DAYS, "This is the total age in days"},
            {IDC_TOTAL_WEEKS, "This is the total age in weeks"},
            {IDC_TOTAL_MONTHS, "This is the total age in months"},
            {IDC_TOTAL_YEARS, "This is the total age in years"},
            {IDC_AGE, "This is the age in years, months, hours, minutes, and seconds"},
            {IDC_SECOND, "Enter the birth seconds here (1..59)"},
            {IDC_MINUTE, "Enter the birth minutes here (1..59)"},
            {IDC_HOUR, "Enter the birth hour here (1..12)"},
            {IDC_DAY, "Enter the birth date here (1..31)"},
            {IDC_MONTH, "Enter the birth month here (1..12)"},
            {IDC_YEAR, "Enter the birth year here (100..9999"},
            {IDC_SPIN_SECOND, upDown}, {IDC_SPIN_MINUTE, upDown}, {IDC_SPIN_HOUR, upDown},
            {IDC_SPIN_DAY, upDown}, {IDC_SPIN_MONTH, upDown}, {IDC_SPIN_YEAR, upDown},
            {IDOK, "Press to calculate the age"},
            {IDCANCEL, "Press to close Yearwise"},
            {IDC_AM, "Check if the time is in AM, uncheck for PM"},
            {IDC_EMAIL, "This is my e-mail address"},
            {IDC_HOMEPAGE, "This is the URL of my home page"},
        };
        for (const auto& [id, text] : help) {
            td::PointerRestsOn(Item(w, id));
            EXPECT_EQ(td::ShownToolTip(), text) << "control " << id;
        }
        // Labels, colons and the group box have no help. Where a colon or the
        // group box lies under a field, the field's help shows, so each is
        // pointed at where nothing else is: a colon's left edge, the box's
        // caption and its frame.
        for (HWND c : td::Controls(w)) {
            const td::ControlInfo info = td::Describe(c);
            if (info.cls != "STATIC" && info.id != IDC_BIRTH_GROUP) continue;
            const int h = info.rect.bottom - info.rect.top, wd = info.rect.right - info.rect.left;
            std::vector<POINT> spots = {{1, 1}, {1, h / 2}, {1, h - 2}};
            if (info.id == IDC_BIRTH_GROUP) spots.insert(spots.end(), {{wd / 3, 3}, {wd / 2, h - 1}});
            for (const POINT& at : spots) {
                td::PointerRestsOn(c, at);
                EXPECT_EQ(td::ShownToolTip(), "") << "\"" << info.text << "\" at " << at.x << "," << at.y;
            }
        }
        td::PressKey(w, VK_ESCAPE);
    });
}

// Without names of their own, Windows would call the hour field "Time:"
// and the minute and second fields ":".
TEST_F(HoverHelp, FieldsAreNamedForScreenReaders) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        const std::vector<std::pair<int, std::string>> names = {
            {IDC_MONTH, "Month"}, {IDC_DAY, "Day"}, {IDC_YEAR, "Year"}, {IDC_HOUR, "Hour"},
            {IDC_MINUTE, "Minute"}, {IDC_SECOND, "Second"}, {IDC_AM, "AM"}, {IDC_AGE, "Age"},
            {IDC_TOTAL_YEARS, "Total Years"}, {IDC_TOTAL_MONTHS, "Total Months"},
            {IDC_TOTAL_WEEKS, "Total Weeks"}, {IDC_TOTAL_DAYS, "Total Days"},
            {IDC_TOTAL_HOURS, "Total Hours"}, {IDC_TOTAL_MINUTES, "Total Minutes"},
            {IDC_TOTAL_SECONDS, "Total Seconds"}, {IDC_HOMEPAGE, "Home page"}, {IDC_EMAIL, "E-mail"},
        };
        for (const auto& [id, name] : names) {
            SCOPED_TRACE(id);
            ExpectAccessibleName(Item(w, id), name);
        }
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(HoverHelp, TheRefreshStaysQuiet) {
    if (std::string(td::BackendName()) == "win32") {
        // No filter between a control and the screen reader exists there,
        // so nothing of the program's own would be checked.
        GTEST_SKIP() << "on Win32 every change of a text is offered to the screen reader, which decides what to read";
    }
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        PressCalculate(w);
        // The figures change twice a second without being read out...
        ws::SetFocus(Item(w, IDC_MONTH));
        for (int id : kOutputs) EXPECT_FALSE(td::ChangeWouldBeAnnounced(Item(w, id))) << id;
        // ... unless the user has moved to one; input fields are read as usual.
        EXPECT_TRUE(td::ChangeWouldBeAnnounced(Item(w, IDC_MONTH)));
        ws::SetFocus(Item(w, IDC_TOTAL_SECONDS));
        EXPECT_TRUE(td::ChangeWouldBeAnnounced(Item(w, IDC_TOTAL_SECONDS)));
        EXPECT_TRUE(td::ChangeWouldBeAnnounced(Item(w, IDC_YEAR)));
        td::PressKey(w, VK_ESCAPE);
    });
}

// Tab stops on the frameless figures too, so the focus must show there.
TEST_F(HoverHelp, AFocusedFigureShowsItsFocus) {
    if (std::string(td::BackendName()) == "win32") {
        GTEST_SKIP() << "a Windows edit control shows its own caret when focused; the driver takes no pictures there";
    }
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        PressCalculate(w);
        const std::string unfocused = ::testing::TempDir() + "figure-unfocused.png";
        const std::string focused = ::testing::TempDir() + "figure-focused.png";
        ws::SetFocus(Item(w, IDC_MONTH));
        ASSERT_TRUE(td::SaveImage(Item(w, IDC_TOTAL_YEARS), unfocused));
        ws::SetFocus(Item(w, IDC_TOTAL_YEARS));
        ws::Send(Item(w, IDC_TOTAL_YEARS), EM_SETSEL, static_cast<WPARAM>(-1), 0);  // no selection: only the focus shows
        td::ProcessEvents();
        ASSERT_TRUE(td::SaveImage(Item(w, IDC_TOTAL_YEARS), focused));
        std::ifstream a(unfocused, std::ios::binary), b(focused, std::ios::binary);
        const std::string pa((std::istreambuf_iterator<char>(a)), {}), pb((std::istreambuf_iterator<char>(b)), {});
        EXPECT_FALSE(pa.empty());
        EXPECT_NE(pa, pb);
        td::PressKey(w, VK_ESCAPE);
    });
}

}  // namespace
