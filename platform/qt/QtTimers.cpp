// Timers: Qt timers on the dialog, delivered as WM_TIMER.
#include "QtBackend.h"

using namespace qtws;

bool ws::SetTimer(Window window, std::uintptr_t id, std::uint32_t milliseconds) {
    DialogWindow* d = AsDialog(window);
    if (d == nullptr) return false;
    KillTimer(window, id);
    const TestObserver* o = Observer();
    d->timers[id] = o == nullptr || o->RealTimers() ? d->startTimer(static_cast<int>(milliseconds)) : 0;
    return true;
}

bool ws::KillTimer(Window window, std::uintptr_t id) {
    DialogWindow* d = AsDialog(window);
    if (d == nullptr) return false;
    const auto it = d->timers.find(id);
    if (it == d->timers.end()) return false;
    if (it->second != 0) d->killTimer(it->second);
    d->timers.erase(it);
    return true;
}
