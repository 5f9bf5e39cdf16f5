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

// The modifier keys a message can carry as held.
enum HeldKey : std::uint32_t {
    kShiftHeld = 1,
    kControlHeld = 2,
    kAltHeld = 4,
};

// A back end's own message, where one stands behind a Message: each back end
// defines it, and only it looks inside.
struct NativeMessage;

// One message as the message loop takes it from the queue, with what was so
// when it was queued, and the window system's own message beside it.
struct Message {
    Window hwnd = nullptr;
    MessageId message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    std::uint32_t time = 0;  // when it was queued, in the window system's milliseconds
    Point pt{};
    std::uint32_t held = 0;  // HeldKey bits: the modifier keys down then
    const NativeMessage* native = nullptr;  // nullptr for a message the framework made
};

}  // namespace ws
