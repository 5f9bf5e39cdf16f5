// What screen readers hear: names and descriptions for the controls, each
// number field with its up-down as one spin button, and quiet figures.
#include "QtAccessibility.h"

#include "QtAnnounce.h"
#include "QtBackend.h"
#include "QtDialogWindow.h"
#include "QtEditText.h"
#include "QtTextGroup.h"
#include "QtTextReading.h"
#include "QtUpDown.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qtws {

namespace {
QAccessible::UpdateHandler g_nextUpdateHandler = nullptr;

void PassOn(QAccessibleEvent* event);

// The read-only figures are rewritten twice a second; a screen reader told
// of every change would never stop talking. Their changes are passed on
// only while the field has the focus, where the user asked to hear it.
void QuietFigures(QAccessibleEvent* event) {
    const bool rewritten = BeingRewritten() != nullptr && event->object() == BeingRewritten();
    const bool arriving = Arriving() != nullptr && event->object() == Arriving();
    // The caret and the selection as a rewrite leaves them are told once,
    // by FieldRewrite, and only where they changed; a field's arrival, by
    // its focus notice.
    if ((rewritten || arriving) &&
        (event->type() == QAccessible::TextCaretMoved || event->type() == QAccessible::TextSelectionChanged))
        return;
    // A field drops its selection as it loses the focus: no news for a
    // reader, who is already on the next control.
    if (event->type() == QAccessible::TextSelectionChanged) {
        if (auto* edit = qobject_cast<QLineEdit*>(event->object()); edit && !edit->hasFocus() && !edit->hasSelectedText())
            return;
    }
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
    if (rewritten && event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        const ChangedStretch c = ChangedStretchOf(update->textRemoved(), update->textInserted());
        if (c.removed.isEmpty() && c.inserted.isEmpty()) return;
        QAccessibleTextUpdateEvent narrowed(event->object(), update->changePosition() + c.offset, c.removed, c.inserted);
        PassOn(&narrowed);
        return;
    }
    PassOn(event);
}

void PassOn(QAccessibleEvent* event) {
    if (ws::TestObserver* o = ws::Observer()) {
        if (auto* w = qobject_cast<QWidget*>(event->object())) o->NoticePassedOn(ToHandle(w));
    }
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
    const ControlRecord* r = Record(edit);
    return r ? static_cast<UpDown*>(r->upDown) : nullptr;
}

// A static that only punctuates (the colons between hour, minute and
// second), or an icon static without its picture: nothing a screen reader
// should stop at.
bool IsSeparator(const QWidget* w) {
    const ControlKind kind = Kind(w);
    if (kind == ControlKind::Icon) return static_cast<const QLabel*>(w)->pixmap().isNull();
    return kind == ControlKind::Separator;
}

bool IsTextLabel(const QWidget* w) { return Kind(w) == ControlKind::Label; }

// The label that names a field (ControlKinds.h), or nullptr.
QLabel* LabelOf(QWidget* control) {
    const ControlRecord* r = Record(control);
    return r ? static_cast<QLabel*>(r->label) : nullptr;
}

// The group box a read-only figure stands in, or nullptr.
QGroupBox* GroupOf(QWidget* figure) {
    DialogWindow* d = DialogOf(figure);
    if (d == nullptr) return nullptr;
    for (QWidget* w : d->Controls())
        if (auto* group = qobject_cast<QGroupBox*>(w); group && group->geometry().contains(figure->geometry()))
            return group;
    return nullptr;
}

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// A field's or check box's own relations: labelled by its label and, for a
// figure, by the group it belongs to, whose caption says whose age it is.
Relations LabelledBy(QWidget* control, QAccessible::Relation match) {
    Relations out;
    if ((match & QAccessible::Label) == 0) return out;
    if (QLabel* label = LabelOf(control)) out.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
    if (auto* edit = qobject_cast<QLineEdit*>(control); edit && edit->isReadOnly() && LabelOf(control)) {
        if (QGroupBox* group = GroupOf(control))
            out.append({QAccessible::queryAccessibleInterface(group), QAccessible::Label});
    }
    return out;
}

// A text static: its text as its name, and what it labels.
class LabelText : public QAccessibleWidget {
public:
    explicit LabelText(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return WithoutAccessKey(static_cast<QLabel*>(widget())->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    Relations relations(QAccessible::Relation match) const override {
        Relations out;
        if ((match & QAccessible::Labelled) == 0) return out;
        if (DialogWindow* dialog = DialogOf(widget())) {
            for (QWidget* w : dialog->Controls())
                if (LabelOf(w) == widget()) out.append({QAccessible::queryAccessibleInterface(w), QAccessible::Labelled});
        }
        return out;
    }
};

// A check box of a dialog: checked or not, toggled by its action, and
// labelled like the fields beside it.
class CheckField : public QAccessibleWidget {
public:
    explicit CheckField(QCheckBox* check) : QAccessibleWidget(check, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return WithoutAccessKey(Check()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Check()->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction()) Check()->click();
        else QAccessibleWidget::doAction(name);
    }
    // The access key, as a reader tells it beside the toggle.
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == toggleAction() || name == pressAction()) return {Check()->shortcut().toString()};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
    Relations relations(QAccessible::Relation match) const override {
        return LabelledBy(widget(), match) + QAccessibleWidget::relations(match & ~QAccessible::Label);
    }

private:
    QCheckBox* Check() const { return static_cast<QCheckBox*>(widget()); }
};

// An edit control of a dialog: its text with cursor and selection, and
// read-only fields (the figures) reported as such, not as editable.
class FieldText : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    FieldText(QLineEdit* edit, QAccessible::Role role) : QAccessibleWidget(edit, role) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface && !Edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    Relations relations(QAccessible::Relation match) const override {
        return LabelledBy(widget(), match) + QAccessibleWidget::relations(match & ~QAccessible::Label);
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
        WholeRun(characterCount(), offset, start, end);
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType b, int* start, int* end) const override {
        return SingleLineAt(Edit()->text(), offset, b, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType b, int* start, int* end) const override {
        return SingleLineBefore(Edit()->text(), offset, b, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType b, int* start, int* end) const override {
        return SingleLineAfter(Edit()->text(), offset, b, start, end);
    }

    // Text written through the accessibility interface takes the route of
    // any other program's text (WM_SETTEXT): the typing filter of a
    // digits-only field does not apply, the reading of the form does.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (Edit()->isReadOnly()) return;
        const QString old = Edit()->text();
        start = std::clamp(start, 0, static_cast<int>(old.size()));
        end = std::clamp(end, start, static_cast<int>(old.size()));
        SetEditText(Edit(), old.left(start) + text + old.mid(end));
        Edit()->setCursorPosition(start + static_cast<int>(text.size()));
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
    void setCurrentValue(const QVariant& value) override {
        if (!Edit()->isReadOnly()) SetEditText(Edit(), QString::number(value.toInt()));
    }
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
// its children, and so are the separators between fields and the lines of
// a captionless frame, which is read as one text.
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
    // What lies at a point (a reader's mouse review): a control, never the
    // announcer spread beneath them all.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QWidget* w : Children()) {
            QAccessibleInterface* c = QAccessible::queryAccessibleInterface(w);
            if (ExactCast<Announcer>(w) == nullptr && c && c->rect().contains(x, y)) return c;
        }
        return nullptr;
    }

private:
    QList<QWidget*> Children() const {
        QList<QWidget*> out;
        for (QWidget* w : static_cast<DialogWindow*>(widget())->Controls())
            if (ExactCast<UpDown>(w) == nullptr && !IsSeparator(w) && TextGroupOf(w) == nullptr) out.append(w);
        if (Announcer* a = AnnouncerOf(widget()); a && a->isVisible()) out.append(a);
        return out;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* d = ExactCast<DialogWindow>(object)) return new DialogAccessible(d);
    if (auto* a = ExactCast<Announcer>(object)) return NewAnnouncerAccessible(a);
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || DialogOf(widget) == nullptr || widget->isWindow()) return nullptr;
    if (auto* group = qobject_cast<QGroupBox*>(object); group && IsTextGroup(group))
        return MakeTextGroupAccessible(group);
    if (auto* label = qobject_cast<QLabel*>(object); label && IsTextLabel(label)) return new LabelText(label);
    if (auto* check = qobject_cast<QCheckBox*>(object)) return new CheckField(check);
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit == nullptr) return nullptr;
    if (UpDownOf(edit)) return new SpinField(edit);
    return new FieldText(edit, QAccessible::EditableText);
}
}  // namespace

void InstallAccessibility() {
    g_nextUpdateHandler = QAccessible::installUpdateHandler(QuietFigures);
    QAccessible::installFactory(Factory);
}

}  // namespace qtws

void ws::SetAccessibleName(Window window, const std::string& name) {
    if (QWidget* w = qtws::ToNative(window)) w->setAccessibleName(qtws::Q(name));
}
