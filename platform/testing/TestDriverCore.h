// The test driver's policy, the same on every window system: the queue of
// scripted steps, what becomes of a modal window nobody scripted, and the
// count of text writes. Each back end supplies the few things only its
// window system can do (its DriverBackEnd) and tells the core what its
// observer sees: a modal window ready for its step, a text write.
// Standard C++ and the seam's neutral types only.
#pragma once

#include "TestDriver.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testdriver {

// The back end's half of the driver: what the core asks of the window system.
class DriverBackEnd {
public:
    virtual ~DriverBackEnd() = default;
    // Starts watching the back end (installs its observer) with fresh state.
    virtual void Attach() = 0;
    // Lets the window system make the window the active one, so that input
    // reaches it; false when the window went away meanwhile.
    virtual bool Activate(ws::Window window) = 0;
    // Ends a message box as its OK button does.
    virtual void DismissMessageBox(ws::Window box) = 0;
};
// The back end's half, defined beside it.
DriverBackEnd& TheBackEnd();

class DriverCore {
public:
    void Begin(bool realTimers);
    bool RealTimers() const { return m_realTimers; }
    void WhenModal(std::function<void(ws::Window)> step) { m_steps.push_back(std::move(step)); }
    const std::vector<std::string>& Unexpected() const { return m_unexpected; }

    // A modal window (dialog or message box) is on screen and waits: the
    // next scripted step runs in it, or, with none left, it is noted and
    // closed.
    void ModalReady(ws::Window window);

    void TextWritten(ws::Window control) { ++m_textWrites[control]; }
    int TextWrites(ws::Window control) const;
    void ResetTextWrites() { m_textWrites.clear(); }
    void Announced(const std::string& text) { m_announcements.push_back(text); }
    const std::vector<std::string>& Announcements() const { return m_announcements; }

private:
    bool m_realTimers = false;
    std::deque<std::function<void(ws::Window)>> m_steps;
    std::vector<std::string> m_unexpected;  // "title: text" of each unscripted modal window
    std::map<ws::Window, int> m_textWrites;
    std::vector<std::string> m_announcements;
};
DriverCore& Core();

}  // namespace testdriver
