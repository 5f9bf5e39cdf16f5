#include "AboutDlg.h"
#include "GuiTest.h"
#include "MainDlg.h"
#include "ResourceIds.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

HWND Item(HWND dialog, int id) { return ws::GetDlgItem(dialog, id); }

// The TearDown of GuiTest clears the help engine, so one that refers to a test's locals is not
// left for the next test.
class AboutAndHelp : public GuiTest {};

TEST_F(AboutAndHelp, AboutBoxShowsItsTextsAndClosesEveryWay) {
    using Close = std::function<void(HWND)>;
    // Each way to close gets the About box's handle. Enter is sent to whatever has the focus, so
    // it relies on the Close button having it, which is checked before the box is closed.
    const std::vector<std::pair<const char*, Close>> ways = {
        {"Enter", [](HWND a) { td::PressKey(td::Focus(), VK_RETURN); (void)a; }},
        {"Close button", [](HWND a) { td::Click(Item(a, IDOK)); }},
        {"Escape", [](HWND a) { td::PressKey(a, VK_ESCAPE); }},
        {"close box", [](HWND a) { td::CloseBox(a); }},
    };
    CMainDlg main;
    RunAsMain(main, [&](HWND w) {
        for (const auto& [name, close] : ways) {
            // A structured binding cannot be captured directly in C++17, so the function is copied
            // into a capture of the same name.
            td::WhenModal([&, close = close](HWND a) {
                EXPECT_EQ(td::Title(a), "Yearwise *Freeware Version*");
                const std::vector<HWND> c = td::Controls(a);
                EXPECT_EQ(c.size(), 10u);
                std::vector<std::string> texts;
                HWND icon = nullptr, separator = nullptr;
                for (HWND h : c) {
                    const td::ControlInfo info = td::Describe(h);
                    texts.push_back(info.text);
                    if (info.hasImage) icon = h;
                    // The separator has no id to look up; it is recognized as the static control
                    // with neither text nor image. The icon is left out by its image.
                    if (info.cls == "STATIC" && info.text.empty() && !info.hasImage) separator = h;
                }
                auto shows = [&](const std::string& text) {
                    return std::find(texts.begin(), texts.end(), text) != texts.end();
                };
                // rfind from position 0 can match only at the start, so this is a prefix test. It
                // lets the long paragraphs be checked by their opening words.
                auto startsWith = [&](const std::string& start) {
                    return std::any_of(texts.begin(), texts.end(),
                                       [&](const std::string& t) { return t.rfind(start, 0) == 0; });
                };
                EXPECT_NE(icon, nullptr);
                EXPECT_TRUE(shows("Yearwise Version 1.01.080202"));
                EXPECT_TRUE(shows(kMakerCopyright));
                EXPECT_TRUE(shows(kMakerEmail));
                EXPECT_TRUE(shows(kMakerHomePage));
                EXPECT_TRUE(startsWith("Instructions: Enter the date and time in the edit boxes.  Then, press Calculate."));
                EXPECT_TRUE(startsWith("Disclaimer:  All results are approximate calculations."));
                const HWND closeButton = Item(a, IDOK);
                EXPECT_EQ(td::Describe(closeButton).text, "Close");
                EXPECT_EQ(td::Focus(), closeButton);
                // Close at the top right, the separator across the whole width.
                const RECT client = td::ClientSize(a);
                // The button must begin in the right-hand quarter: in a client area 400 wide, its
                // left edge must lie beyond 300.
                EXPECT_GT(td::Describe(closeButton).rect.left, client.Width() * 3 / 4);
                // Stops here if no separator was found, since the next lines describe it.
                ASSERT_NE(separator, nullptr);
                EXPECT_EQ(td::Describe(separator).rect.left, 0);
                EXPECT_EQ(td::Describe(separator).rect.right, client.Width());
                close(a);
            });
            main.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
            SCOPED_TRACE(name);
            // The main window is disabled while the box is open; each way of closing must give it
            // back its input.
            EXPECT_TRUE(td::AcceptsInput(w)) << name;
        }
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(AboutAndHelp, F1AsksForTheHelpOfTheDialogWithTheFocus) {
    std::vector<std::pair<std::string, DWORD>> asked;
    std::vector<HWND> owners;  // the window where F1 was pressed
    // Returning true tells the caller that help has started; false would bring up the message box
    // tested further down.
    SetHelpEngine([&](HWND owner, const std::string& file, UINT command, DWORD context) {
        EXPECT_EQ(command, HELP_CONTEXT);
        asked.emplace_back(file, context);
        owners.push_back(owner);
        return true;
    });
    HWND mainWindow = nullptr, about = nullptr;
    CMainDlg main;
    RunAsMain(main, [&](HWND w) {
        mainWindow = w;
        // F1 alone, then with Shift, Ctrl and Alt. Only the first may ask for help.
        td::PressKey(Item(w, IDC_YEAR), VK_F1);
        td::PressKey(Item(w, IDC_YEAR), VK_F1, true);
        td::PressKey(Item(w, IDC_YEAR), VK_F1, false, true);
        td::PressKey(Item(w, IDC_YEAR), VK_F1, false, false, true);
        td::WhenModal([&about](HWND a) {
            about = a;
            // The key goes to the focused control, yet the owner noted must be the About box
            // itself.
            td::PressKey(td::Focus(), VK_F1);
            td::PressKey(a, VK_ESCAPE);
        });
        main.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        td::PressKey(w, VK_ESCAPE);
    });
    // Two requests out of five key presses: plain F1 in the main window, then in the About box. A
    // third would mean that a held Shift, Ctrl or Alt was ignored.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].second, 0x20066u);
    EXPECT_EQ(asked[1].second, 0x20064u);
    EXPECT_EQ(owners[0], mainWindow);
    EXPECT_EQ(owners[1], about);
    const std::string& file = asked[0].first;
    // With a name shorter than four characters, size() - 4 would wrap round and substr would
    // throw.
    ASSERT_GE(file.size(), 4u);
    EXPECT_EQ(file.substr(file.size() - 4), ".HLP");
}

// The Linux window menu offers Help for those who never press F1: it asks
// for the same help as F1 in that window, the main window's or the About
// box's.
TEST_F(AboutAndHelp, WindowMenuHelpAsksForTheHelpOfItsWindow) {
    if (std::string(td::BackendName()) == "win32") {
        GTEST_SKIP() << "Windows' own system menu has no Help entry; F1 is the way there";
    }
    std::vector<std::pair<DWORD, HWND>> asked;
    SetHelpEngine([&](HWND owner, const std::string&, UINT command, DWORD context) {
        EXPECT_EQ(command, HELP_CONTEXT);
        asked.emplace_back(context, owner);
        return true;
    });
    HWND mainWindow = nullptr, about = nullptr;
    CMainDlg main;
    RunAsMain(main, [&](HWND w) {
        mainWindow = w;
        // The menu is reached by three routes: a right click on a button, Shift+F10 in a field and
        // Alt+Space in the About box. The tab in the item's text sets its shortcut apart from its
        // label.
        td::RightClick(Item(w, IDOK), POINT{3, 3});
        td::ChooseMenuItem("&Help\tF1");
        ws::SetFocus(Item(w, IDC_DAY));
        td::PressKey(Item(w, IDC_DAY), VK_F10, true);
        td::ChooseMenuItem("&Help\tF1");
        td::WhenModal([&about](HWND a) {
            about = a;
            td::PressKey(a, VK_SPACE, false, false, true);
            // The items are read while the menu is still open, before one is chosen.
            const std::vector<std::string> items = td::OpenMenu();
            EXPECT_NE(std::find(items.begin(), items.end(), "&Help\tF1"), items.end());
            td::ChooseMenuItem("&Help\tF1");
            td::PressKey(a, VK_ESCAPE);
        });
        main.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        td::PressKey(w, VK_ESCAPE);
    });
    // One request for each route, in the order taken; the last must carry the About box's context
    // and handle.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], std::make_pair(DWORD{0x20066}, mainWindow));
    EXPECT_EQ(asked[1], std::make_pair(DWORD{0x20066}, mainWindow));
    EXPECT_EQ(asked[2], std::make_pair(DWORD{0x20064}, about));
}

TEST_F(AboutAndHelp, AHelpViewerThatCannotStartIsReported) {
    SetHelpEngine([](HWND, const std::string&, UINT, DWORD) { return false; });
    CMainDlg main;
    RunAsMain(main, [&](HWND w) {
        // Set before F1 is pressed, because the message box runs its own modal loop inside that
        // key press.
        td::WhenModal([w](HWND box) {
            const td::MessageBoxInfo info = td::ReadMessageBox(box);
            EXPECT_EQ(info.text, "Failed to launch help.");
            EXPECT_EQ(info.title, "Yearwise");
            EXPECT_EQ(info.owner, w);
            td::PressOk(box);
        });
        td::PressKey(Item(w, IDC_MONTH), VK_F1);
        td::PressKey(w, VK_ESCAPE);
    });
}

// No engine is set and no window is open, so OpenHelp itself must return false, with a null owner
// too.
TEST_F(AboutAndHelp, AMissingHelpPageIsAFailureToLaunch) {
    // Both back ends leave the telling to the framework's "Failed to launch help.".
    EXPECT_FALSE(OpenHelp(nullptr, "/no/such/folder/Yearwise.HLP", HELP_CONTEXT, 0x20066));
}

}  // namespace
