// Where the icon of the minimized window goes: centred, rounding up, with
// truncating division so that a client area smaller than the icon gives 0
// or a negative offset.
#pragma once

#include "Types.h"

inline POINT MinimizedIconOffset(int clientWidth, int clientHeight, int iconWidth, int iconHeight) {
    return POINT{(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}
