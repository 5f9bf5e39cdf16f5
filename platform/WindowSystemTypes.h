// The values that cross the window-system seam. Deliberately free of every
// name that windows.h declares or defines as a macro, so that a Win32 back
// end can include both; the framework's own vocabulary (Types.h) is built
// on these.
#pragma once

#include <cstdint>

namespace ws {

// Opaque handles: each back end decides what stands behind them.
struct WindowObject;
struct MenuObject;
struct IconObject;
struct PaintObject;
using Window = WindowObject*;
using Menu = MenuObject*;
using Icon = IconObject*;
using Painter = PaintObject*;

// Message numbers, styles and keys have the window system's own values.
using MessageId = std::uint32_t;
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using Result = std::intptr_t;

struct Point {
    std::int32_t x = 0, y = 0;
};

struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }
};

// One message as the message loop takes it from the queue.
struct Message {
    Window hwnd = nullptr;
    MessageId message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    Point pt;
};

}  // namespace ws
