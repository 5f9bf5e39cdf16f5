#include "AboutDlg.h"
#include "GuiTest.h"
#include "MainDlg.h"
#include "ResourceIds.h"
#include "VersionInfo.h"

#include <string>
#include <vector>

namespace {

HWND Item(HWND dialog, int id) { return ws::GetDlgItem(dialog, id); }

class AboutAndHelp : public GuiTest {};

TEST_F(AboutAndHelp, AboutBoxShowsItsTextsAndClosesEveryWay) {
    using Close = std::function<void(HWND)>;
    const std::vector<std::pair<const char*, Close>> ways = {
        {"Enter", [](HWND a) { td::PressKey(td::Focus(), VK_RETURN); (void)a; }},
        {"Close button", [](HWND a) { td::Click(Item(a, IDOK)); }},
        {"Escape", [](HWND a) { td::PressKey(a, VK_ESCAPE); }},
        {"close box", [](HWND a) { td::CloseBox(a); }},
    };
    CMainDlg main;
    RunAsMain(main, [&](HWND w) {
        for (const auto& [name, close] : ways) {
            td::WhenModal([&, close = close](HWND a) {
                EXPECT_EQ(td::Title(a), "Yearwise *Freeware Version*");
                const std::vector<HWND> c = td::Controls(a);
                EXPECT_EQ(c.size(), 10u);
                std::vector<std::string> texts;
                for (HWND h : c) texts.push_back(td::Describe(h).text);
                EXPECT_TRUE(td::Describe(c[0]).hasImage);
                EXPECT_EQ(texts[1], "Yearwise Version 1.01.080202");
                EXPECT_EQ(texts[3], kMakerCopyright);
                EXPECT_EQ(texts[4], kMakerEmail);
                EXPECT_EQ(texts[5], kMakerHomePage);
                EXPECT_EQ(texts[6].substr(0, 58), "Instructions: Enter the date and time in the edit boxes.  ");
                EXPECT_EQ(texts[7].substr(0, 14), "Disclaimer:  A");
                EXPECT_EQ(texts[8], "Close");
                EXPECT_EQ(td::Focus(), c[8]);
                // Close at the top right, the separator across the whole width.
                const RECT client = td::ClientSize(a);
                EXPECT_GT(td::Describe(c[8]).rect.left, client.Width() * 3 / 4);
                EXPECT_EQ(td::Describe(c[9]).rect.left, 0);
                EXPECT_EQ(td::Describe(c[9]).rect.right, client.Width());
                close(a);
            });
            main.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
            SCOPED_TRACE(name);
            EXPECT_TRUE(td::AcceptsInput(w)) << name;
        }
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(AboutAndHelp, F1AsksForTheHelpOfTheDialogWithTheFocus) {
    std::vector<std::pair<std::string, DWORD>> asked;
    ws::SetHelpEngine([&](HWND, const std::string& file, UINT command, DWORD context) {
        EXPECT_EQ(command, HELP_CONTEXT);
        asked.emplace_back(file, context);
        return true;
    });
    CMainDlg main;
    RunAsMain(main, [&](HWND w) {
        td::PressKey(Item(w, IDC_YEAR), VK_F1);
        td::PressKey(Item(w, IDC_YEAR), VK_F1, true);
        td::PressKey(Item(w, IDC_YEAR), VK_F1, false, true);
        td::PressKey(Item(w, IDC_YEAR), VK_F1, false, false, true);
        td::WhenModal([](HWND a) {
            td::PressKey(td::Focus(), VK_F1);
            td::PressKey(a, VK_ESCAPE);
        });
        main.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        td::PressKey(w, VK_ESCAPE);
    });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].second, 0x20066u);
    EXPECT_EQ(asked[1].second, 0x20064u);
    const std::string& file = asked[0].first;
    ASSERT_GE(file.size(), 4u);
    EXPECT_EQ(file.substr(file.size() - 4), ".HLP");
}

TEST_F(AboutAndHelp, AHelpViewerThatCannotStartIsReported) {
    ws::SetHelpEngine([](HWND, const std::string&, UINT, DWORD) { return false; });
    CMainDlg main;
    RunAsMain(main, [&](HWND w) {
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

TEST_F(AboutAndHelp, AMissingHelpPageIsReported) {
    // On Windows the back end only says that no viewer started, so that the
    // user reads the framework's "Failed to launch help."; on Linux the back
    // end names the missing file in a box of its own.
    const bool win32 = std::string(td::BackendName()) == "win32";
    if (!win32) {
        td::WhenModal([](HWND box) {
            EXPECT_NE(td::ReadMessageBox(box).text.find("Cannot find the help file"), std::string::npos);
            td::PressOk(box);
        });
    }
    EXPECT_EQ(ws::OpenHelp(nullptr, "/no/such/folder/Yearwise.HLP", HELP_CONTEXT, 0x20066), !win32);
}

TEST(VersionRecord, FixedPartAndStringsAgree) {
    const VersionRecord& v = ProgramVersion();
    EXPECT_EQ(v.fileVersion[0], 1);
    EXPECT_EQ(v.fileVersion[3], 1);
    EXPECT_EQ(v.flags, 0x28u);
    EXPECT_EQ(std::string(v.strings[3].key), "FileVersion");
    EXPECT_EQ(std::string(v.strings[3].value), "1.01.080202");
}

}  // namespace
