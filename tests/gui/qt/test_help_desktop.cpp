// The help window on the desktop it opens on: the real page in the
// desktop's font and colours, in a window that fits the screen. Run on the
// offscreen platform, again at a 14-point desktop font (YW_DESKTOP_POINTS)
// and on a screen smaller than the window would like.
#include "GuiTest.h"
#include "MainDlg.h"
#include "ResourceIds.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>

#include <cstdlib>
#include <filesystem>

namespace {

double DesktopPoints() {
    const char* points = std::getenv("YW_DESKTOP_POINTS");
    return points ? std::atof(points) : QApplication::font().pointSizeF();
}

class HelpFollowsDesktop : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        SetHelpEngine(nullptr);
        dir_ = std::filesystem::path(::testing::TempDir()) / "yw-help-desktop";
        std::filesystem::create_directories(dir_);
        std::filesystem::copy_file(YW_HELP_PAGE, dir_ / "yearwise.html",
                                   std::filesystem::copy_options::overwrite_existing);
        saved_ = QApplication::palette();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->findChild<QTextBrowser*>()) w->close();
        QApplication::setPalette(saved_);
        QApplication::processEvents();
        std::filesystem::remove_all(dir_);
        GuiTest::TearDown();
    }
    QTextBrowser* Open(HWND w) {
        if (!OpenHelp(w, (dir_ / "yearwise.HLP").string(), HELP_CONTEXT, 0x20066)) return nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = top->findChild<QTextBrowser*>(); b && top->isVisible()) return b;
        return nullptr;
    }
    std::filesystem::path dir_;
    QPalette saved_;
};

// The first paragraph of body text after the caret's heading.
QTextBlock BodyParagraph(QTextBrowser* help) {
    for (QTextBlock b = help->textCursor().block(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 0 && b.text().size() > 40) return b;
    return {};
}

TEST_F(HelpFollowsDesktop, TheBodyIsInTheDesktopsFontAndColours) {
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
    dark.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
    QApplication::setPalette(dark);
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        QTextBrowser* help = Open(w);
        ASSERT_NE(help, nullptr);
        const QTextBlock body = BodyParagraph(help);
        ASSERT_TRUE(body.isValid());
        const QTextCharFormat format = body.begin().fragment().charFormat();
        EXPECT_NEAR(QFontInfo(format.font()).pointSizeF(), DesktopPoints(), 0.6) << body.text().toStdString();
        EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush)) << "the page sets its own text colour";
        // Where the page shows no text (its left margin), the view's base
        // colour, not a white page.
        help->window()->resize(700, 500);
        QApplication::processEvents();
        const QImage shot = help->viewport()->grab().toImage();
        EXPECT_EQ(QColor(shot.pixel(2, shot.height() / 2)), dark.color(QPalette::Base));
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(HelpFollowsDesktop, TheWindowFitsTheScreenAndGrowsWithTheFont) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        QTextBrowser* help = Open(w);
        ASSERT_NE(help, nullptr);
        QWidget* window = help->window();
        const QRect room = window->screen()->availableGeometry();
        EXPECT_LE(window->width(), room.width() * 9 / 10);
        EXPECT_LE(window->height(), room.height() * 9 / 10);
        // Where the screen leaves room: about 80 characters wide.
        const int wanted = 80 * QFontMetrics(help->font()).averageCharWidth();
        EXPECT_EQ(window->width(), std::min(wanted, room.width() * 9 / 10));
        td::PressKey(w, VK_ESCAPE);
    });
}

}  // namespace
