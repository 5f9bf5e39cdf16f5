// What a refresh tick repaints on the Qt back end: the figures whose text
// changed, and nothing beneath them.
#include "DateTime.h"
#include "GuiTest.h"
#include "MainDlg.h"
#include "ResourceIds.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace {

QWidget* Item(HWND dialog, int id) { return reinterpret_cast<QWidget*>(ws::GetDlgItem(dialog, id)); }

class PaintCounter : public QObject {
public:
    QHash<QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints[watched];
        return false;
    }
};

std::time_t g_clock = 1797336000;  // 15 December 2026 12:00:00 UTC

class Painting : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        CDateTime::SetTimeSource([] { return g_clock; });
    }
    void TearDown() override {
        CDateTime::SetTimeSource({});
        GuiTest::TearDown();
    }
};

TEST_F(Painting, ATickRepaintsTheChangedFiguresAndNothingBeneathThem) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        td::Click(ws::GetDlgItem(w, IDOK));
        td::Wait(50);  // the first frame of the figures
        QWidget* dialog = reinterpret_cast<QWidget*>(w);
        QWidget* group = Item(w, IDC_BIRTH_GROUP);
        QWidget* seconds = Item(w, IDC_TOTAL_SECONDS);
        QWidget* years = Item(w, IDC_TOTAL_YEARS);
        PaintCounter counter;
        for (QWidget* watched : {dialog, group, seconds, years}) watched->installEventFilter(&counter);
        ++g_clock;
        td::FireTimer(w, 1);
        td::ProcessEvents();
        EXPECT_GE(counter.paints.value(seconds), 1);
        EXPECT_EQ(counter.paints.value(years), 0);  // its text did not change
        EXPECT_EQ(counter.paints.value(group), 0);
        EXPECT_EQ(counter.paints.value(dialog), 0);
        td::PressKey(w, VK_ESCAPE);
    });
}

// Opaque as they are, the figures still look like text on whatever lies
// beneath them: an empty figure shows exactly what is there without it.
TEST_F(Painting, AnEmptyFigureShowsWhatLiesBeneathIt) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        td::Click(ws::GetDlgItem(w, IDOK));
        QWidget* dialog = reinterpret_cast<QWidget*>(w);
        for (int id : {IDC_AGE, IDC_TOTAL_YEARS, IDC_TOTAL_SECONDS}) {
            SCOPED_TRACE(id);
            QWidget* field = Item(w, id);
            ws::SetText(ws::GetDlgItem(w, id), "");
            const QRect where = field->geometry();
            dialog->grab(where);  // a first paint is see-through; the ones after it draw the picture
            const QImage with = dialog->grab(where).toImage();
            field->hide();
            const QImage without = dialog->grab(where).toImage();
            field->show();
            EXPECT_EQ(with, without);
        }
        td::PressKey(w, VK_ESCAPE);
    });
}

// The group box draws its frame itself rather than from the style's
// picture; it must still look as the style's own group box does, apart from
// rounding (a level or two) and the shading of the frame's corner pixels.
TEST_F(Painting, TheGroupBoxLooksAsTheStyleDrawsIt) {
    CMainDlg dlg;
    RunAsMain(dlg, [&](HWND w) {
        auto* group = qobject_cast<QGroupBox*>(Item(w, IDC_BIRTH_GROUP));
        ASSERT_NE(group, nullptr);
        ws::SetText(ws::GetDlgItem(w, IDC_BIRTH_GROUP), "Friday, July 18, 1980 01:01:01");
        QGroupBox plain(group->title());
        plain.setFont(group->font());
        plain.setPalette(group->palette());
        plain.setStyle(group->style());
        plain.resize(group->size());
        const auto picture = [](QWidget* box) {
            QImage image(box->size(), QImage::Format_RGB32);
            image.fill(box->palette().color(QPalette::Window));
            box->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);  // the box alone
            return image;
        };
        const QImage ours = picture(group);
        const QImage styles = picture(&plain);
        ASSERT_EQ(ours.size(), styles.size());
        int differing = 0, largest = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y), b = styles.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                if (d <= 2) continue;
                ++differing;
                largest = std::max(largest, d);
                // The frame's top corners lie below the title.
                const bool nearCorner = (x < 4 || x >= ours.width() - 4) && (y < 30 || y >= ours.height() - 4);
                EXPECT_TRUE(nearCorner) << "(" << x << ", " << y << ") differs by " << d;
            }
        }
        EXPECT_LE(largest, 16);
        EXPECT_LE(differing, 40);
        td::PressKey(w, VK_ESCAPE);
    });
}

}  // namespace
