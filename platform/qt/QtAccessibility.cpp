// What screen readers hear: names and descriptions for the controls, each
// number field with its up-down as one spin button, and quiet figures.
#include "QtAccessibility.h"

#include "QtBackend.h"
#include "QtDialogWindow.h"
#include "QtUpDown.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace qtws {

namespace {
QAccessible::UpdateHandler g_nextUpdateHandler = nullptr;
QLineEdit* g_rewriting = nullptr;  // the field whose text is being replaced

// The read-only figures are rewritten twice a second; a screen reader told
// of every change would never stop talking. Their changes are passed on
// only while the field has the focus, where the user asked to hear it.
void QuietFigures(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextCaretMoved && g_rewriting != nullptr && event->object() == g_rewriting)
        return;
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

// The up-down that steps `edit`, or nullptr.
UpDown* UpDownOf(const QLineEdit* edit) {
    if (DialogWindow* d = DialogOf(const_cast<QLineEdit*>(edit))) {
        for (QWidget* w : d->Controls())
            if (auto* upDown = ExactCast<UpDown>(w); upDown && upDown->Buddy() == edit) return upDown;
    }
    return nullptr;
}

// An edit control of a dialog: its text with cursor and selection, and
// read-only fields (the figures) reported as such, not as editable.
class FieldText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    FieldText(QLineEdit* edit, QAccessible::Role role) : QAccessibleWidget(edit, role) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Edit()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Edit()->isReadOnly();
        s.readOnly = Edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && Edit()->hasSelectedText()) {
            *start = Edit()->selectionStart();
            *end = *start + static_cast<int>(Edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int start, int end) override { Edit()->setSelection(start, end - start); }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return Edit()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

protected:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

// A number field and its up-down, read as one spin button: the field's
// name and text, and the up-down's range as the value's limits.
class SpinField : public FieldText, public QAccessibleValueInterface {
public:
    explicit SpinField(QLineEdit* edit) : FieldText(edit, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return FieldText::interface_cast(t);
    }
    // The up-down is part of this control, not an object of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QVariant currentValue() const override {
        bool ok = false;
        const int v = Edit()->text().trimmed().toInt(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    void setCurrentValue(const QVariant& value) override { Edit()->setText(QString::number(value.toInt())); }
    QVariant maximumValue() const override {
        const UpDown* u = UpDownOf(Edit());
        return u ? QVariant(u->Highest()) : QVariant();
    }
    QVariant minimumValue() const override {
        const UpDown* u = UpDownOf(Edit());
        return u ? QVariant(u->Lowest()) : QVariant();
    }
    QVariant minimumStepSize() const override { return 1; }
};

// A dialog whose up-downs are parts of their fields: they are left out of
// its children.
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(DialogWindow* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> c = Children();
        return index >= 0 && index < c.size() ? QAccessible::queryAccessibleInterface(c[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(Children().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget*> Children() const {
        QList<QWidget*> out;
        for (QWidget* w : static_cast<DialogWindow*>(widget())->Controls())
            if (ExactCast<UpDown>(w) == nullptr) out.append(w);
        return out;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* d = ExactCast<DialogWindow>(object)) return new DialogAccessible(d);
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit == nullptr || DialogOf(edit) == nullptr) return nullptr;
    if (UpDownOf(edit)) return new SpinField(edit);
    return new FieldText(edit, QAccessible::EditableText);
}
}  // namespace

FieldRewrite::FieldRewrite(QLineEdit* edit) : m_edit(edit), m_outer(g_rewriting), m_cursor(edit->cursorPosition()) {
    g_rewriting = edit;
}

FieldRewrite::~FieldRewrite() {
    g_rewriting = m_outer;
    if (QAccessible::isActive() && m_edit->cursorPosition() != m_cursor) {
        QAccessibleTextCursorEvent moved(m_edit, m_edit->cursorPosition());
        QAccessible::updateAccessibility(&moved);
    }
}

void InstallAccessibility() {
    g_nextUpdateHandler = QAccessible::installUpdateHandler(QuietFigures);
    QAccessible::installFactory(Factory);
}

}  // namespace qtws

void ws::SetAccessibleName(Window window, const std::string& name) {
    if (QWidget* w = qtws::ToNative(window)) w->setAccessibleName(qtws::Q(name));
}
