// Timers: Qt timers on the dialog, delivered as WM_TIMER.
#include "QtBackend.h"
#include "QtDialogWindow.h"

using namespace qtws;

bool ws::SetTimer(Window window, std::uintptr_t id, std::uint32_t milliseconds) {
    DialogWindow* d = AsDialog(window);
    if (d == nullptr) return false;
    d->SetTimer(id, milliseconds);
    return true;
}

bool ws::KillTimer(Window window, std::uintptr_t id) {
    DialogWindow* d = AsDialog(window);
    return d != nullptr && d->KillTimer(id);
}
