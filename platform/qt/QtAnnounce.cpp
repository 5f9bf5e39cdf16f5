// A dialog's announcements: shown anew as a notification whose children
// are the lines, which a screen reader speaks wherever the focus is.
#include "QtAnnounce.h"

#include "QtBackend.h"
#include "QtDialogWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace qtws {

Announcer* AnnouncerOf(const QWidget* dialog) {
    if (dialog == nullptr) return nullptr;
    for (QObject* child : dialog->children())
        if (auto* a = ExactCast<Announcer>(child)) return a;
    return nullptr;
}

namespace {

// One line of an announcement: a label without a widget of its own.
class AnnouncedLine : public QAccessibleInterface {
public:
    AnnouncedLine(Announcer* owner, int index) : m_owner(owner), m_index(index) {}

    bool isValid() const override { return m_owner != nullptr && m_index < m_owner->Lines().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? m_owner->Lines()[m_index] : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return m_owner ? QRect(m_owner->mapToGlobal(QPoint(0, 0)), m_owner->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = m_owner == nullptr || !m_owner->isVisible();
        s.readOnly = true;
        return s;
    }

private:
    QPointer<Announcer> m_owner;
    int m_index;
};

// The announcer as a notification whose children are its lines (a
// reader speaks a notification's labels). Each line's object lives as long
// as the announcer and tells that line of the latest announcement.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* a) : QAccessibleWidget(a, QAccessible::Notification) {}
    // The toolkit keeps the lines' objects until this one goes with its widget.
    ~AnnouncerAccessible() override {
        for (QAccessible::Id id : m_lines) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Owner()->Lines().join(u'\n');
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(Owner()->Lines().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        while (m_lines.size() <= index) {
            auto* line = new AnnouncedLine(Owner(), static_cast<int>(m_lines.size()));
            m_lines.append(QAccessible::registerAccessibleInterface(line));
        }
        return QAccessible::accessibleInterface(m_lines[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < m_lines.size(); ++i)
            if (QAccessible::accessibleInterface(m_lines[i]) == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    Announcer* Owner() const { return static_cast<Announcer*>(widget()); }
    mutable QList<QAccessible::Id> m_lines;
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
