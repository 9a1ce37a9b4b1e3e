/*
 * Tests line drawing from clipping up to connected lines that carry a current point. Line and
 * LineF wrap a kernel as a Shape, which Coverages and Visits run on a fresh canvas: the first
 * shows the share each pixel got last, the second how often it was touched. The current point
 * tests keep one canvas through several calls, so their order matters.
 */
#include <climits>

#include "gui/graphics/raster/Canvas.h"
#include "gui/graphics/raster/LineClipping.h"
#include "gui/graphics/raster/Lines.h"

namespace ondrima {
namespace {

Shape Line(YPoint from, YPoint to) {
    // `ink` stands for the colour and the operator that the Shape is called with.
    return [=](auto view, auto... ink) { LineKernel(view, from, to, ink...); };
}

Shape LineF(YPointF from, YPointF to) {
    return [=](auto view, auto... ink) { LineFKernel(view, from, to, ink...); };
}

TEST(LineClipping, KeepsTheVisiblePartWithTheLeftEndFirst) {
    using Segment = std::pair<YPoint, YPoint>;
    // Cut points are whole pixels. The line from {12, 4} meets x = 9 at y = 4.6, given as 4, and
    // the one from {0, -4} meets y = 9 at x = 6.5, given as 7. A vertical line keeps its order.
    const std::pair<Segment, std::optional<Segment>> cases[] = {
        {{{-10, 5}, {10, 5}}, Segment{{0, 5}, {9, 5}}},
        {{{5, 20}, {5, -3}}, Segment{{5, 9}, {5, 0}}},
        {{{12, 4}, {2, 6}}, Segment{{2, 6}, {9, 4}}},
        {{{0, -4}, {9, 14}}, Segment{{2, 0}, {7, 9}}},
        {{{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}}, Segment{{0, 0}, {9, 9}}},
        {{{-5, 3}, {3, -5}}, std::nullopt},
        {{{-5, -30}, {-1, 30}}, std::nullopt},
    };
    // The pair is copied because clipping overwrites both ends.
    for (auto [segment, expected] : cases) {
        const bool visible = ClipLineToRectInt({0, 0, 9, 9}, segment.first, segment.second);
        EXPECT_EQ(visible ? std::optional(segment) : std::nullopt, expected);
    }
}

TEST(LineClipping, BetweenPixelsKeepsFractionsButNeedsAnArea) {
    YPointF first{12, 4}, second{2, 6};
    ASSERT_TRUE(ClipLineToRect({0, 0, 9, 9}, first, second));
    EXPECT_EQ(first, (YPointF{2, 6}));
    EXPECT_EQ(second, (YPointF{9, 4.6}));
    // From 3 to 3 is one column of whole pixels but has no width between fractions.
    EXPECT_FALSE(ClipLineToRect({3, 0, 3, 9}, first, second));
}

TEST(Line, SharesCoverageAcrossTheIdealLine) {
    // At y = 1 the ideal x is 0.4, so pixel 0 gets 153 and pixel 1 gets 102, together 255.
    EXPECT_EQ(Coverages({3, 6}, Line({0, 0}, {2, 5})),
              (Grid{{255, no, no}, {153, 102, no}, {51, 204, no}, {no, 204, 51}, {no, 102, 153}, {no, no, 255}}));
    EXPECT_EQ(Coverages({5, 3}, Line({4, 0}, {0, 2})),
              (Grid{{no, no, no, 127, 255}, {no, 127, 255, 128, no}, {255, 128, no, no, no}}));
    EXPECT_EQ(Coverages({2, 2}, Line({0, 0}, {3, 3})), (Grid{{255, no}, {no, 255}}));
    EXPECT_EQ(Visits({2, 2}, Line({-5, -5}, {0, 0})), (Grid{{1, 0}, {0, 0}}));
}

TEST(Line, InTwoColorsIsAnUnweightedCheckerboard) {
    Canvas canvas({3, 2});
    TwoColorLineKernel(canvas.View(), {0, 0}, {2, 1}, Grey(201), Grey(101));
    // At x = 1 the line runs midway between the rows and both pixels are drawn at full strength.
    // The first colour falls where x + y is even. Blending onto black costs one level: 201 * 255 /
    // 256 gives 200.
    EXPECT_EQ(canvas.Blue(), (Grid{{200, 100, 0}, {0, 200, 100}}));
}

TEST(Line, MovesTheCurrentPointOnlyWhenItDraws) {
    Canvas canvas({3, 3});
    const YColorOp count = YColorOp::AddAndOverflow;
    // No list contains this point, so a move by the empty list or by the operator None would show.
    YPoint current{7, 7};
    const YPoint points[] = {{0, 0}, {2, 0}, {2, 0}, {2, 5}};
    PolyLineThunk(canvas.View(), current, {}, Grey(1), count);
    PolyLineThunk(canvas.View(), current, points, Grey(1), YColorOp::None);
    LineToThunk(canvas.View(), current, {1, 1}, Grey(1), YColorOp::None);
    EXPECT_EQ(current, (YPoint{7, 7}));
    PolyLineThunk(canvas.View(), current, points, Grey(1), count);
    EXPECT_EQ(current, (YPoint{2, 5}));

    YPointF currentF{0, 2};
    LineToFThunk(canvas.View(), currentF, {0, 2}, Grey(1), count);
    LineToFThunk(canvas.View(), currentF, {1, 1}, Grey(1), YColorOp::None);
    LineToFThunk(canvas.View(), currentF, {-4, 2}, Grey(1), count);
    EXPECT_EQ(currentF, (YPointF{-4, 2}));
    EXPECT_EQ(canvas.Blue(), (Grid{{1, 1, 2}, {0, 0, 1}, {1, 0, 1}}));
}

TEST(FractionalLine, SplatsASampleForEachUnitOfLength) {
    EXPECT_EQ(Coverages({5, 2}, LineF({1, 0}, {3.5, 0}))[0], (std::vector{no, 255, 255, 255, no}));
    // Length 2 gives samples at 0.5, 1.5 and 2.5, each split over two pixels. The inner pixels are
    // hit twice, and Coverages keeps the later share.
    EXPECT_EQ(Coverages({5, 2}, LineF({0.5, 0}, {2.5, 0}))[0], (std::vector{128, 128, 128, 127, no}));
    EXPECT_EQ(Visits({5, 2}, LineF({0.5, 0}, {2.5, 0}))[0], (std::vector{1, 2, 2, 1, 0}));
    EXPECT_EQ(Coverages({3, 3}, LineF({1.25, 2}, {1.25, 0})), Grid(3, {no, 192, 63}));
    EXPECT_EQ(Coverages({2, 2}, LineF({0.5, 0.25}, {0.6, 0.25})), (Grid{{96, 96}, {31, 31}}));
}

}  // namespace
}  // namespace ondrima
