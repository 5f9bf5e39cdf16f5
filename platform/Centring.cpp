#include "Centring.h"

#include <algorithm>

namespace ws {

namespace {

// The start of a run of `size` pixels centred in [low, high).
int CentredStart(int low, int high, int size, PixelRounding rounding) {
    if (rounding == PixelRounding::SpareRoomHalved) return low + (high - low - size) / 2;
    const int middle = (low + (high - 1)) / 2;  // truncated toward zero, as QRect::center
    return middle - (size - 1) / 2;
}

// Moves a run starting at `start` back inside [low, high) where it fits.
int KeptInside(int start, int low, int high, int size, PixelRounding rounding) {
    const int last = (rounding == PixelRounding::SpareRoomHalved ? high : high - 1) - size;
    return std::max(low, std::min(start, last));
}

}  // namespace

Point CentredFrameOrigin(int width, int height, const Rect& workArea, const std::optional<OwnerFrame>& owner,
                         PixelRounding rounding) {
    const bool overOwner = owner.has_value() && owner->visible && !owner->minimized;
    const Rect around = overOwner ? owner->frame : workArea;
    Point at;
    at.x = KeptInside(CentredStart(around.left, around.right, width, rounding), workArea.left, workArea.right, width,
                      rounding);
    at.y = KeptInside(CentredStart(around.top, around.bottom, height, rounding), workArea.top, workArea.bottom, height,
                      rounding);
    return at;
}

}  // namespace ws
