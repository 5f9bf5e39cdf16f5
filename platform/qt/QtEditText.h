// A field's text written for the program, by the framework, an up-down or
// a screen reader: one room beneath them all.
#pragma once

#include <QString>

class QLineEdit;

namespace qtws {

// A new text keeps what the user did in the field: a field wholly selected
// stays wholly selected (so Ctrl+C copies the figure of the moment), and
// the cursor of a field with the focus stays where it was. Elsewhere the
// text shows its beginning. A screen reader is told of it once (FieldRewrite).
void SetEditText(QLineEdit* edit, const QString& text);

// While a field's text is being replaced, the caret moves the toolkit
// reports on the way (to the end with the new text, then back) are held
// back; the change is told as one text notice of the stretch that changed,
// and one selection or caret notice only when the selection or the caret
// ended up elsewhere.
class FieldRewrite {
public:
    explicit FieldRewrite(QLineEdit* edit);
    ~FieldRewrite();
    FieldRewrite(const FieldRewrite&) = delete;
    FieldRewrite& operator=(const FieldRewrite&) = delete;

private:
    QLineEdit* m_edit;
    QLineEdit* m_outer;
    int m_cursor;
    int m_selectionStart;
    int m_selectionLength;
};
// The field whose text is being replaced now, or nullptr.
const QLineEdit* BeingRewritten();

// While a field takes the focus, its caret and selection notices are held
// back: the focus notice that follows carries them.
class FieldArrival {
public:
    explicit FieldArrival(QLineEdit* edit);
    ~FieldArrival();
    FieldArrival(const FieldArrival&) = delete;
    FieldArrival& operator=(const FieldArrival&) = delete;

private:
    QLineEdit* m_outer;
};
// The field taking the focus now, or nullptr.
const QLineEdit* Arriving();

// A rewrite told as the stretch that changed, not as the whole text gone
// and come back: a reader that held the old text selected would report
// the selection deleted, and speak the new text as selected, at every tick.
// Both texts empty: nothing changed.
struct ChangedStretch {
    int offset = 0;  // where the change starts, from where the rewrite starts
    QString removed;
    QString inserted;
};
ChangedStretch ChangedStretchOf(const QString& before, const QString& after);

}  // namespace qtws
