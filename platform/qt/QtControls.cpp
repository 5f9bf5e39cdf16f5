// Controls: finding them, their texts, their control messages, the focus.
#include "QtBackend.h"
#include "QtDialogWindow.h"
#include "QtEditText.h"
#include "QtUpDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

using namespace qtws;

// Gives null both for a handle that is not a dialog window and for an id the dialog does not hold.
HWND ws::GetDlgItem(Window dialog, int id) {
    DialogWindow* d = AsDialog(dialog);
    return d ? ToHandle(d->ControlById(id)) : nullptr;
}

// 0 stands for a null handle and also for a widget without a control record, such as the dialog
// itself.
int ws::GetDlgCtrlID(Window control) {
    const ControlRecord* r = Record(ToNative(control));
    return r ? r->id : 0;
}

// Tries each kind of widget in turn and ends at the window title; a message box yields its
// message, not its caption.
std::string ws::GetText(Window window) {
    QWidget* w = ToNative(window);
    if (w == nullptr) return {};
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return S(edit->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return S(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) return S(group->title());
    if (auto* label = qobject_cast<QLabel*>(w)) return S(label->text());
    if (auto* box = qobject_cast<QMessageBox*>(w)) return S(box->text());
    return S(w->windowTitle());
}

void ws::SetText(Window window, const std::string& text) {
    QWidget* w = ToNative(window);
    if (w == nullptr) return;
    const QString t = Q(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        SetEditText(edit, t);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(t);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(t);
        // Read-only fields over the group keep a picture of what lies beneath them; left alone, it
        // could go on showing the old title.
        ForgetBackdrops(group);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(t);
    } else {
        w->setWindowTitle(t);
    }
}

// A dialog passes every message to its host; controls act on the few handled here and answer 0 to
// the rest.
ws::Result ws::Send(Window window, MessageId message, WParam wParam, LParam lParam) {
    QWidget* w = ToNative(window);
    if (w == nullptr) return 0;
    if (DialogWindow* d = AsDialog(window)) return d->Host()->WindowProc(message, wParam, lParam);
    if (auto* upDown = ExactCast<UpDown>(w)) {
        // The framework sends an up-down its range only (CSpinButtonCtrl);
        // its position lives in the buddy field.
        if (message == UDM_SETRANGE) upDown->SetRange(lParam);
        return 0;
    }
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        if (message == BM_GETCHECK) {
            const Qt::CheckState s = check->checkState();
            return s == Qt::Checked ? BST_CHECKED : s == Qt::PartiallyChecked ? 2 : BST_UNCHECKED;
        }
        if (message == BM_SETCHECK) {
            // Turns the third state off again for 0 or 1; otherwise a box once set to 2 would keep
            // offering it on user clicks. Setting the state here does not emit clicked, so no
            // command goes to the host.
            check->setTristate(wParam == 2);
            check->setCheckState(wParam == BST_CHECKED ? Qt::Checked : wParam == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        }
        return 0;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (message == EM_SETSEL) {
            // The start arrives in an unsigned parameter, so it passes through a signed type for
            // the -1 test below.
            const int from = static_cast<int>(static_cast<std::intptr_t>(wParam));
            const int to = static_cast<int>(lParam);
            // 0 and -1 select everything, a start of -1 selects nothing, and 2 and 5 select three
            // characters from position 2.
            if (from == 0 && to == -1) edit->selectAll();
            else if (from == -1) edit->deselect();
            else edit->setSelection(from, to - from);
        }
        return 0;
    }
    return 0;
}

void ws::SetFocus(Window window) {
    QWidget* w = ToNative(window);
    if (w == nullptr) return;
    // Focusing a control of an inactive window activates that window.
    if (!w->isActiveWindow()) w->activateWindow();
    // With this reason a line edit keeps its selection, whereas a Tab reason would select all its
    // text.
    w->setFocus(Qt::OtherFocusReason);
}

bool ws::IsIconic(Window window) { return ToNative(window) && ToNative(window)->isMinimized(); }

ws::Rect ws::GetClientRect(Window window) {
    QWidget* w = ToNative(window);
    // Right and bottom equal width and height, without the window frame; a null handle gives an
    // empty rectangle.
    return w ? RECT{0, 0, w->width(), w->height()} : RECT{};
}

// The active modal widget of the whole application wins, whoever owns it; the argument only comes
// back when there is none.
HWND ws::GetLastActivePopup(Window window) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? ToHandle(modal) : window;
}
