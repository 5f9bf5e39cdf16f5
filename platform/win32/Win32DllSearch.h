// Where the Win32 back end's libraries come from: System32 (and, for the
// common controls, the side-by-side store the manifest names), never the
// folder the program was started from, which for a download is the
// Downloads folder with whatever else was downloaded into it.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <commctrl.h>

namespace w32 {

// A system library by name, from System32 only; null where it is missing.
HMODULE LoadSystemLibrary(const wchar_t* name);

// comctl32, loaded at first use instead of imported: an import would
// load it before the program can restrict the search, and it brings up
// the display driver, which loads uxtheme by name. These answer FALSE (or
// DefWindowProc's answer) where the library or the function is missing.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* classes);
BOOL SetWindowSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR data);
BOOL RemoveWindowSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id);
LRESULT DefSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace w32
