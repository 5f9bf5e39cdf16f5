#include "Help.h"

#include "AppServices.h"
#include "HelpPage.h"
#include "WindowSystem.h"

#include <optional>

namespace {

HelpEngine& Engine() {
    static HelpEngine engine;
    return engine;
}

}  // namespace

bool OpenHelp(HWND owner, const std::string& file, UINT command, DWORD data) {
    if (Engine()) return Engine()(owner, file, command, data);
    const std::optional<std::string> page = FindHelpPage(file, ws::FileExists);
    if (!page) return false;  // the caller says it could not launch
    const std::string anchor = command == HELP_CONTEXT ? HelpContextAnchor(data) : std::string();
    // A viewer of the program's own is named after the program where the
    // page names itself nothing.
    return ws::OpenHelpPage(owner, *page, anchor, ApplicationTitle() + " Help");
}

void SetHelpEngine(HelpEngine engine) { Engine() = std::move(engine); }
