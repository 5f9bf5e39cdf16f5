// The windows keep the size of their templates on the desktop: nothing is
// offered to resize or maximize them, and a maximize they are given anyway
// (Qt's own title bar on Wayland has the button) ends at their own size.
#include "AboutDlg.h"
#include "GuiTest.h"
#include "MainDlg.h"
#include "ResourceIds.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

class FixedSize : public GuiTest {};

// What the title bar's maximize button does, and what the window ends as.
void MaximizeAndExpectItsOwnSize(HWND dialog) {
    auto* window = reinterpret_cast<QWidget*>(dialog);
    const QSize own = window->size();
    EXPECT_EQ(window->minimumSize(), own);
    EXPECT_EQ(window->maximumSize(), own);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    ASSERT_NE(window->windowHandle(), nullptr);
    for (int round = 0; round < 2; ++round) {
        window->windowHandle()->setWindowStates(Qt::WindowMaximized);
        const bool back = QTest::qWaitFor(
            [&] {
                return !window->isMaximized() && window->size() == own && window->maximumSize() == own;
            },
            10000);
        EXPECT_TRUE(back) << "round " << round << ": " << window->width() << "x" << window->height()
                          << (window->isMaximized() ? ", maximized" : "");
    }
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FixedSize, AMaximizeEndsAtTheTemplatesSize) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        GTEST_SKIP() << "X11 without a window manager answers no maximize; the window's size hints are "
                        "checked on the real program (desktop_window_xvfb)";
    }
    CMainDlg main;
    RunAsMain(main, [&](HWND w) {
        MaximizeAndExpectItsOwnSize(w);
        td::WhenModal([](HWND about) {
            MaximizeAndExpectItsOwnSize(about);
            td::PressKey(about, VK_ESCAPE);
        });
        main.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        td::PressKey(w, VK_ESCAPE);
    });
}

}  // namespace
