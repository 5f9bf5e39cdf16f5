#include "QtDialogKeys.h"

#include "QtBackend.h"
#include "QtDialogWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace qtws {

QWidget* NextTabStop(const DialogWindow& dialog, QWidget* from, bool forward) {
    const std::vector<QWidget*>& controls = dialog.Controls();
    const int n = static_cast<int>(controls.size());
    if (n == 0) return nullptr;
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (controls[static_cast<std::size_t>(i)] == from) at = i;
    }
    for (int step = 1; step <= n; ++step) {
        int i = forward ? at + step : (at < 0 ? n : at) - step;
        i = ((i % n) + n) % n;
        QWidget* w = controls[static_cast<std::size_t>(i)];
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
    const Qt::KeyboardModifiers held = HeldModifiers();
    switch (msg->wParam) {
    case VK_TAB: {
        if (held & Qt::ControlModifier) return false;
        QWidget* next = NextTabStop(*d, QApplication::focusWidget(), !(held & Qt::ShiftModifier));
        if (next) {
            next->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(next)) edit->selectAll();
        }
        return true;
    }
    case VK_RETURN: {
        QWidget* focus = QApplication::focusWidget();
        const ControlRecord* r = Record(focus);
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
