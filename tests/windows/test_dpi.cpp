// Both windows at the display scale this process runs at (the Wine
// prefix's LogPixels; tests/windows/dpi-scales runs this at 96 to 192 DPI)
// and after a move to a screen of another scale (WM_DPICHANGED): the
// window grows in proportion to the scale, every label's, button's and
// check box's text fits its control in the control's own font, and the
// title bar's icons have the sizes the system asks for at that scale.
#include "DpiChecks.h"
#include "GuiTest.h"
#include "MainDlg.h"
#include "ResourceIds.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace dc = dpicheck;

class Scale : public GuiTest {};

TEST_F(Scale, BothWindowsGrowInProportionWithTextsThatFitAndIconsOfTheScale) {
    // When run for one scale, the process must be at that scale.
    const char* expected = std::getenv("YW_EXPECT_DPI");
    CMainDlg main;
    RunAsMain(main, [&](HWND w) {
        const unsigned dpi = dc::Dpi(w);
        if (expected != nullptr) {
            EXPECT_EQ(dpi, static_cast<unsigned>(std::atoi(expected)));
        }
        dc::ExpectScaled(w, 226, 198, dpi);
        dc::ExpectTitleFits(w, dpi);
        EXPECT_EQ(dc::IconSide(w, true), dc::SmallIconMetric(dpi));
        EXPECT_EQ(dc::IconSide(w, false), dc::BigIconMetric(dpi));
        ws::Rect about{};
        td::WhenModal([&](HWND a) {
            dc::ExpectScaled(a, 201, 149, dpi);
            dc::ExpectTitleFits(a, dpi);
            about = dc::Client(a);
            td::PressKey(a, VK_ESCAPE);
        });
        main.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        const ws::Rect frame = dc::Frame(w), client = dc::Client(w);
        const dc::FontInfo font = dc::FontOf(w, IDOK);
        // For the record, and for the run over all scales.
        std::printf("scale %u: main window %dx%d, client %dx%d; About box client %dx%d; icons %d and %d px; font %s %ld\n",
                    dpi,
                    static_cast<int>(frame.Width()), static_cast<int>(frame.Height()), static_cast<int>(client.Width()),
                    static_cast<int>(client.Height()), static_cast<int>(about.Width()), static_cast<int>(about.Height()),
                    dc::IconSide(w, true), dc::IconSide(w, false), std::string(font.face.begin(), font.face.end()).c_str(),
                    font.height);
        td::PressKey(w, VK_ESCAPE);
    });
}

TEST_F(Scale, AMoveToAScreenOfAnotherScaleLaysTheWindowOutForItAndBackAgain) {
    CMainDlg main;
    RunAsMain(main, [&](HWND w) {
        const unsigned start = dc::Dpi(w);
        const std::vector<ws::Rect> before = dc::ControlRects(w);
        const dc::FontInfo fontBefore = dc::FontOf(w, IDOK);
        unsigned from = start;
        // Scales whose window fits the test display (1024 x 768) at any start.
        for (unsigned dpi : {start <= 120 ? 192u : 96u, 144u, start}) {
            SCOPED_TRACE("moved to " + std::to_string(dpi) + " DPI");
            dc::MoveToScale(w, from, dpi);
            from = dpi;
            dc::ExpectScaled(w, 226, 198, dpi);
            EXPECT_EQ(dc::IconSide(w, true), dc::SmallIconMetric(dpi));
            EXPECT_EQ(dc::IconSide(w, false), dc::BigIconMetric(dpi));
        }
        // Back at its own scale the window is as it opened.
        const std::vector<ws::Rect> after = dc::ControlRects(w);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            SCOPED_TRACE("control #" + std::to_string(i + 1));
            EXPECT_EQ(after[i].left, before[i].left);
            EXPECT_EQ(after[i].top, before[i].top);
            EXPECT_EQ(after[i].right, before[i].right);
            EXPECT_EQ(after[i].bottom, before[i].bottom);
        }
        const dc::FontInfo fontAfter = dc::FontOf(w, IDOK);
        EXPECT_EQ(fontAfter.height, fontBefore.height);
        EXPECT_TRUE(fontAfter.face == fontBefore.face);
        td::PressKey(w, VK_ESCAPE);
    });
}

}  // namespace
