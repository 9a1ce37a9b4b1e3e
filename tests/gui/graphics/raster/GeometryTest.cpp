/*
 * Checks that rectangles count their right and bottom sides as inside and that their arithmetic
 * stops at the limits of int.
 */
#include <climits>

#include "gui/graphics/raster/Canvas.h"
#include "gui/graphics/raster/Geometry.h"

namespace ondrima {
namespace {

TEST(Rect, IncludesAllFourSides) {
    const YRect rect = YRect::FromSize({2, 3}, {4, 1});
    // The right side is 2 + 4 - 1 = 5.
    EXPECT_EQ(rect, (YRect{2, 3, 5, 3}));
    EXPECT_TRUE(rect.Contains(YPoint{5, 3}));
    EXPECT_FALSE(rect.Contains(YPoint{6, 3}));
    EXPECT_TRUE(rect.Intersects({5, 3, 9, 9}));
    EXPECT_FALSE(rect.Intersects({6, 3, 9, 9}));
    EXPECT_EQ(rect.Union({}), rect);
    EXPECT_EQ(YRect{}.Union(rect).Union({-1, 7, 0, 8}), (YRect{-1, 3, 5, 8}));
}

TEST(Rect, SaturatesAtMeasuringExtents) {
    const YRect endless = YRect::FromSize({10, 10}, {INT_MAX, INT_MAX});
    // The right side already stopped at INT_MAX, so moving right leaves it there.
    EXPECT_EQ(endless.Moved({5, -5}), (YRect{15, 5, INT_MAX, INT_MAX - 5}));
    EXPECT_EQ(endless.Grown(20, 20).Size(), (YSize{INT_MAX, INT_MAX}));
}

}  // namespace
}  // namespace ondrima
