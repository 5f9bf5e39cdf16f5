// Display-scale checks on a dialog, in the window system's own terms
// (DpiChecks.cpp); the tests that open the windows through the framework
// (test_dpi.cpp) call them with the seam's handles.
#pragma once

#include "WindowSystemTypes.h"

#include <vector>

namespace dpicheck {

unsigned Dpi(ws::Window window);
// The sizes the system asks for at `dpi` and the sizes the title bar's
// small (ICON_SMALL) and big icons have.
int SmallIconMetric(unsigned dpi);
int BigIconMetric(unsigned dpi);
int IconSide(ws::Window window, bool small);
ws::Rect Client(ws::Window window);
ws::Rect Frame(ws::Window window);
// The client area is the template's (cx x cy dialog units) at 96 DPI
// scaled to `dpi`, and every label's, button's and check box's text fits
// its control in the control's own font.
void ExpectScaled(ws::Window dialog, int cx, int cy, unsigned dpi);
// The title's text, the title bar's icon and its buttons fit the window.
void ExpectTitleFits(ws::Window window, unsigned dpi);
// Each control's rectangle in the dialog's client area, in z-order.
std::vector<ws::Rect> ControlRects(ws::Window dialog);
// The face and height of the font of control `id`.
struct FontInfo {
    long height;
    std::vector<wchar_t> face;
};
FontInfo FontOf(ws::Window dialog, int id);
// What the system sends a window that moves to a screen of scale `to`:
// WM_DPICHANGED with its frame grown in proportion as the suggestion.
void MoveToScale(ws::Window window, unsigned from, unsigned to);

}  // namespace dpicheck
