// What a test driver watches and steers, one interface for the framework
// and both back ends: each reports an event where it happens, once (the
// framework the text writes and the tool tip it makes, a back end what
// only its window system knows), and the one rule below says whether
// timers tick by themselves. The program installs no observer; every
// report is then nothing. The seam's neutral types only.
#pragma once

#include "WindowSystemTypes.h"

#include <string>

namespace ws {

class TestObserver {
public:
    virtual ~TestObserver() = default;
    // The framework's.
    virtual void TextWritten(Window control) = 0;    // the program set a control's text
    virtual void ToolTipCreated(Window tip) = 0;
    // Both back ends': a dialog's (on Qt also a message box's) modal loop
    // starts now; Windows runs a message box's loop itself and says so
    // beforehand (MessageBoxComing).
    virtual void ModalShown(Window window) = 0;
    // Qt's: an accessibility notice about `control` went to the screen
    // reader; an announcement went to the accessibility layer (on Windows
    // the driver hears it as a reader would, from the system).
    virtual void NoticePassedOn(Window) {}
    virtual void Announced(const std::string&) {}
    // Win32's: a message box opens next; a menu is on screen and waits; a
    // name for screen readers was handed to oleacc, which took it or not
    // (Wine 8's does not implement the call).
    virtual void MessageBoxComing() {}
    virtual void MenuIdle(Window, Window) {}
    virtual void AccessibleNameGiven(Window, const std::string&, bool) {}
    virtual bool RealTimers() const = 0;             // false: ticks come only from the driver
};

TestObserver* Observer();
void SetObserver(TestObserver* observer);
// Whether a timer set now ticks by itself: always, unless a test steps it.
bool TimersTick();

}  // namespace ws
