// Help requests: F1 in a dialog asks for the help at that dialog's context;
// the Help command carries the request through the main window's and the
// application's maps to CWinApp::OnHelp, which opens the page.
#pragma once

#include "Types.h"

#include <functional>
#include <string>

// Opens the help file `file` (the program's path with ".HLP") at `context`:
// the help page found by the page rules, opened by the window system; false
// when the page is missing or the viewer cannot start.
bool OpenHelp(HWND owner, const std::string& file, UINT command, DWORD context);

// Tests replace what OpenHelp does; an empty function restores the page.
using HelpEngine = std::function<bool(HWND owner, const std::string& file, UINT command, DWORD context)>;
void SetHelpEngine(HelpEngine engine);

// The help a window asks for, pending while this object lives: made where
// F1 was pressed, around the dispatch of the Help command, with that
// window's context and the window itself (the viewer's owner).
class HelpRequest {
public:
    HelpRequest(DWORD context, HWND window);
    ~HelpRequest();
    HelpRequest(const HelpRequest&) = delete;
    HelpRequest& operator=(const HelpRequest&) = delete;

    DWORD Context() const { return m_context; }
    HWND Window() const { return m_window; }
    // The innermost request being dispatched, or nullptr.
    static const HelpRequest* Pending();

private:
    DWORD m_context;
    HWND m_window;
    const HelpRequest* m_outer;
};
