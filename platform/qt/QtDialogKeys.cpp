/*
 * Answers the dialog's keys at two points. HandleDialogKeys takes Tab, Enter and Escape from a key
 * message; HandleKeyLeftAlone gets a key press after the host's pre-translation declined it, and
 * its result decides whether Qt still delivers the event to the widget. Commands and close
 * requests go to the dialog's host, so nothing is closed here. Tab and the first focus of a new
 * dialog share the search in NextTabStop.
 */
#include "QtDialogKeys.h"

#include "QtBackend.h"
#include "QtDialogWindow.h"
#include "QtUpDown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcutEvent>

namespace qtws {

namespace {
// A key press that would put a character into a field.
bool TypesCharacter(const QKeyEvent& key) { return !key.text().isEmpty() && key.text().at(0).isPrint(); }

// The clipboard and undo keys, which a field takes with Ctrl held.
bool IsEditingKey(const QKeyEvent& key) {
    // QKeyEvent::matches follows the platform's key bindings, so a platform with several keys for
    // Copy or Paste has each of them accepted.
    for (QKeySequence::StandardKey k : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                        QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo}) {
        if (key.matches(k)) return true;
    }
    return false;
}
}  // namespace

bool PressAccessKey(QWidget* target, const QShortcutEvent& event) {
    auto* button = qobject_cast<QAbstractButton*>(target);
    // A widget that is no button, has no control record or is disabled is declined, and the event
    // filter goes on with the shortcut.
    if (button == nullptr || Record(button) == nullptr || !button->isEnabled()) return false;
    button->setFocus(Qt::ShortcutFocusReason);
    // Qt marks the event ambiguous when several widgets share the key. The focus then moves
    // without a press, so the user can still choose.
    if (!event.isAmbiguous()) button->click();
    return true;
}

bool HandleKeyLeftAlone(DialogWindow& dialog, QWidget* target, const QKeyEvent& key, const MSG& msg) {
    const bool alt = key.modifiers() & Qt::AltModifier;
    if (alt && key.key() == Qt::Key_Space) {
        dialog.Menu().Show(dialog.mapToGlobal(QPoint(0, 0)));
        return true;
    }
    if (msg.wParam == VK_F10 && (key.modifiers() & Qt::ShiftModifier)) {
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
        dialog.Menu().ShowContext(at->mapToGlobal(at->rect().center()), at);
        return true;
    }
    if (alt && key.key() == Qt::Key_F4) {
        // The host decides what closing means; passed on to DefaultProc, this becomes an IDCANCEL
        // command.
        dialog.Host()->WindowProc(WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    auto* edit = qobject_cast<QLineEdit*>(target);
    if (edit == nullptr) return false;
    // The up-down that took this field as buddy answers the arrows.
    auto* upDown = static_cast<UpDown*>(Record(edit) ? Record(edit)->upDown : nullptr);
    if (upDown && Has(Record(upDown)->style, UDS_ARROWKEYS) && (msg.wParam == VK_UP || msg.wParam == VK_DOWN)) {
        upDown->Step(msg.wParam == VK_UP ? 1 : -1);
        return true;
    }
    // Arrows, Backspace and other keys without printable text leave here, so the text is known to
    // be non-empty where its first character is read below.
    if (edit->isReadOnly() || !TypesCharacter(key)) return false;
    // Keys held with Alt or Ctrl are commands, never text: only the
    // clipboard and undo keys reach the field.
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !IsEditingKey(key)) {
        if (key.modifiers() & Qt::AltModifier) QApplication::beep();  // an access key nobody has
        return true;
    }
    // ES_NUMBER: typed characters other than digits are refused; pasting is
    // not typing and gets through.
    const ControlRecord* r = Record(edit);
    const QChar ch = key.text().at(0);
    // Comparing with '0' to '9' refuses the digits of other scripts too: '7' passes, while '-' and
    // '.' beep.
    if (r && Has(r->style, ES_NUMBER) && !(key.modifiers() & Qt::ControlModifier) &&
        !(ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))) {
        QApplication::beep();
        return true;
    }
    return false;
}

QWidget* NextTabStop(const DialogWindow& dialog, QWidget* from, bool forward) {
    const std::vector<QWidget*>& controls = dialog.Controls();
    const int n = static_cast<int>(controls.size());
    if (n == 0) return nullptr;
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (controls[static_cast<std::size_t>(i)] == from) at = i;
    }
    // Running to n inclusive tries `from` itself last, so a sole tab stop is returned to itself.
    for (int step = 1; step <= n; ++step) {
        // A `from` outside the list leaves at = -1: forward then starts at index 0, backward at n
        // - 1. The double modulo keeps negatives in range: with five controls, stepping back from
        // index 0 gives -1, and (-1 + 5) % 5 = 4.
        int i = forward ? at + step : (at < 0 ? n : at) - step;
        i = ((i % n) + n) % n;
        QWidget* w = controls[static_cast<std::size_t>(i)];
        // isVisibleTo asks whether the control would show if the dialog did, so the search also
        // works before the dialog is shown.
        if (Has(Record(w)->style, WS_TABSTOP) && w->isVisibleTo(const_cast<DialogWindow*>(&dialog)) && w->isEnabled()) return w;
    }
    return nullptr;
}

}  // namespace qtws

using namespace qtws;

bool ws::HandleDialogKeys(Window dialog, Message* msg) {
    DialogWindow* d = AsDialog(dialog);
    if (d == nullptr || msg == nullptr || msg->message != WM_KEYDOWN) return false;
    QWidget* target = ToNative(msg->hwnd);
    if (target != d && DialogOf(target) != d) return false;
    const std::uint32_t held = msg->held;
    switch (msg->wParam) {
    case VK_TAB: {
        if (held & ws::kControlHeld) return false;
        QWidget* next = NextTabStop(*d, QApplication::focusWidget(), !(held & ws::kShiftHeld));
        if (next) {
            next->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(next)) edit->selectAll();
        }
        // Tab is taken even when there is no tab stop to go to, which keeps Qt's own focus chain
        // out.
        return true;
    }
    case VK_RETURN: {
        QWidget* focus = QApplication::focusWidget();
        const ControlRecord* r = Record(focus);
        // A focused push button sends its own id. From anywhere else Enter sends the default
        // button's id, with no control attached.
        const bool pushButton = qobject_cast<QPushButton*>(focus) != nullptr && r != nullptr;
        d->SendCommand(pushButton ? r->id : d->DefaultButtonId(), pushButton ? focus : nullptr);
        return true;
    }
    case VK_ESCAPE:
        d->SendCommand(IDCANCEL, ToNative(GetDlgItem(dialog, IDCANCEL)));
        return true;
    default:
        return false;
    }
}
