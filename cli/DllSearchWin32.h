// yearwise-cli.exe's libraries come from System32 only
// (DllSearchWin32.cpp).
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

// A system library by name, from System32 only; null where it is missing.
HMODULE LoadSystemLibrary(const wchar_t* name);
