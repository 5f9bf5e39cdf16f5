/*
 * Keeps one process-wide observer pointer, null until set and never deleted here; replacing it
 * frees nothing.
 */
#include "TestObserver.h"

namespace ws {

namespace {
TestObserver* g_observer = nullptr;
}

TestObserver* Observer() { return g_observer; }
void SetObserver(TestObserver* observer) { g_observer = observer; }
bool TimersTick() { return g_observer == nullptr || g_observer->RealTimers(); }

}  // namespace ws
