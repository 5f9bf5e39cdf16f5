/*
 * Drives the main dialog through the td test driver and compares what it shows and does with the
 * dialog template, on whichever back end is running. Window tests hand RunAsMain a body that
 * receives the live window, acts on it and ends by closing it; results needed later are kept in
 * locals outside the body. Where Windows lays out controls or builds menus differently,
 * BackendName() picks the expectation or skips the test. The last two tests open no window: one
 * compares the form's field table with the template, the other checks icon centring arithmetic.
 */
#include "GuiTest.h"
#include "MainDlg.h"
#include "MainDlgView.h"
#include "FormFields.h"
#include "MinimizedIcon.h"
#include "ResourceIds.h"
#include "Resources.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

HWND Item(HWND dialog, int id) { return ws::GetDlgItem(dialog, id); }

// Pixels of a rectangle in dialog units, rounded as the dialog manager
// does: the position and the size each on its own.
RECT Pixels(const ControlTemplate& c, POINT base) {
    // Adding d / 2 before the division rounds to nearest for values that are not negative: 3 units
    // at base 6 give (18 + 2) / 4 = 5.
    auto mul = [](int v, int n, int d) { return (v * n + d / 2) / d; };
    const int left = mul(c.x, base.x, 4), top = mul(c.y, base.y, 8);
    // The right edge is the rounded left plus the rounded width, not the rounded sum. At base 6, x
    // = 1 and cx = 1 each become 2, so the edge is 4, while rounding 2 units at once would give 3.
    return RECT{left, top, left + mul(c.cx, base.x, 4), top + mul(c.cy, base.y, 8)};
}

class MainWindow : public GuiTest {};

TEST_F(MainWindow, OpensWithTheTemplateControlsDefaultsAndIcons) {
    CMainDlg dlg;
    RunAsMain(dlg, [](HWND w) {
        const DialogTemplate* t = FindDialogResource(IDD_MAIN);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(td::Title(w), "Yearwise *Freeware by Brenmor*");
        // Measured from the live window, so the size and position checks below hold for whatever
        // font the back end uses.
        const POINT base = td::DialogBaseUnits(w);
        EXPECT_GT(base.x, 0);
        if (std::string(td::BackendName()) == "win32") {
            // "MS Sans Serif" 8 pt at 96 dpi; a substitute font gives 6 x 12.
            EXPECT_EQ(base.x, 6);
            EXPECT_EQ(base.y, 13);
        }
        const RECT client = td::ClientSize(w);
        // With the Windows base of 6 x 13 this is (1356 + 2) / 4 = 339 wide, and the next line
        // gives (2574 + 4) / 8 = 322 high.
        EXPECT_EQ(client.Width(), (226 * base.x + 2) / 4);
        EXPECT_EQ(client.Height(), (198 * base.y + 4) / 8);

        const std::vector<HWND> controls = td::Controls(w);
        // The loop pairs controls[i] with t->controls[i], so it relies on the window listing its
        // controls in template order; a changed count stops the test here.
        ASSERT_EQ(controls.size(), 40u);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const ControlTemplate& c = t->controls[i];
            const td::ControlInfo info = td::Describe(controls[i]);
            SCOPED_TRACE("control #" + std::to_string(i + 1));
            EXPECT_EQ(info.id, c.id);
            EXPECT_EQ(info.cls, c.cls);
            EXPECT_TRUE(info.visible);
            // An up-down and the field just before it are moved from their template places, so
            // their rectangles are left to the later loop. The i + 1 test keeps the last control
            // from looking past the end.
            const bool upDownOrBuddy = info.cls == "msctls_updown32" ||
                                       (i + 1 < controls.size() && std::string(t->controls[i + 1].cls) == "msctls_updown32");
            const RECT want = Pixels(c, base);
            if (!upDownOrBuddy) {
                EXPECT_EQ(info.rect.left, want.left);
                EXPECT_EQ(info.rect.top, want.top);
                EXPECT_EQ(info.rect.right, want.right);
                EXPECT_EQ(info.rect.bottom, want.bottom);
            }
            if (info.cls == "EDIT") {
                EXPECT_EQ(info.hasBorder, (c.style & WS_BORDER) != 0);
                EXPECT_EQ(info.readOnly, (c.style & ES_READONLY) != 0);
                // Either the edit style or the extended window style can right-align a field, so
                // one of them is enough.
                EXPECT_EQ(info.rightAligned, (c.style & ES_RIGHT) || (c.exStyle & WS_EX_RIGHT));
            }
            if (info.cls == "STATIC") {
                EXPECT_EQ(info.text, c.text);
                // The static types are numbers in the low bits, not separate flags, so the type is
                // masked out and compared whole. Testing the SS_RIGHT bit alone would also accept
                // SS_ICON, which is 3 against 2.
                EXPECT_EQ(info.rightAligned, (c.style & SS_TYPEMASK) == SS_RIGHT);
            }
        }

        // Up-downs sit inside the right end of the field before them, which
        // gives up that width. Windows' up-down also covers the field's own
        // border there, 2 pixels wide.
        const int inset = std::string(td::BackendName()) == "win32" ? 2 : 0;
        for (int spin : {IDC_SPIN_MONTH, IDC_SPIN_DAY, IDC_SPIN_YEAR, IDC_SPIN_HOUR, IDC_SPIN_MINUTE, IDC_SPIN_SECOND}) {
            const RECT s = td::Describe(Item(w, spin)).rect;
            std::size_t at = 0;
            while (td::Describe(controls[at]).id != spin) ++at;
            // The field is found by its place, one before its up-down, which is the same pairing
            // the template uses.
            const td::ControlInfo field = td::Describe(controls[at - 1]);
            // The template rectangle gives the field's full width before the up-down took its
            // share; the live rectangle is already narrowed. If the full right edge is 100 and the
            // inset 2, the arrows end at 98 and the live field ends 2 pixels past their left edge.
            const RECT f = Pixels(t->controls[at - 1], base);
            EXPECT_EQ(s.right, f.right - inset) << spin;
            EXPECT_EQ(s.top, field.rect.top) << spin;
            EXPECT_EQ(s.bottom, field.rect.bottom) << spin;
            EXPECT_EQ(field.rect.right, s.left + inset) << spin;
        }

        const std::vector<std::pair<int, std::string>> texts = {
            {IDC_MONTH, "7"}, {IDC_DAY, "18"}, {IDC_YEAR, "1980"}, {IDC_HOUR, "1"}, {IDC_MINUTE, "1"},
            {IDC_SECOND, "1"}, {IDC_AM, "&AM"}, {IDOK, "&Calculate"}, {IDCANCEL, "Cl&ose"},
            {IDC_BIRTH_GROUP, "Enter a date and time above and press calculate"},
            {IDC_AGE, ""}, {IDC_TOTAL_YEARS, ""}, {IDC_TOTAL_MONTHS, ""}, {IDC_TOTAL_WEEKS, ""},
            {IDC_TOTAL_DAYS, ""}, {IDC_TOTAL_HOURS, ""}, {IDC_TOTAL_MINUTES, ""}, {IDC_TOTAL_SECONDS, ""},
            {IDC_HOMEPAGE, kMakerHomePage}, {IDC_EMAIL, kMakerEmail}};
        for (const auto& [id, text] : texts) EXPECT_EQ(td::Describe(Item(w, id)).text, text) << id;
        EXPECT_TRUE(td::Describe(Item(w, IDC_AM)).checked);
        EXPECT_EQ(td::Focus(), Item(w, IDC_MONTH));
        EXPECT_TRUE(td::HasIcon(w, 32));
        EXPECT_TRUE(td::HasIcon(w, 16));
        td::PressKey(w, VK_ESCAPE);
    });
    // The bindings attached each control member once and let go at the end.
    EXPECT_EQ(MainDlgView(dlg).YearUpDown(), nullptr);
}

TEST_F(MainWindow, UpDownsStepWithinTheirRangesAndFieldsTakeOnlyTypedDigits) {
    CMainDlg dlg;
    RunAsMain(dlg, [](HWND w) {
        // The cases cover both directions and stops at either end: a value at its limit stays
        // there and does not wrap, so hour 12 going up remains 12.
        struct Case {
            int field, spin;
            std::string start;
            bool up;
            std::string after;
        };
        const Case cases[] = {
            {IDC_YEAR, IDC_SPIN_YEAR, "9999", true, "9999"},
            {IDC_YEAR, IDC_SPIN_YEAR, "1999", true, "2000"},
            {IDC_YEAR, IDC_SPIN_YEAR, "100", false, "100"},
            {IDC_MINUTE, IDC_SPIN_MINUTE, "0", false, "0"},
            {IDC_MINUTE, IDC_SPIN_MINUTE, "59", true, "59"},
            {IDC_DAY, IDC_SPIN_DAY, "1", false, "1"},
            {IDC_DAY, IDC_SPIN_DAY, "31", true, "31"},
            {IDC_MONTH, IDC_SPIN_MONTH, "12", false, "11"},
            {IDC_HOUR, IDC_SPIN_HOUR, "12", true, "12"},
            {IDC_SECOND, IDC_SPIN_SECOND, "40", true, "41"},
        };
        for (const Case& c : cases) {
            ws::SetText(Item(w, c.field), c.start);
            // The arrow key goes to the field, not to the up-down, so this checks stepping from
            // the keyboard; the clicks further down check the arrows themselves.
            td::PressKey(Item(w, c.field), c.up ? VK_UP : VK_DOWN);
            EXPECT_EQ(ws::GetText(Item(w, c.field)), c.after) << c.field << " from " << c.start;
        }
        // Clicking the arrows steps the same way.
        ws::SetText(Item(w, IDC_YEAR), "1980");
        td::ClickUpDown(Item(w, IDC_SPIN_YEAR), true);
        EXPECT_EQ(ws::GetText(Item(w, IDC_YEAR)), "1981");
        td::ClickUpDown(Item(w, IDC_SPIN_YEAR), false);
        td::ClickUpDown(Item(w, IDC_SPIN_YEAR), false);
        EXPECT_EQ(ws::GetText(Item(w, IDC_YEAR)), "1979");

        // Typing keeps digits only; pasting is not typing.
        ws::SetText(Item(w, IDC_MONTH), "");
        ws::SetFocus(Item(w, IDC_MONTH));
        td::TypeText(Item(w, IDC_MONTH), "a1b2-");
        EXPECT_EQ(ws::GetText(Item(w, IDC_MONTH)), "12");
        // Selecting everything first makes the paste replace the typed "12"; otherwise the old
        // digits would still be in the result.
        ws::Send(Item(w, IDC_MONTH), EM_SETSEL, 0, -1);
        td::PasteText(Item(w, IDC_MONTH), "x7");
        // A field can therefore hold text that is no number, and code that reads it has to expect
        // that.
        EXPECT_EQ(ws::GetText(Item(w, IDC_MONTH)), "x7");
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(MainWindow, TabVisitsTheTabStopsInTemplateOrder) {
    CMainDlg dlg;
    RunAsMain(dlg, [](HWND w) {
        // The list starts and ends with the month, so its 19 steps also prove that Tab wraps
        // round. Weeks come after seconds, and the up-downs are no stops at all.
        const std::vector<int> order = {IDC_MONTH, IDC_DAY, IDC_YEAR, IDC_HOUR, IDC_MINUTE, IDC_SECOND, IDC_AM,
                                        IDOK, IDCANCEL, IDC_AGE, IDC_TOTAL_YEARS, IDC_TOTAL_MONTHS, IDC_TOTAL_DAYS,
                                        IDC_TOTAL_HOURS, IDC_TOTAL_MINUTES, IDC_TOTAL_SECONDS, IDC_TOTAL_WEEKS,
                                        IDC_HOMEPAGE, IDC_EMAIL, IDC_MONTH};
        ASSERT_EQ(td::Focus(), Item(w, order[0]));
        for (std::size_t i = 1; i < order.size(); ++i) {
            // Each press goes to the control that has the focus at that moment, so a wrong stop
            // also shifts the ones after it.
            td::PressKey(td::Focus(), VK_TAB);
            EXPECT_EQ(ws::GetDlgCtrlID(td::Focus()), order[i]) << "after tab " << i;
        }
        td::PressKey(td::Focus(), VK_TAB, true);
        EXPECT_EQ(ws::GetDlgCtrlID(td::Focus()), IDC_EMAIL);
        // A field reached by Tab has its text selected.
        td::PressKey(Item(w, IDC_EMAIL), VK_TAB);
        td::PressKey(Item(w, IDC_MONTH), VK_TAB);
        EXPECT_EQ(td::SelectedText(Item(w, IDC_DAY)), "18");
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(MainWindow, EnterKeepsTheWindowOpenAndEveryCloseEndsWithTwo) {
    using Close = std::function<void(HWND)>;
    const std::vector<std::pair<const char*, Close>> ways = {
        {"Escape", [](HWND w) { td::PressKey(Item(w, IDC_YEAR), VK_ESCAPE); }},
        {"Close button", [](HWND w) { td::Click(Item(w, IDCANCEL)); }},
        {"close box", [](HWND w) { td::CloseBox(w); }},
        {"Alt+F4", [](HWND w) { td::PressKey(Item(w, IDC_MONTH), VK_F4, false, false, true); }},
    };
    for (const auto& [name, close] : ways) {
        // Each way of closing ends its dialog, so every round needs a new one.
        CMainDlg dlg;
        bool stillOpen = false;
        // The init-capture copies close under its own name because C++17 does not let a lambda
        // capture a structured binding directly.
        const INT_PTR result = RunAsMain(dlg, [&, close = close](HWND w) {
            td::PressKey(Item(w, IDC_MONTH), VK_RETURN);
            td::ProcessEvents();
            // Sampled before close(w), while the window still exists, and checked only after
            // RunAsMain has returned.
            stillOpen = td::Focus() != nullptr && td::AcceptsInput(w) && !td::IsMinimized(w);
            close(w);
        });
        EXPECT_TRUE(stillOpen) << name;
        EXPECT_EQ(result, IDCANCEL) << name;
    }
}

TEST_F(MainWindow, SystemMenuEndsWithTheAboutEntryThatOpensTheAboutBox) {
    // Windows' own system menu has more entries of its own (Restore, Move,
    // Size, Maximize, and what Wine adds), and opens from the title bar, not
    // from a right-click on the window's background.
    const bool win32 = std::string(td::BackendName()) == "win32";
    CMainDlg dlg;
    int aboutOpened = 0;
    RunAsMain(dlg, [&](HWND w) {
        td::PressKey(Item(w, IDC_MONTH), VK_SPACE, false, false, true);
        const std::vector<std::string> items = td::OpenMenu();
        // Also keeps the unsigned items.size() - 3 below from wrapping round on a short menu.
        ASSERT_GE(items.size(), 4u);
        if (!win32) {
            ASSERT_EQ(items.size(), 6u);
            EXPECT_EQ(items[0], "Mi&nimize");
            EXPECT_EQ(items[1].substr(0, 6), "&Close");
            EXPECT_EQ(items[2], "&Help\tF1");
        }
        EXPECT_EQ(items[items.size() - 3], "-");
        EXPECT_EQ(items[items.size() - 2], "&About Yearwise...");
        EXPECT_EQ(items.back(), "Copy &figures\tCtrl+Shift+C");
        // Only the start is compared, since a key hint such as "\tAlt+F4" may follow the name.
        const auto close = std::find_if(items.begin(), items.end(),
                                        [](const std::string& item) { return item.substr(0, 6) == "&Close"; });
        ASSERT_NE(close, items.end());
        EXPECT_NE(std::find(items.begin(), items.end(), "Mi&nimize"), items.end());
        // The whole text is kept because the item is chosen by it at the end, after this menu has
        // gone.
        const std::string closeItem = *close;
        // The first round uses the menu that Alt+Space has already opened; the second opens it
        // again with a right-click.
        for (int round = 0; round < 2; ++round) {
            // Set before the item is chosen, so that it is waiting when the About box opens; Enter
            // then closes the box and gives the main window its input back.
            td::WhenModal([&, w](HWND about) {
                ++aboutOpened;
                EXPECT_EQ(td::Title(about), "Yearwise *Freeware Version*");
                EXPECT_FALSE(td::AcceptsInput(w));
                td::PressKey(about, VK_RETURN);
            });
            if (round == 0) {
                td::ChooseMenuItem("&About Yearwise...");
            } else {
                // A right-click opens the same menu: on the background, or
                // on Windows on the title bar.
                td::RightClick(w, win32 ? POINT{40, -8} : POINT{5, 5});
                td::ChooseMenuItem("&About Yearwise...");
            }
        }
        EXPECT_TRUE(td::AcceptsInput(w));
        td::PressKey(w, VK_SPACE, false, false, true);
        td::ChooseMenuItem("Mi&nimize");
        EXPECT_TRUE(td::IsMinimized(w));
        // The menu has to work on the minimized window too, as Close is chosen from there to end
        // the test.
        td::PressKey(w, VK_SPACE, false, false, true);
        td::ChooseMenuItem(closeItem);
    });
    // The checks on the About box run inside the callback, so without this count a box that never
    // opened would go unnoticed.
    EXPECT_EQ(aboutOpened, 2);
}

// Most desktops keep Alt+Space for their own window menu, so the program's
// menu also opens wherever the user right-clicks, on Shift+F10 and on the
// Menu key; over a field, the field's own entries come first.
TEST_F(MainWindow, WindowMenuOpensOnRightClickShiftF10AndTheMenuKey) {
    if (std::string(td::BackendName()) == "win32") {
        GTEST_SKIP() << "on Windows the system menu opens from the title bar and Alt+Space, and a right-click "
                        "over a field shows the field's own menu";
    }
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        const std::vector<std::string> windowMenu = {"Mi&nimize", "&Close\tAlt+F4", "&Help\tF1", "-",
                                                     "&About Yearwise...", "Copy &figures\tCtrl+Shift+C"};
        auto endsWithWindowMenu = [&](const std::vector<std::string>& items) {
            // The size is tested first, so that stepping back from the end cannot go before the
            // start of a shorter menu.
            return items.size() >= windowMenu.size() &&
                   std::equal(windowMenu.begin(), windowMenu.end(), items.end() - static_cast<long>(windowMenu.size()));
        };

        // Over a label, a button, the group box: the window menu alone.
        for (int id : {IDOK, IDC_BIRTH_GROUP}) {
            td::RightClick(Item(w, id), POINT{3, 3});
            EXPECT_EQ(td::OpenMenu(), windowMenu) << id;
            td::CloseMenu();
        }
        td::RightClick(td::Controls(w).front(), POINT{2, 2});  // the "Month:" label
        EXPECT_EQ(td::OpenMenu(), windowMenu);
        td::CloseMenu();

        // Over a figure: Copy and Select All, then the window menu.
        td::RightClick(Item(w, IDC_TOTAL_DAYS), POINT{3, 3});
        const std::vector<std::string> overFigure = td::OpenMenu();
        ASSERT_GE(overFigure.size(), windowMenu.size() + 2);
        // rfind with position 0 matches only at the start, so any key hint after the name is
        // ignored.
        EXPECT_EQ(overFigure.front().rfind("&Copy", 0), 0u) << overFigure.front();
        EXPECT_TRUE(std::any_of(overFigure.begin(), overFigure.end(),
                                [](const std::string& t) { return t.rfind("Select All", 0) == 0; }));
        EXPECT_TRUE(endsWithWindowMenu(overFigure));
        td::CloseMenu();

        // From the keyboard, at the control with the focus.
        ws::SetFocus(Item(w, IDC_YEAR));
        td::PressKey(Item(w, IDC_YEAR), VK_F10, true);
        // Only the tail is compared, because an edit field puts its own entries first; the button
        // below adds none, so there the whole menu must match.
        EXPECT_TRUE(endsWithWindowMenu(td::OpenMenu()));
        td::CloseMenu();
        ws::SetFocus(Item(w, IDOK));
        td::PressKey(Item(w, IDOK), VK_APPS);
        EXPECT_EQ(td::OpenMenu(), windowMenu);
        // The menu opened by the Menu key is still open here, and the About item is chosen from
        // it.
        td::WhenModal([](HWND about) { td::PressKey(about, VK_ESCAPE); });
        td::ChooseMenuItem("&About Yearwise...");
        td::PressKey(w, VK_ESCAPE);
    });
}

// The form's table against the template it describes: every field is an
// edit with its up-down right after it and its label right before, the
// positions (command-line order) follow the fields on screen, and the
// reading order puts the year before the day.
TEST(FormTable, MatchesTheMainTemplate) {
    const DialogTemplate* t = FindDialogResource(IDD_MAIN);
    ASSERT_NE(t, nullptr);
    auto indexOf = [&](int id) {
        for (int i = 0; i < t->controlCount; ++i)
            if (t->controls[i].id == id) return i;
        return -1;
    };
    std::vector<std::pair<int, int>> onScreen;  // template index, position
    for (const FormField& f : kFormFields) {
        SCOPED_TRACE(f.name);
        const int at = indexOf(f.editId);
        // Rejects both -1 for a missing field and 0, since the label is read from the entry
        // before.
        ASSERT_GT(at, 0);
        EXPECT_STREQ(t->controls[at - 1].cls, "STATIC");
        EXPECT_STREQ(t->controls[at].cls, "EDIT");
        EXPECT_NE(t->controls[at].style & ES_NUMBER, 0u);
        EXPECT_EQ(t->controls[at + 1].id, f.upDownId);
        EXPECT_STREQ(t->controls[at + 1].cls, "msctls_updown32");
        // Typed values may go lower than the arrows reach, but both share the same upper limit.
        EXPECT_LE(f.accepted.low, f.upDown.low);
        EXPECT_EQ(f.accepted.high, f.upDown.high);
        onScreen.emplace_back(at, f.position);
    }
    // Sorting by template index puts the fields in screen order. Their positions must then read 0,
    // 1, 2 and so on, so a gap, a duplicate or a swapped pair fails.
    std::sort(onScreen.begin(), onScreen.end());
    for (std::size_t i = 0; i < onScreen.size(); ++i) EXPECT_EQ(onScreen[i].second, static_cast<int>(i));
    EXPECT_STREQ(kFormFields[1].name, "Year");
    EXPECT_STREQ(kFormFields[2].name, "Day");
}

TEST(MinimizedIcon, CentresWithTruncatingDivision) {
    struct Case {
        int cw, ch, x, y;
    };
    // The expected values fit (client - 32 + 1) / 2 cut towards zero: 37 gives 6 / 2 = 3, 30 gives
    // -1 / 2 = 0 and 20 gives -11 / 2 = -5. Rounding down instead would turn the last two into -1
    // and -6.
    for (const Case& c : {Case{37, 36, 3, 2}, Case{32, 32, 0, 0}, Case{30, 30, 0, 0}, Case{28, 29, -1, -1},
                          Case{100, 20, 34, -5}}) {
        const POINT p = MinimizedIconOffset(c.cw, c.ch, 32, 32);
        EXPECT_EQ(p.x, c.x) << c.cw;
        EXPECT_EQ(p.y, c.y) << c.ch;
    }
}

}  // namespace
