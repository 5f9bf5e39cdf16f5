// Where a dialog goes: over its owner, else in the work area, never out of
// the work area; each back end's half-pixel rounding.
#include "Centring.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using ws::OwnerFrame;
using ws::PixelRounding;
using ws::Rect;

struct Case {
    const char* what;
    int width, height;
    Rect work;
    std::optional<OwnerFrame> owner;
    int halvedX, halvedY;     // PixelRounding::SpareRoomHalved
    int middleX, middleY;     // PixelRounding::MiddlePixels
};

constexpr Rect kWork{0, 0, 1000, 700};

TEST(Centring, OverTheOwnerOrInTheWorkArea) {
    const Case cases[] = {
        // An odd owner and an even frame: the half pixel falls apart.
        {"over the owner", 200, 100, kWork, OwnerFrame{{100, 100, 501, 301}}, 200, 150, 201, 151},
        {"owner at the left edge", 300, 100, kWork, OwnerFrame{{-50, 200, 150, 400}}, 0, 250, 0, 250},
        {"owner at the right edge", 300, 100, kWork, OwnerFrame{{900, 200, 1100, 400}}, 700, 250, 699, 250},
        {"owner at the top edge", 100, 100, kWork, OwnerFrame{{200, -60, 400, 40}}, 250, 0, 250, 0},
        {"owner at the bottom edge", 100, 100, kWork, OwnerFrame{{200, 650, 400, 750}}, 250, 600, 250, 599},
        {"no owner", 200, 100, Rect{0, 30, 1000, 730}, std::nullopt, 400, 330, 400, 330},
        {"minimized owner", 200, 100, kWork, OwnerFrame{{100, 100, 501, 301}, true, true}, 400, 300, 400, 300},
        {"hidden owner", 200, 100, kWork, OwnerFrame{{100, 100, 501, 301}, false, false}, 400, 300, 400, 300},
        {"larger than the work area", 1200, 800, kWork, OwnerFrame{{100, 100, 501, 301}}, 0, 0, 0, 0},
        // A screen left of the primary one: negative middles truncate toward zero.
        {"work area left of the origin", 201, 100, Rect{-1280, 0, 0, 1024}, std::nullopt, -741, 462, -740, 462},
    };
    for (const Case& c : cases) {
        const ws::Point halved = ws::CentredFrameOrigin(c.width, c.height, c.work, c.owner, PixelRounding::SpareRoomHalved);
        EXPECT_EQ(halved.x, c.halvedX) << c.what;
        EXPECT_EQ(halved.y, c.halvedY) << c.what;
        const ws::Point middle = ws::CentredFrameOrigin(c.width, c.height, c.work, c.owner, PixelRounding::MiddlePixels);
        EXPECT_EQ(middle.x, c.middleX) << c.what;
        EXPECT_EQ(middle.y, c.middleY) << c.what;
    }
}

}  // namespace
