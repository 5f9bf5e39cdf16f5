// Timers: the window system's, or none while a test steps them.
#include "Win32Backend.h"

using namespace w32;

bool ws::SetTimer(Window window, std::uintptr_t id, std::uint32_t milliseconds) {
    DialogState* d = StateOf(ToNative(window));
    const bool real = ws::TimersTick();
    if (real && ::SetTimer(ToNative(window), id, milliseconds, nullptr) == 0) return false;
    // Notes whether a system timer stands behind the id, which KillTimer needs later. A system
    // timer that failed to start leaves no entry.
    if (d != nullptr) d->timers[id] = real;
    return true;
}

bool ws::KillTimer(Window window, std::uintptr_t id) {
    DialogState* d = StateOf(ToNative(window));
    if (d == nullptr) return ::KillTimer(ToNative(window), id) != FALSE;
    const auto it = d->timers.find(id);
    if (it == d->timers.end()) return false;
    // A timer that was only noted has nothing to stop in the system; dropping its entry ends it.
    if (it->second) ::KillTimer(ToNative(window), id);
    d->timers.erase(it);
    return true;
}
