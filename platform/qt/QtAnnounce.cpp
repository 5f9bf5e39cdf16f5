// A dialog's announcements: shown anew as a notification named by its
// lines, which a screen reader speaks wherever the focus is.
#include "QtAnnounce.h"

#include "QtBackend.h"
#include "QtDialogWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace qtws {

Announcer* AnnouncerOf(const QWidget* dialog) {
    if (dialog == nullptr) return nullptr;
    for (QObject* child : dialog->children())
        if (auto* a = ExactCast<Announcer>(child)) return a;
    return nullptr;
}

namespace {

// The announcer as a notification named by its lines, with no children: a
// reader reading the window around it (its labels) would speak them again.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* a) : QAccessibleWidget(a, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Owner()->Lines().join(u'\n');
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    Announcer* Owner() const { return static_cast<Announcer*>(widget()); }
};

}  // namespace

QAccessibleInterface* NewAnnouncerAccessible(Announcer* announcer) { return new AnnouncerAccessible(announcer); }

}  // namespace qtws

void ws::Announce(Window dialog, const std::string& text) {
    auto* d = qtws::AsDialog(dialog);
    if (d == nullptr) return;
    qtws::Announcer* a = qtws::AnnouncerOf(d);
    if (a == nullptr) a = new qtws::Announcer(d);
    a->Say(qtws::Q(text));
    if (ws::TestObserver* o = ws::Observer()) o->Announced(text);
}
