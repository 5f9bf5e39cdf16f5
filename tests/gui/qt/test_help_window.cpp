// Help on the Linux desktop: the page in a window of the program's own.
#include "GuiTest.h"
#include "MainDlg.h"
#include "ResourceIds.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <filesystem>
#include <fstream>

namespace {

// The pages of the help windows on screen.
QList<QTextBrowser*> HelpWindows() {
    // findChild looks only at descendants, so a text browser that is itself a top-level window is
    // not counted. The visibility test leaves out a window that is closed but not yet deleted.
    QList<QTextBrowser*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = w->findChild<QTextBrowser*>(); b && w->isVisible()) found.append(b);
    return found;
}

class HelpWindow : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        SetHelpEngine(nullptr);  // the program's own viewer
        dir_ = std::filesystem::path(::testing::TempDir()) / "yw-help";
        std::filesystem::create_directories(dir_);
        // The temporary stream is destroyed at the end of this statement, so the page is flushed
        // and closed before a test opens it. The part for 20064 comes second on purpose of the
        // checks: landing on it cannot be mistaken for simply showing the top of the page.
        std::ofstream(dir_ / "yearwise.html")
            << "<html><head><title>Test Help</title></head><body>"
               "<p><a href=\"#context-20064\">See the About part</a></p>"
               "<a name=\"context-20066\"></a><h2>Main</h2><p>main</p>"
               "<a name=\"context-20064\"></a><h2>About</h2><p>about</p></body></html>";
    }
    // The windows are closed before their page is deleted, and the base class goes last, in the
    // reverse order of SetUp.
    void TearDown() override {
        for (QTextBrowser* b : HelpWindows()) b->window()->close();
        QApplication::processEvents();
        std::filesystem::remove_all(dir_);
        GuiTest::TearDown();
    }
    // No file of this name is created; the viewer is given the .HLP path and has to find the .html
    // page of the same name beside it.
    std::string Hlp() const { return (dir_ / "yearwise.HLP").string(); }
    std::filesystem::path dir_;
};

TEST_F(HelpWindow, OneWindowAtTheContextRaisedAgainAndClosedWithEscape) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        // The context becomes an anchor by its hexadecimal digits: 0x20064 leads to
        // "context-20064", not to the decimal 131172.
        ASSERT_TRUE(OpenHelp(w, Hlp(), HELP_CONTEXT, 0x20064));
        ASSERT_EQ(HelpWindows().size(), 1);
        QTextBrowser* help = HelpWindows().front();
        EXPECT_EQ(help->source().fragment(), "context-20064");
        EXPECT_EQ(help->window()->windowTitle(), "Test Help");
        EXPECT_NE(help->window(), help);  // a window with the page in it
        // The caret at the part's heading, where a screen reader starts.
        EXPECT_EQ(help->textCursor().block().text(), "About");
        // Never modal: the main window takes input meanwhile.
        EXPECT_TRUE(td::AcceptsInput(w));

        // A second request while the window is open must move the same browser to the other part,
        // hence the comparison with the pointer kept from the first.
        ASSERT_TRUE(OpenHelp(w, Hlp(), HELP_CONTEXT, 0x20066));
        ASSERT_EQ(HelpWindows().size(), 1);
        EXPECT_EQ(HelpWindows().front(), help);
        EXPECT_EQ(help->source().fragment(), "context-20066");
        EXPECT_EQ(help->textCursor().block().text(), "Main");

        // Escape goes to the page, which has the keyboard, and must close the window around it.
        // The main window stays open until its own Escape below.
        QTest::keyClick(help, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(HelpWindows().isEmpty());
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(HelpWindow, AMissingPageIsAFailureToLaunch) {
    // Only the page goes; the folder stays, so the failure comes from the missing file alone. No
    // empty help window may be left behind either.
    std::filesystem::remove(dir_ / "yearwise.html");
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        EXPECT_FALSE(OpenHelp(w, Hlp(), HELP_CONTEXT, 0x20066));
        EXPECT_TRUE(HelpWindows().isEmpty());
        td::PressKey(w, VK_ESCAPE);
    });
}

}  // namespace
