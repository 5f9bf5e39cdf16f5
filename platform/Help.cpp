#include "Help.h"

#include "HelpPage.h"
#include "WindowSystem.h"

namespace {

HelpEngine& Engine() {
    static HelpEngine engine;
    return engine;
}

const HelpRequest* g_pending = nullptr;

}  // namespace

bool OpenHelp(HWND owner, const std::string& file, UINT command, DWORD context) {
    if (Engine()) return Engine()(owner, file, command, context);
    // WinHelp is gone from current systems: the HTML page takes its place,
    // whatever the command.
    const std::string page = FindHelpPage(file, ws::FileExists);
    if (!ws::FileExists(page)) return false;  // the caller says it could not launch
    return ws::OpenHelpPage(owner, page, HelpContextAnchor(context));
}

void SetHelpEngine(HelpEngine engine) { Engine() = std::move(engine); }

HelpRequest::HelpRequest(DWORD context, HWND window) : m_context(context), m_window(window), m_outer(g_pending) {
    g_pending = this;
}

HelpRequest::~HelpRequest() { g_pending = m_outer; }

const HelpRequest* HelpRequest::Pending() { return g_pending; }
