// Help requests: F1 in a dialog, or Help in its window menu, asks for the
// help at that dialog's context. The Help command carries the request
// through the main window's and the application's maps to CWinApp::OnHelp,
// which asks the help engine for it.
#pragma once

#include "MessageMap.h"
#include "Types.h"

#include <functional>
#include <string>

// What a dialog asks for: its help context, and itself (the viewer's owner).
struct HelpRequest {
    DWORD context;
    HWND window;
};

// The help engine's call: the help file `file` (the program's path with
// ".HLP") for `command` (HELP_CONTEXT: at the help context `data`). WinHelp
// is gone from current systems; the program's own engine opens the HTML
// page that takes the help file's place (HelpPage.h), at the context's
// anchor, or at its top for any other command. False when there is no
// page or the viewer cannot start.
bool OpenHelp(HWND owner, const std::string& file, UINT command, DWORD data);

// Tests replace the engine; an empty function restores the program's own.
using HelpEngine = std::function<bool(HWND owner, const std::string& file, UINT command, DWORD data)>;
void SetHelpEngine(HelpEngine engine);

// The Help command with the request it carries, in an application's map:
// void Handler(const HelpRequest&)
template <auto Pmf>
constexpr MessageMapEntry MapHelpCommand() {
    return MapRequest<ID_HELP, HelpRequest, Pmf>();
}
