// Where a dialog goes when it is shown: centred over its owner, or in the
// work area when there is no owner on screen, and kept inside the work
// area. The back ends measure (the work area of the right screen, the
// owner's frame, the dialog's frame) and move the window; the rule is here.
#pragma once

#include "WindowSystemTypes.h"

#include <optional>

namespace ws {

struct OwnerFrame {
    Rect frame;              // the owner's whole frame, title bar included
    bool visible = true;
    bool minimized = false;
};

// The top-left corner of a frame `width` by `height` pixels. Rects are
// half-open: right and bottom lie just outside. The spare room is halved
// and truncated toward zero, as the Win32 dialog manager does; a frame
// larger than the work area starts at its top-left corner.
Point CentredFrameOrigin(int width, int height, const Rect& workArea, const std::optional<OwnerFrame>& owner);

}  // namespace ws
