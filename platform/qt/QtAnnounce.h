// What a dialog announces (ws::Announce), the Qt back end's counterpart of
// Win32Announce.cpp: the announcer and what a screen reader meets of it.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>

class QAccessibleInterface;

namespace qtws {

// What a dialog announces (ws::Announce): an object of its own beneath
// everything else, painting nothing, that a screen reader meets as a
// notification named by its lines. Shown anew for each announcement: the
// "showing" change is what the reader speaks. It goes again with the next
// focus change, so that no later reading of the window meets it, stale.
class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget* dialog) : QWidget(dialog) {
        setObjectName(QStringLiteral("yw-announcer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        connect(qApp, &QApplication::focusChanged, this, &QWidget::hide);
    }
    const QStringList& Lines() const { return m_lines; }
    void Say(const QString& text) {
        hide();
        m_lines = text.split(u'\n');
        // Over the whole dialog, beneath its controls.
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
        lower();
        show();
    }

private:
    QStringList m_lines;
};

// The dialog's announcer, or nullptr before its first announcement.
Announcer* AnnouncerOf(const QWidget* dialog);
// The announcer as a notification named by its lines.
QAccessibleInterface* NewAnnouncerAccessible(Announcer* announcer);

}  // namespace qtws
