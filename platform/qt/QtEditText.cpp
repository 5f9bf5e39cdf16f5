/*
 * Replaces a field's text while keeping the user's selection and caret, and tells a screen reader
 * only of what ended up different. Two file-wide pointers name the field being rewritten and the
 * field taking the focus; scope objects set them and put the former value back, so nested scopes
 * work.
 */
#include "QtEditText.h"

#include <QAccessible>
#include <QLineEdit>

#include <algorithm>

namespace qtws {

namespace {
QLineEdit* g_rewriting = nullptr;  // the field whose text is being replaced
QLineEdit* g_arriving = nullptr;   // the field taking the focus
}  // namespace

void SetEditText(QLineEdit* edit, const QString& text) {
    // Selection and caret are read first, because setText clears the one and moves the other to
    // the end.
    const bool wholeSelected = edit->hasSelectedText() && edit->selectedText() == edit->text();
    const int cursor = edit->cursorPosition();
    // Its destructor runs after the caret is restored below, so it compares final positions.
    const FieldRewrite oneNotice(edit);
    edit->setText(text);
    if (wholeSelected) edit->selectAll();
    else edit->setCursorPosition(edit->hasFocus() ? std::min(cursor, static_cast<int>(text.size())) : 0);
}

FieldRewrite::FieldRewrite(QLineEdit* edit)
    : m_edit(edit), m_outer(g_rewriting), m_cursor(edit->cursorPosition()), m_selectionStart(edit->selectionStart()),
      m_selectionLength(static_cast<int>(edit->selectedText().size())) {
    g_rewriting = edit;
}

FieldRewrite::~FieldRewrite() {
    // The mark is lifted before the notices go out, so they do not count as part of the rewrite.
    g_rewriting = m_outer;
    if (!QAccessible::isActive()) return;
    const int start = m_edit->selectionStart();
    const int length = static_cast<int>(m_edit->selectedText().size());
    if (start != m_selectionStart || length != m_selectionLength) {
        QAccessibleTextSelectionEvent selected(m_edit, start, start + length);
        QAccessible::updateAccessibility(&selected);
    }
    if (m_edit->cursorPosition() != m_cursor) {
        QAccessibleTextCursorEvent moved(m_edit, m_edit->cursorPosition());
        QAccessible::updateAccessibility(&moved);
    }
}

const QLineEdit* BeingRewritten() { return g_rewriting; }

FieldArrival::FieldArrival(QLineEdit* edit) : m_outer(g_arriving) { g_arriving = edit; }

FieldArrival::~FieldArrival() { g_arriving = m_outer; }

const QLineEdit* Arriving() { return g_arriving; }

// Strips the common start, then the common end: "12:34" to "12:44" gives offset 3, removed "3",
// inserted "4".
ChangedStretch ChangedStretchOf(const QString& before, const QString& after) {
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    qsizetype tail = 0;
    // The tail stops where the head ended, so no character counts twice: "11" to "111" gives
    // offset 2 and inserted "1".
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {static_cast<int>(head), before.mid(head, before.size() - head - tail),
            after.mid(head, after.size() - head - tail)};
}

}  // namespace qtws
