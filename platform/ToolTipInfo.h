// The record with which a tool is registered with a tool-tip window.
#pragma once

#include "Types.h"

inline constexpr UINT TTF_IDISHWND = 0x0001;

struct TOOLINFO {
    UINT cbSize = 40;
    UINT uFlags = 0;
    HWND hwnd = nullptr;     // the window that holds the tool
    UINT_PTR uId = 0;        // the tool's window handle with TTF_IDISHWND
    RECT rect;
    void* hinst = nullptr;
    const char* lpszText = nullptr;
};
