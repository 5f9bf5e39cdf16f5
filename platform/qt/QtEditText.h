// A field's text written for the program, by the framework, an up-down or
// a screen reader: one room beneath them all.
#pragma once

class QLineEdit;
class QString;

namespace qtws {

// A new text keeps what the user did in the field: a field wholly selected
// stays wholly selected (so Ctrl+C copies the figure of the moment), and
// the cursor of a field with the focus stays where it was. Elsewhere the
// text shows its beginning. A screen reader is told of it once (FieldRewrite).
void SetEditText(QLineEdit* edit, const QString& text);

// While a field's text is being replaced, the caret moves the toolkit
// reports on the way (to the end with the new text, then back) are held
// back; the change is told as one text notice, and one caret notice only
// when the caret ended up elsewhere.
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
};
// The field whose text is being replaced now, or nullptr.
const QLineEdit* BeingRewritten();

}  // namespace qtws
