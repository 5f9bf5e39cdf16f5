// The template font's size on desktops with other font sizes.
#include "DesktopFont.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The size is scaled by desktop points over 9, with the factor held between 0.5 and 4: 14 points
// give 8 * 14 / 9, about 12.4, while 200 points would give a factor of 22 and stop at 32.
TEST(DesktopFont, TheTemplateSizeFollowsTheDesktopsInProportion) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Zero, negative, NaN and infinite sizes count as unknown and leave the template size alone,
    // so infinity gives 8 and not the upper limit of 32.
    const struct {
        const char* what;
        int templatePoints;
        double desktopPoints;
        double expected;
    } cases[] = {
        {"the usual size keeps the template's", 8, 9.0, 8.0},
        {"a 14-point desktop", 8, 14.0, 8.0 * 14.0 / 9.0},
        {"a fractional size", 8, 10.5, 8.0 * 10.5 / 9.0},
        {"a smaller desktop", 8, 7.0, 8.0 * 7.0 / 9.0},
        {"another template size", 10, 18.0, 20.0},
        {"no size known (set in pixels)", 8, -1.0, 8.0},
        {"zero", 8, 0.0, 8.0},
        {"not a number", 8, kNaN, 8.0},
        {"a huge setting is held at four times", 8, 200.0, 32.0},
        {"infinity", 8, kInf, 8.0},
        {"a tiny setting is held at half", 8, 1.0, 4.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ws::TemplatePointSize(c.templatePoints, c.desktopPoints), c.expected) << c.what;
    }
}

}  // namespace
