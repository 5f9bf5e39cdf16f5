// Dialog windows from templates: creation, the modal run, destruction and
// the default handling of what the dialog does not take.
#include "QtBackend.h"
#include "QtDialogKeys.h"
#include "QtDialogWindow.h"

using namespace qtws;

// The host gets WM_INITDIALOG with the controls already built. A nonzero result asks for the
// default focus, the first tab stop; zero leaves the host's choice alone. The focus is stored here
// and given in RunModal.
HWND ws::CreateDialogFrom(const DialogTemplate& tmpl, Window owner, DialogHost* host) {
    QWidget* ownerWidget = owner ? ToNative(owner)->window() : nullptr;
    auto* d = new DialogWindow(tmpl, ownerWidget, host);
    const Result defaultFocus = host->WindowProc(WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(ToHandle(d)));
    if (defaultFocus) d->SetInitialFocus(NextTabStop(*d, nullptr, true));
    return ToHandle(d);
}

// A handle that is no dialog gives -1.
int ws::RunModal(Window dialog, bool centre) {
    DialogWindow* d = AsDialog(dialog);
    return d == nullptr ? -1 : d->RunModal(centre);
}

void ws::EndModal(Window dialog, int result) {
    if (DialogWindow* d = AsDialog(dialog)) d->EndModal(result);
}

void ws::DestroyWindow(Window window) {
    if (DialogWindow* d = AsDialog(window)) {
        // The timers stop before WM_DESTROY, and the host gets that message while the window and
        // its controls still exist.
        d->KillTimers();
        d->Host()->WindowProc(WM_DESTROY, 0, 0);
        delete d;
        return;
    }
    delete ToNative(window);
}

ws::Result ws::DefaultProc(Window window, MessageId message, WParam wParam, LParam lParam) {
    DialogWindow* d = AsDialog(window);
    if (d == nullptr) return 0;
    switch (message) {
    case WM_SYSCOMMAND:
        // The low four bits of a system command are reserved for the system's use and must be
        // masked off before comparing: 0xF063 & 0xFFF0 gives 0xF060, SC_CLOSE.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: d->SendCommand(IDCANCEL, ToNative(GetDlgItem(window, IDCANCEL))); break;
        case SC_MINIMIZE: d->showMinimized(); break;
        case SC_RESTORE: d->showNormal(); break;
        case SC_KEYMENU: d->Menu().Show(d->mapToGlobal(QPoint(0, 0))); break;
        case SC_CONTEXTHELP: d->Host()->HelpRequested(); break;  // the help F1 asks for
        default: break;
        }
        return 0;
    case WM_SETICON:
        return reinterpret_cast<LRESULT>(d->SetIcon(wParam, reinterpret_cast<HICON>(lParam)));
    case WM_CLOSE:
        // Closing is a request, handled like Cancel; the window stays until the host ends the run.
        d->SendCommand(IDCANCEL, ToNative(GetDlgItem(window, IDCANCEL)));
        return 0;
    default:
        // Painting, the icon background and the rest: Qt does its own.
        return 0;
    }
}
