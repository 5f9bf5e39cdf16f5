// Inside the Win32 back end: what stands behind the seam's handles, the
// per-dialog record and text conversion.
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
#include "TestObserver.h"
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

// Texts cross the seam as UTF-8; the W calls take UTF-16 (Win32Text.cpp).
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
// (Win32DialogState.cpp) The window holds its state from AttachState, at
// WM_INITDIALOG, to DetachState, at WM_NCDESTROY.
void AttachState(HWND dialog, DialogState* state);
DialogState* DetachState(HWND dialog);
DialogState* StateOf(HWND dialog);      // nullptr for windows this back end did not make
DialogState* DialogFor(HWND window);    // the dialog that holds window (or is it)

// Display scale. DpiOf is the window's own where the system knows one per
// window, else the system's; MetricForDpi a system metric at a scale
// (Win32Scale.cpp). LayOutForDpi lays the dialog out at `dpi` (nothing at
// 96 DPI on the first call, from WM_INITDIALOG), in the suggested window
// rectangle when the window has moved to a screen of another scale
// (Win32Dpi.cpp).
UINT SystemDpi();
UINT DpiOf(HWND window);
int MetricForDpi(int index, UINT dpi);
void LayOutForDpi(DialogState* state, UINT dpi, const RECT* suggested);
// The scale at which a dialog's template rectangles are the dialog
// manager's own.
constexpr UINT kBaseDpi = 96;
// The calls that came with per-monitor scaling (Windows 10), looked up at
// run time: the program also runs on Windows 7 and 8, which lack them.
template <typename F>
F User32Call(const char* name) {
    static const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name))) : nullptr;
}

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

}  // namespace w32
