#pragma once

class QLineEdit;

namespace qtws {
// Spin buttons for the number fields, and quiet unfocused figures.
void InstallAccessibility();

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
}  // namespace qtws
