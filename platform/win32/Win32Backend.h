// Inside the Win32 back end: what stands behind the seam's handles, the
// per-dialog record, text conversion and the hooks a test driver uses.
// Only files in platform/win32 include this (and windows.h); the
// framework's own vocabulary (Types.h) never meets windows.h.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <commctrl.h>

#include "DialogTemplate.h"
#include "WindowSystem.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct IAccPropServices;  // oleacc.h, where it is used

// Menus and icons are the window system's own handles behind a cast; a
// painter carries what BeginPaint returned.
struct ws::PaintObject {
    PAINTSTRUCT ps;
    HDC dc;
    HWND window;
};

// A message taken from a queue, and whose loop took it.
struct ws::NativeMessage {
    const MSG* msg;
    bool foreignLoop;  // a message box's or a menu's own loop, not this back end's
};

namespace w32 {

// A seam handle and the window behind it, each way.
inline HWND ToNative(ws::Window w) { return reinterpret_cast<HWND>(w); }
inline ws::Window ToHandle(HWND h) { return reinterpret_cast<ws::Window>(h); }
inline HMENU ToNative(ws::Menu m) { return reinterpret_cast<HMENU>(m); }
inline HICON ToNative(ws::Icon i) { return reinterpret_cast<HICON>(i); }

// Texts cross the seam as UTF-8; the W calls take UTF-16.
std::wstring Wide(const std::string& utf8);
std::string Utf8(const wchar_t* text, int length = -1);
std::string WindowText(HWND window);


// What the back end keeps for each dialog it made.
struct DialogState {
    ~DialogState();
    DialogHost* host = nullptr;
    const DialogTemplate* tmpl = nullptr;
    HWND hwnd = nullptr;
    bool initialised = false;  // WM_INITDIALOG has reached the host
    bool destroyed = false;    // WM_DESTROY has reached the host
    bool ended = false;
    int result = 0;
    std::map<UINT_PTR, bool> timers;  // id -> a real timer runs (false: stepped by a test)
    UINT dpi = 0;                      // the scale laid out for; 0 before WM_INITDIALOG
    POINT units{};                     // the template font's dialog base units at 96 DPI
    HFONT font = nullptr;              // the controls' font where this back end chose it
    int bigIconId = 0, smallIconId = 0;  // the title bar's icon resources, re-sized with the scale
};
DialogState* StateOf(HWND dialog);      // nullptr for windows this back end did not make
DialogState* DialogFor(HWND window);    // the dialog that holds window (or is it)

// Display scale (Win32Dpi.cpp). DpiOf is the window's own where the system
// knows one per window, else the system's; MetricForDpi a system metric at
// a scale. LayOutForDpi lays the dialog out at `dpi` (nothing at 96 DPI on
// the first call, from WM_INITDIALOG), in the suggested window rectangle
// when the window has moved to a screen of another scale.
UINT SystemDpi();
UINT DpiOf(HWND window);
int MetricForDpi(int index, UINT dpi);
void LayOutForDpi(DialogState* state, UINT dpi, const RECT* suggested);

// Icon resources at a given size in pixels, loaded once and kept for the
// program's life (Win32Icons.cpp); WM_SETICON with one of them sets the
// image of the size the title bar wants at the window's scale, and keeps
// giving the caller back the handle it set.
HICON IconAtSize(int id, int size);
LRESULT SetWindowIcon(HWND window, WPARAM which, HICON icon);

// Centres the dialog over its owner, else in the work area (Win32Dialog.cpp).
void Centre(HWND dialog);

// One queued message through the dialog's pre-translation, the dialog
// keys, then translation and dispatch: the body of every message loop here
// (Win32ModalLoop.cpp).
void Pump(MSG& msg);
// The WH_MSGFILTER hook that shows those loops' messages to the pre-translation.
void InstallMessageFilter();
// The queued message behind one the framework hands back (made from its
// fields for a message the framework made itself).
MSG Queued(const ws::Message& msg);

// oleacc's annotation service, made once on the user-interface thread;
// nullptr where COM or oleacc cannot give it.
::IAccPropServices* AccPropServices();

// The names given with ws::SetAccessibleName to the dialog and its
// controls are dropped before the dialog goes.
void ForgetAccessibleNames(HWND dialog);

// What a test driver watches and steers. The program installs none.
class TestObserver {
public:
    virtual ~TestObserver() = default;
    virtual void ModalShown(HWND dialog) = 0;        // a dialog's modal loop starts now
    virtual void MessageBoxComing() = 0;             // a message box opens next
    virtual void MenuIdle(HWND owner, HWND menuWindow) = 0;  // a menu is on screen and waits
    virtual void TextWritten(HWND control) = 0;
    virtual void ToolTipCreated(HWND tip) = 0;
    // A name for screen readers was handed to oleacc; `taken`: it accepted
    // it (Wine 8's oleacc does not implement the call).
    virtual void AccessibleNameGiven(HWND window, const std::wstring& name, bool taken) = 0;
    virtual bool RealTimers() const = 0;             // false: ticks come only from the driver
};
TestObserver* Observer();
void SetObserver(TestObserver* observer);

}  // namespace w32
