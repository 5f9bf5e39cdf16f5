// What screen readers hear: names for the fields, and quiet figures.
#include "QtAccessibility.h"

#include "QtBackend.h"

#include <QAccessible>
#include <QLineEdit>

namespace qtws {

namespace {
QAccessible::UpdateHandler g_nextUpdateHandler = nullptr;

// The read-only figures are rewritten twice a second; a screen reader told
// of every change would never stop talking. Their changes are passed on
// only while the field has the focus, where the user asked to hear it.
void QuietFigures(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::ValueChanged:
        if (auto* edit = qobject_cast<QLineEdit*>(event->object()); edit && edit->isReadOnly() && !edit->hasFocus())
            return;
        break;
    default: break;
    }
    if (TestObserver* o = Observer()) o->NoticePassedOn(event->object());
    if (g_nextUpdateHandler) {
        g_nextUpdateHandler(event);
    } else {
        // The toolkit's own delivery runs when no handler is installed.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(QuietFigures);
    }
}
}  // namespace

void InstallQuietFigures() { g_nextUpdateHandler = QAccessible::installUpdateHandler(QuietFigures); }

}  // namespace qtws

void ws::SetAccessibleName(Window window, const std::string& name) {
    if (QWidget* w = qtws::W(window)) w->setAccessibleName(qtws::Q(name));
}
