// The window-system services beneath the framework. The framework calls only
// these; a back end (platform/qt, platform/win32) provides them and reports
// what happens to a dialog through its DialogHost. Texts are UTF-8. This
// header and what it includes use no name that windows.h declares or turns
// into a macro, so a Win32 back end can include both.
#pragma once

#include "DialogTemplate.h"
#include "WindowSystemTypes.h"

#include <cstdint>
#include <functional>
#include <string>

// What a back end calls on the framework for one dialog window.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Every message taken from the queue for the dialog or one of its
    // controls, before dispatch; true when it has been handled.
    virtual bool PreTranslateMessage(ws::Message* msg) = 0;
    // Messages for the dialog itself.
    virtual ws::Result WindowProc(ws::MessageId message, ws::WParam wParam, ws::LParam lParam) = 0;
    // Help chosen in the dialog's window menu, where the back end puts it
    // there: the dialog's help, as F1 asks for it.
    virtual void HelpRequested() = 0;
};

namespace ws {

// Process start: the back end opens its connection to the desktop. Where
// it cannot, it says why on standard error and ends the process with
// status 1; it does not return.
void Initialize(int argc, char** argv);
std::string ModulePath();  // this program's file
// The window system's own command-line options, which Initialize passes
// on to it: the count of arguments that the option at argv[i] takes up,
// its value included (0: not one of them), and their lines for --help
// ("" where there are none).
int ToolkitOptionLength(int argc, char** argv, int i);
std::string ToolkitOptionsHelp();

// Dialogs. CreateDialogFrom builds the window and its controls (hidden),
// sends WM_INITDIALOG through the host (lParam: the new window) and returns
// the window, or nullptr. A back end may throw instead, with what went wrong
// (the Win32 one: the system's reason); RunModal and DestroyWindow may
// throw what a handler threw while the system was running it.
Window CreateDialogFrom(const DialogTemplate& tmpl, Window owner, DialogHost* host);
// The modal run: centres the dialog when `centre` says so (the framework
// decides), shows it, disables the owner and loops.
int RunModal(Window dialog, bool centre);
void EndModal(Window dialog, int result);
void DestroyWindow(Window window);    // sends WM_DESTROY through the host first
// Tab, Enter and Escape for the dialog; true when the message was one of them.
bool HandleDialogKeys(Window dialog, Message* msg);
// The window system's own handling of a message the dialog did not take.
Result DefaultProc(Window window, MessageId message, WParam wParam, LParam lParam);

// Windows and controls.
Window GetDlgItem(Window dialog, int id);
int GetDlgCtrlID(Window control);
std::string GetText(Window window);
void SetText(Window window, const std::string& text);
// Control messages (BM_*, EM_SETSEL, UDM_*, WM_SETICON, ...) with Win32's values.
Result Send(Window window, MessageId message, WParam wParam, LParam lParam);
void SetFocus(Window window);
bool IsIconic(Window window);
Rect GetClientRect(Window window);
int GetSystemMetrics(int index);
void SetAccessibleName(Window window, const std::string& name);
// Has a screen reader say `text` (lines) politely, wherever the focus is:
// for news that appears away from the focus, which stays where it was.
void Announce(Window dialog, const std::string& text);
Window GetLastActivePopup(Window window);

// Painting (only inside WM_PAINT).
Painter BeginPaint(Window window);
void EndPaint(Window window, Painter painter);
void DrawIcon(Painter painter, int x, int y, Icon icon);

// Timers: ticks arrive as WM_TIMER messages, through the pre-translation.
bool SetTimer(Window window, std::uintptr_t id, std::uint32_t milliseconds);
bool KillTimer(Window window, std::uintptr_t id);

// Menus.
Menu GetSystemMenu(Window window, bool revert);
bool AppendMenuItem(Menu menu, std::uint32_t flags, std::uintptr_t id, const std::string& text);
// Greys or enables the item with command `id`; false when it has none.
bool EnableMenuItem(Menu menu, std::uintptr_t id, bool enabled);

// The clipboard: `text` (UTF-8, lines ended by "\n", which the back end ends
// as its system ends lines) replaces what it held; false when it refuses.
bool SetClipboardText(Window owner, const std::string& text);

// Icons: shared for the program's life, never released.
Icon LoadIconResource(int id);

// Tool tips: a window that shows a tool's text while the pointer rests on
// the tool and the owner is active. It learns where the pointer is only
// from the messages relayed to it.
Window CreateToolTipWindow(Window owner);
void ActivateToolTip(Window tip, bool active);
bool AddToolTipTool(Window tip, Window tool, const std::string& text);
void RelayToolTipEvent(Window tip, const Message& msg);

// Message box: modal, returns when closed.
int ShowMessageBox(Window owner, const std::string& text, const std::string& title, std::uint32_t type);

// Help: the page at `pagePath` (which exists), scrolled to `anchor` (""
// for its top), for `owner`, the window that asked; a viewer window of the
// back end's own takes `title` where the page has none. False when the
// viewer cannot start. Which page, which anchor and which title the
// framework decides (Help.cpp, HelpPage.h).
bool OpenHelpPage(Window owner, const std::string& pagePath, const std::string& anchor, const std::string& title);
// True when a file (not a folder) that can be read is at `path`.
bool FileExists(const std::string& path);

}  // namespace ws
