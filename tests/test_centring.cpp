// Where a dialog goes: over its owner, else in the work area, never out of
// the work area.
#include "Centring.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using ws::OwnerFrame;
using ws::Rect;

struct Case {
    const char* what;
    int width, height;
    Rect work;
    std::optional<OwnerFrame> owner;
    int x, y;
};

constexpr Rect kWork{0, 0, 1000, 700};

TEST(Centring, OverTheOwnerOrInTheWorkArea) {
    const Case cases[] = {
        // An odd owner and an even frame: the half pixel is truncated.
        {"over the owner", 200, 100, kWork, OwnerFrame{{100, 100, 501, 301}}, 200, 150},
        {"owner at the left edge", 300, 100, kWork, OwnerFrame{{-50, 200, 150, 400}}, 0, 250},
        {"owner at the right edge", 300, 100, kWork, OwnerFrame{{900, 200, 1100, 400}}, 700, 250},
        {"owner at the top edge", 100, 100, kWork, OwnerFrame{{200, -60, 400, 40}}, 250, 0},
        {"owner at the bottom edge", 100, 100, kWork, OwnerFrame{{200, 650, 400, 750}}, 250, 600},
        {"no owner", 200, 100, Rect{0, 30, 1000, 730}, std::nullopt, 400, 330},
        {"minimized owner", 200, 100, kWork, OwnerFrame{{100, 100, 501, 301}, true, true}, 400, 300},
        {"hidden owner", 200, 100, kWork, OwnerFrame{{100, 100, 501, 301}, false, false}, 400, 300},
        {"larger than the work area", 1200, 800, kWork, OwnerFrame{{100, 100, 501, 301}}, 0, 0},
        // A screen left of the primary one: measured from its own left edge.
        {"work area left of the origin", 201, 100, Rect{-1280, 0, 0, 1024}, std::nullopt, -741, 462},
    };
    for (const Case& c : cases) {
        const ws::Point at = ws::CentredFrameOrigin(c.width, c.height, c.work, c.owner);
        EXPECT_EQ(at.x, c.x) << c.what;
        EXPECT_EQ(at.y, c.y) << c.what;
    }
}

}  // namespace
