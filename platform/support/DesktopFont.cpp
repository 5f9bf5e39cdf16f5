/*
 * Scales a font size by a clamped ratio: 8 points at a desktop size of 18 become 16.
 */
#include "DesktopFont.h"

#include <algorithm>
#include <cmath>

namespace ws {

double TemplatePointSize(int templatePoints, double desktopPoints) {
    if (!std::isfinite(desktopPoints) || desktopPoints <= 0) return templatePoints;
    const double scale = std::clamp(desktopPoints / kUsualDesktopPoints, 0.5, 4.0);
    return templatePoints * scale;
}

}  // namespace ws
