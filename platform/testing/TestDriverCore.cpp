// The back-end-neutral half of the test driver: the scripting and the
// counting, and the public calls that need nothing but them.
#include "TestDriverCore.h"

#include "Types.h"
#include "WindowSystem.h"

namespace testdriver {

DriverCore& Core() {
    static DriverCore core;
    return core;
}

void DriverCore::Begin(bool realTimers) {
    m_realTimers = realTimers;
    m_steps.clear();
    m_unexpected.clear();
    m_textWrites.clear();
    m_announcements.clear();
    TheBackEnd().Attach();
}

void DriverCore::ModalReady(ws::Window window) {
    if (m_steps.empty()) {
        // Nobody expected this window: note it and close it, so a test
        // fails instead of hanging.
        const MessageBoxInfo box = ReadMessageBox(window);
        m_unexpected.push_back(Title(window) + ": " + (box.isMessageBox ? box.text : std::string()));
        if (box.isMessageBox) {
            TheBackEnd().DismissMessageBox(window);
        } else {
            ws::EndModal(window, IDCANCEL);
        }
        return;
    }
    auto step = std::move(m_steps.front());
    m_steps.pop_front();
    if (!TheBackEnd().Activate(window)) return;
    step(window);
}

int DriverCore::TextWrites(ws::Window control) const {
    const auto it = m_textWrites.find(control);
    return it == m_textWrites.end() ? 0 : it->second;
}

void Begin(bool realTimers) { Core().Begin(realTimers); }
std::vector<std::string> Unexpected() { return Core().Unexpected(); }
void WhenModal(std::function<void(ws::Window)> step) { Core().WhenModal(std::move(step)); }
int TextWrites(ws::Window control) { return Core().TextWrites(control); }
void ResetTextWrites() { Core().ResetTextWrites(); }
std::vector<std::string> Announcements() { return Core().Announcements(); }
ws::Rect ClientSize(ws::Window dialog) { return ws::GetClientRect(dialog); }

}  // namespace testdriver
