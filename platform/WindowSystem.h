// The window-system services beneath the framework. The framework calls only
// these; a back end (platform/qt now, Win32 later) provides them. A back end
// reports what happens to a dialog through its DialogHost.
#pragma once

#include "DialogTemplate.h"
#include "Types.h"

#include <functional>
#include <string>

// What a back end calls on the framework for one dialog window.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Every message taken from the queue for the dialog or one of its
    // controls, before dispatch; TRUE when it has been handled.
    virtual BOOL PreTranslateMessage(MSG* msg) = 0;
    // Messages for the dialog itself.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

namespace ws {

// Process start: the back end opens its connection to the desktop. False
// when it could not start; it has already said why on standard error.
bool Initialize(int argc, char** argv);
std::string ModulePath();  // this program's file

// Dialogs. CreateDialogFrom builds the window and its controls (hidden),
// sends WM_INITDIALOG through the host (lParam: the new window) and returns
// the window, or nullptr.
HWND CreateDialogFrom(const DialogTemplate& tmpl, HWND owner, DialogHost* host);
int RunModal(HWND dialog);          // centres, shows, disables the owner, loops
void EndModal(HWND dialog, int result);
void DestroyWindow(HWND window);    // sends WM_DESTROY through the host first
BOOL IsDialogMessage(HWND dialog, MSG* msg);  // Tab, Enter, Escape
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Windows and controls.
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
std::string GetWindowText(HWND window);
void SetWindowText(HWND window, const std::string& text);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void SetFocus(HWND window);
HWND GetFocus();
bool IsEditControl(HWND window);
bool IsChild(HWND parent, HWND window);
bool IsIconic(HWND window);
RECT GetClientRect(HWND window);
int GetSystemMetrics(int index);
bool GetKeyState(WPARAM vk);  // held down at the time of the current message
void SetAccessibleName(HWND window, const std::string& name);
HWND GetLastActivePopup(HWND window);

// Painting (only inside WM_PAINT).
HDC BeginPaint(HWND window);
void EndPaint(HWND window, HDC dc);
void DrawIcon(HDC dc, int x, int y, HICON icon);

// Timers: ticks arrive as WM_TIMER messages, through the pre-translation.
bool SetTimer(HWND window, UINT_PTR id, UINT milliseconds);
bool KillTimer(HWND window, UINT_PTR id);

// Menus.
HMENU GetSystemMenu(HWND window, BOOL revert);
bool AppendMenu(HMENU menu, UINT flags, UINT_PTR id, const char* text);

// Icons: shared for the program's life, never released.
HICON LoadIcon(int id);

// Tool tips.
HWND CreateToolTipWindow(HWND owner, DWORD style);

// Message box: modal, returns when closed.
int MessageBox(HWND owner, const std::string& text, const std::string& title, UINT type);

// Help: opens `file` at `context`; false when the help viewer cannot start.
// Tests replace the engine; an empty function restores the desktop's.
using HelpEngine = std::function<bool(HWND owner, const std::string& file, UINT command, DWORD context)>;
bool WinHelp(HWND owner, const std::string& file, UINT command, DWORD context);
void SetHelpEngine(HelpEngine engine);

}  // namespace ws
