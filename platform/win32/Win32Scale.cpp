// The display scale of a window, and the system's metrics at a scale.
#include "Win32Backend.h"

namespace w32 {

namespace {
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
}  // namespace

// Falls back to kBaseDpi when there is no screen DC or no usable reading, since MetricForDpi
// divides by the result.
UINT SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kBaseDpi;
}

UINT DpiOf(HWND window) {
    static const auto forWindow = User32Call<GetDpiForWindowFn>("GetDpiForWindow");
    if (forWindow && window) {
        // Zero means the handle is not a valid window; the system's scale then stands in.
        if (const UINT dpi = forWindow(window)) return dpi;
    }
    return SystemDpi();
}

int MetricForDpi(int index, UINT dpi) {
    static const auto forDpi = User32Call<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi");
    if (forDpi) return forDpi(index, dpi);
    // GetSystemMetrics answers at the system's scale, so 16 pixels at 96 become 24 for a dpi of
    // 144.
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

}  // namespace w32
