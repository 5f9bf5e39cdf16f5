// The windows on the desktop's font size: the template font follows it, and
// every text still fits its control. Run at the usual size on the offscreen
// platform, and again at a 14-point desktop font set through a platform
// theme (YW_DESKTOP_POINTS names the size the theme gives).
#include "AboutDlg.h"
#include "GuiTest.h"
#include "MainDlg.h"
#include "ResourceIds.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <cstdlib>
#include <string>

namespace {

QWidget* Widget(HWND h) { return reinterpret_cast<QWidget*>(h); }

double ExpectedDesktopPoints() {
    const char* points = std::getenv("YW_DESKTOP_POINTS");
    return points ? std::atof(points) : 9.0;
}

// Each text control's text drawn in its font fits its rectangle: labels as
// they wrap (or not), the check box's text beside its box.
void ExpectNoTextClipped(HWND dialog) {
    int labels = 0;
    for (HWND h : td::Controls(dialog)) {
        QWidget* w = Widget(h);
        const QFontMetrics fm(w->font());
        const std::string text = td::Describe(h).text;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            ++labels;
            const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
            const QRect need = fm.boundingRect(QRect(0, 0, label->width(), 10000), flags, label->text());
            EXPECT_LE(need.width(), label->width()) << text;
            EXPECT_LE(need.height(), label->height()) << text;
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton option;
            option.initFrom(check);
            const int box = check->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, check) +
                            check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, check);
            EXPECT_LE(box + fm.horizontalAdvance(check->text()), check->width()) << text;
            EXPECT_LE(fm.height(), check->height()) << text;
        }
    }
    EXPECT_GT(labels, 0);
}

class DesktopFont : public GuiTest {};

TEST_F(DesktopFont, TheDesktopReportsTheSizeUnderTest) {
    // Guards the run at 14 points: a theme that was not loaded would leave
    // the usual size and pass the other tests unchanged.
    EXPECT_DOUBLE_EQ(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF(), ExpectedDesktopPoints());
}

TEST_F(DesktopFont, BothWindowsTakeTheTemplateSizeScaledWithTheDesktopAndClipNoText) {
    const double points = 8.0 * ExpectedDesktopPoints() / 9.0;
    CMainDlg main;
    RunAsMain(main, [&](HWND w) {
        EXPECT_DOUBLE_EQ(Widget(w)->font().pointSizeF(), points);
        ExpectNoTextClipped(w);
        td::WhenModal([&](HWND about) {
            EXPECT_DOUBLE_EQ(Widget(about)->font().pointSizeF(), points);
            ExpectNoTextClipped(about);
            td::PressKey(about, VK_ESCAPE);
        });
        main.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        td::PressKey(w, VK_ESCAPE);
    });
}

}  // namespace
