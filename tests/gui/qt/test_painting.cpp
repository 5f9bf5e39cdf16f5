// What a refresh tick repaints on the Qt back end: the figures whose text
// changed, and nothing beneath them.
#include "DateTime.h"
#include "GuiTest.h"
#include "MainDlg.h"
#include "ResourceIds.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QWidget>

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

}  // namespace
