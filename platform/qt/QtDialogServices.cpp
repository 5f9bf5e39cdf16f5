// Dialog windows from templates: creation, the modal run, the dialog keys
// and the default handling of what the dialog does not take.
#include "QtBackend.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace qtws;

HWND ws::CreateDialogFrom(const DialogTemplate& tmpl, Window owner, DialogHost* host) {
    QWidget* ownerWidget = owner ? W(owner)->window() : nullptr;
    auto* d = new DialogWindow(tmpl, ownerWidget, host);
    const Result defaultFocus = host->WindowProc(WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(H(d)));
    if (defaultFocus) d->initialFocus = d->NextTabStop(nullptr, true);
    return H(d);
}

int ws::RunModal(Window dialog) {
    DialogWindow* d = AsDialog(dialog);
    if (d == nullptr) return -1;
    if (d->ended) return d->result;
    d->Centre();
    // The owner takes no input while this runs. A dialog without owner has
    // nothing to block and carries no modal hint for the window manager;
    // windows of their own, such as the help window, stay usable.
    d->setWindowModality(d->owner ? Qt::WindowModal : Qt::NonModal);
    if (d->initialFocus) d->initialFocus->setFocus(Qt::TabFocusReason);
    d->show();
    d->WatchFirstFrame();
    d->raise();
    d->activateWindow();
    if (auto* edit = qobject_cast<QLineEdit*>(d->initialFocus.data())) edit->selectAll();
    if (TestObserver* o = Observer()) o->ModalShown(d);
    QEventLoop loop;
    d->loop = &loop;
    if (!d->ended) loop.exec(QEventLoop::DialogExec);
    d->loop = nullptr;
    d->hide();
    if (d->owner && d->owner->isVisible()) d->owner->activateWindow();
    return d->result;
}

void ws::EndModal(Window dialog, int result) {
    DialogWindow* d = AsDialog(dialog);
    if (d == nullptr || d->ended) return;
    d->ended = true;
    d->result = result;
    if (d->loop) d->loop->quit();
}

void ws::DestroyWindow(Window window) {
    if (DialogWindow* d = AsDialog(window)) {
        for (const auto& [id, qtId] : d->timers) {
            if (qtId != 0) d->killTimer(qtId);
        }
        d->timers.clear();
        d->host->WindowProc(WM_DESTROY, 0, 0);
        delete d;
        return;
    }
    delete W(window);
}

bool ws::HandleDialogKeys(Window dialog, Message* msg) {
    DialogWindow* d = AsDialog(dialog);
    if (d == nullptr || msg == nullptr || msg->message != WM_KEYDOWN) return false;
    QWidget* target = W(msg->hwnd);
    if (target != d && DialogOf(target) != d) return false;
    const Qt::KeyboardModifiers held = HeldModifiers();
    switch (msg->wParam) {
    case VK_TAB: {
        if (held & Qt::ControlModifier) return false;
        QWidget* next = d->NextTabStop(QApplication::focusWidget(), !(held & Qt::ShiftModifier));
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
        d->SendCommand(IDCANCEL, W(GetDlgItem(dialog, IDCANCEL)));
        return true;
    default:
        return false;
    }
}

ws::Result ws::DefaultProc(Window window, MessageId message, WParam wParam, LParam lParam) {
    DialogWindow* d = AsDialog(window);
    if (d == nullptr) return 0;
    switch (message) {
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: d->SendCommand(IDCANCEL, W(GetDlgItem(window, IDCANCEL))); break;
        case SC_MINIMIZE: d->showMinimized(); break;
        case SC_RESTORE: d->showNormal(); break;
        case SC_KEYMENU: d->ShowSystemMenu(d->mapToGlobal(QPoint(0, 0))); break;
        default: break;
        }
        return 0;
    case WM_SETICON: {
        HICON old = wParam == ICON_BIG ? d->bigIcon : d->smallIcon;
        (wParam == ICON_BIG ? d->bigIcon : d->smallIcon) = reinterpret_cast<HICON>(lParam);
        if (d->firstFrameShown) d->ApplyIcons();
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_CLOSE:
        d->SendCommand(IDCANCEL, W(GetDlgItem(window, IDCANCEL)));
        return 0;
    default:
        // Painting, the icon background and the rest: Qt does its own.
        return 0;
    }
}
