#include "QtEditText.h"

#include <QAccessible>
#include <QLineEdit>

#include <algorithm>

namespace qtws {

namespace {
QLineEdit* g_rewriting = nullptr;  // the field whose text is being replaced
}  // namespace

void SetEditText(QLineEdit* edit, const QString& text) {
    const bool wholeSelected = edit->hasSelectedText() && edit->selectedText() == edit->text();
    const int cursor = edit->cursorPosition();
    const FieldRewrite oneNotice(edit);
    edit->setText(text);
    if (wholeSelected) edit->selectAll();
    else edit->setCursorPosition(edit->hasFocus() ? std::min(cursor, static_cast<int>(text.size())) : 0);
}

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

const QLineEdit* BeingRewritten() { return g_rewriting; }

}  // namespace qtws
