// Painting a window: what BeginPaint returned, carried to EndPaint.
#include "Win32Backend.h"

using namespace w32;

ws::Painter ws::BeginPaint(Window window) {
    auto* p = new PaintObject{};
    p->window = ToNative(window);
    p->dc = ::BeginPaint(p->window, &p->ps);
    if (p->dc == nullptr) {
        delete p;
        return nullptr;
    }
    return p;
}

// The window and PAINTSTRUCT come from the painter, because the system must get back what its
// BeginPaint filled; the window argument is ignored.
void ws::EndPaint(Window, Painter painter) {
    if (painter == nullptr) return;
    ::EndPaint(painter->window, &painter->ps);
    delete painter;
}
