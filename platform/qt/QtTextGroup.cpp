/*
 * Lets a captionless frame around text labels be read as a single text. Inside gathers the
 * dialog's controls lying within a frame, IsTextGroup accepts the frame when each of them is a
 * text label, and TextGroupOf goes the other way, from a label to its frame. TextGroupAccessible
 * joins the labels' texts into its name when asked, so it keeps no copy that could go stale.
 */
#include "QtTextGroup.h"

#include "QtBackend.h"
#include "QtDialogWindow.h"
#include "QtTextReading.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace qtws {

namespace {

// A label showing a pixmap, or one with no text, does not count, so one such control inside a
// frame makes IsTextGroup refuse it.
bool IsText(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    return label != nullptr && label->pixmap().isNull() && !label->text().isEmpty();
}

// The controls inside `group`, in template order.
QList<QWidget*> Inside(const QGroupBox* group) {
    QList<QWidget*> out;
    // DialogOf takes a non-const widget, hence the cast; a frame without a dialog yields an empty
    // list, which IsTextGroup treats as no group.
    DialogWindow* d = DialogOf(const_cast<QGroupBox*>(group));
    if (d == nullptr) return out;
    for (QWidget* w : d->Controls())
        if (w != group && group->geometry().contains(w->geometry())) out.append(w);
    return out;
}

class TextGroupAccessible : public QAccessibleWidget {
public:
    explicit TextGroupAccessible(QGroupBox* group) : QAccessibleWidget(group, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        QStringList lines;
        for (QWidget* w : Inside(static_cast<QGroupBox*>(widget()))) {
            // The cast is unchecked: it holds for a group that IsTextGroup accepts, where every
            // control inside is a QLabel.
            const QString text = static_cast<QLabel*>(w)->text();
            const ControlRecord* r = Record(w);
            // With SS_NOPREFIX an '&' is ordinary text and must stay.
            lines.append(r && Has(r->style, SS_NOPREFIX) ? text : WithoutAccessKey(text));
        }
        return lines.join(u'\n');
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    // No children are reported, so the labels are not reached a second time below the joined text.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

}  // namespace

bool IsTextGroup(const QGroupBox* group) {
    if (group == nullptr || !group->title().isEmpty()) return false;
    const QList<QWidget*> inside = Inside(group);
    // all_of is true for an empty list, so an empty frame has to be ruled out first.
    return !inside.isEmpty() && std::all_of(inside.begin(), inside.end(), IsText);
}

QGroupBox* TextGroupOf(const QWidget* w) {
    if (!IsText(w)) return nullptr;
    DialogWindow* d = DialogOf(const_cast<QWidget*>(w));
    if (d == nullptr) return nullptr;
    for (QWidget* c : d->Controls())
        if (auto* group = qobject_cast<QGroupBox*>(c); group && group->geometry().contains(w->geometry()) && IsTextGroup(group))
            return group;
    return nullptr;
}

QAccessibleInterface* MakeTextGroupAccessible(QGroupBox* group) { return new TextGroupAccessible(group); }

}  // namespace qtws
