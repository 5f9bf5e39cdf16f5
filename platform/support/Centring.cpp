#include "Centring.h"

#include <algorithm>

namespace ws {

namespace {

// The start of a run of `size` pixels centred in [low, high), moved back
// inside [workLow, workHigh) where it fits.
int CentredStart(int low, int high, int size, int workLow, int workHigh) {
    const int start = low + (high - low - size) / 2;
    return std::max(workLow, std::min(start, workHigh - size));
}

}  // namespace

Point CentredFrameOrigin(int width, int height, const Rect& workArea, const std::optional<OwnerFrame>& owner) {
    const bool overOwner = owner.has_value() && owner->visible && !owner->minimized;
    const Rect around = overOwner ? owner->frame : workArea;
    Point at;
    at.x = CentredStart(around.left, around.right, width, workArea.left, workArea.right);
    at.y = CentredStart(around.top, around.bottom, height, workArea.top, workArea.bottom);
    return at;
}

}  // namespace ws
