/*
 * Tests filled and outlined shapes by drawing them on small canvases and comparing whole grids or
 * pixel counts. Polygon and Of bind the geometry into a Shape, Within narrows where it may draw,
 * and Coverages or Visits then supply canvas, colour and operator. Visits matters for blending: a
 * pixel touched twice would be blended twice. Coverages checks the soft edges, where the numbers
 * follow from the distance to the ideal curve.
 */
#include "gui/graphics/raster/Canvas.h"
#include "gui/graphics/raster/Polygons.h"
#include "gui/graphics/raster/Rectangles.h"
#include "gui/graphics/raster/RoundShapes.h"

namespace ondrima {
namespace {

// The points are captured by value, so the Shape can outlive the list it was made from.
Shape Polygon(std::vector<YPoint> points) {
    return [=](auto view, auto... ink) { FillPolygonKernel(view, points, ink...); };
}

/// The shape that a kernel draws from these arguments.
template <typename Kernel, typename... Arguments>
Shape Of(Kernel kernel, Arguments... arguments) {
    // The geometry comes first and the ink, colour then operator, last, so it fits kernels with
    // that order of parameters.
    return [=](auto view, auto... ink) { kernel(view, arguments..., ink...); };
}

Shape Within(const YRect& clip, Shape shape) {
    // Clipped replaces the clip of the canvas instead of narrowing it, so `clip` must lie within
    // the canvas.
    return [=](auto view, auto... ink) { shape(Clipped(view, clip), ink...); };
}

TEST(Rectangle, OutlineDrawsCornersOnceAndCoincidingSidesTwice) {
    const Grid frame = {{1, 1, 1}, {1, 0, 1}, {1, 1, 1}};
    // Sides given in reverse order draw the same frame. In a single row the top and bottom sides
    // coincide, hence 2 throughout. In a single column the ends belong to the top and bottom
    // alone, and only the middle is drawn by both left and right.
    const std::pair<YRect, Grid> cases[] = {
        {{0, 0, 2, 2}, frame},
        {{2, 2, 0, 0}, frame},
        {{0, 0, 2, 1}, {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}}},
        {{0, 1, 2, 1}, {{0, 0, 0}, {2, 2, 2}, {0, 0, 0}}},
        {{1, 0, 1, 2}, {{0, 1, 0}, {0, 2, 0}, {0, 1, 0}}},
        {{1, -4, 7, 1}, {{0, 1, 0}, {0, 1, 1}, {0, 0, 0}}},
    };
    for (const auto& [rect, expected] : cases) EXPECT_EQ(Visits({3, 3}, Of(RectangleKernel, rect)), expected);
}

TEST(Rectangle, OnlyAnOpaqueFillIsStoredUnblended) {
    Canvas canvas({3, 1});
    // Opaque Alphablend is stored as it is, alpha included; blending would have left 254 with
    // alpha 0.
    FillRectangleKernel(canvas.View(), {-5, -5, 0, 5}, Grey(255), YColorOp::Alphablend);
    // The left side lies beyond the right one and a fill does not swap them, so nothing is drawn.
    FillRectangleKernel(canvas.View(), {2, 0, 0, 0}, Grey(9), YColorOp::Copy);
    // Alpha 254 is blended: 255 * 254 / 256 gives 253, and the alpha of the canvas stays 0.
    FillRectangleKernel(canvas.View(), {1, 0, 1, 0}, Grey(255, 254), YColorOp::Alphablend);
    // The round rectangle blends even an opaque colour, hence 254 in the last pixel.
    FillRoundRectangleKernel(canvas.View(), {2, 0, 2, 0}, 0, Grey(255), YColorOp::Alphablend);
    EXPECT_EQ(canvas.pixels, (std::vector{Grey(255), Grey(253, 0), Grey(254, 0)}));
}

TEST(Rectangle, GradientIsMeasuredOnTheUnclippedRectangle) {
    const auto gradient = [](YSize size, const YRect& rect, GradientDirection direction) {
        Canvas canvas(size);
        FillRectangleGradientKernel(canvas.View(), rect, Grey(0, 0), Grey(255), direction, YColorOp::Copy);
        // Alpha runs from 0 to 255 just as the grey does, so both channels must agree.
        EXPECT_EQ(canvas.Channel(&YColor::a), canvas.Blue());
        return canvas.Blue();
    };
    // The rectangle starts one column left of the canvas, so the first visible pixel is already a
    // third of the way: 85 * 255 / 256 gives 84.
    EXPECT_EQ(gradient({3, 2}, {-1, 0, 2, 1}, GradientDirection::Horizontal), Grid(2, {84, 169, 254}));
    EXPECT_EQ(gradient({1, 3}, {0, 0, 5, 2}, GradientDirection::Vertical), (Grid{{0}, {126}, {254}}));
    // A single row has no distance to divide by and takes the first colour.
    EXPECT_EQ(gradient({1, 1}, {0, 0, 0, 0}, GradientDirection::Vertical), (Grid{{0}}));
}

TEST(Polygon, FillsItsOutlineAndInterior) {
    const Shape diamond = Polygon({{5, 0}, {10, 5}, {5, 10}, {0, 5}});
    const Shape notched =
        Polygon({{0, 0}, {20, 0}, {20, 10}, {16, 10}, {16, 3}, {12, 3}, {12, 10}, {7, 10}, {5, 5}, {3, 10}, {0, 10}});
    // Both borders count, so the 10 by 5 rectangle has 11 * 6 = 66 pixels. A line of two points
    // gives one pixel for each of its 10 rows, and points on one level give none.
    const std::pair<Shape, int> cases[] = {
        {Polygon({{0, 0}, {10, 0}, {10, 5}, {0, 5}}), 66},
        {diamond, 62},
        {notched, 202},
        {Polygon({{0, 0}, {3, 9}}), 10},
        {Polygon({{0, 2}, {5, 2}, {9, 2}}), 0},
        {Polygon({}), 0},
    };
    // The canvas is larger than the shapes, so no pixel is lost to clipping.
    for (const auto& [shape, pixels] : cases) EXPECT_EQ(Sum(Visits({24, 12}, shape)), pixels);

    EXPECT_EQ(Visits({13, 11}, diamond)[5], (std::vector{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(Visits({11, 11}, Polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}}))[3],
              (std::vector{1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}));
}

TEST(Polygon, ThatBeginsFarAboveTheClipKeepsItsEdges) {
    // From -kFar to kFar is 4,000,000,000, more than an int holds. The left edge still has to meet
    // row y at x = y, and the right edge stands at x = 3.
    constexpr int kFar = 2'000'000'000;
    const Shape wedge = Polygon({{-kFar, -kFar}, {3, 3}, {3, -kFar / 2}, {kFar, -kFar}});
    EXPECT_EQ(Visits({5, 3}, wedge), (Grid{{1, 1, 1, 1, 0}, {0, 1, 1, 1, 0}, {0, 0, 1, 1, 0}}));
}

TEST(Circle, OutlineVisitsEachPixelOnceExceptAtRadiusZero) {
    // Indexed by radius. At radius 0 all 4 visits fall on the centre.
    const int pixels[] = {4, 8, 16, 32, 40, 56};
    for (int radius = 0; radius <= 5; ++radius) {
        const Grid visits = Visits({11, 11}, Of(CircleKernel, YPoint{5, 5}, radius));
        EXPECT_EQ(Sum(visits), pixels[radius]);
        for (const auto& row : visits) EXPECT_LE(*std::max_element(row.begin(), row.end()), radius == 0 ? 4 : 1);
    }
}

TEST(Circle, OutlineSharesCoverageAcrossTheArc) {
    // In row 1 the arc is at x = sqrt(9 - 1) = 2.83, so pixel 3 gets 211 and pixel 2 the remaining
    // 44.
    EXPECT_EQ(Coverages({4, 4}, Of(CircleKernel, YPoint{0, 0}, 3)),
              (Grid{{no, no, no, 255}, {no, no, 44, 211}, {no, 44, 195, 60}, {255, 211, 60, no}}));
    // Three columns from the centre the arc is exactly 4 high, so the pixel at height 5 is visited
    // with a share of 0, which differs from `no`.
    EXPECT_EQ(Coverages({7, 1}, Of(CircleKernel, YPoint{3, 5}, 5)), (Grid{{0, 148, 229, 255, 229, 148, 0}}));
}

TEST(Circle, OfNegativeRadiusIsDrawnWholeOrNotAtAll) {
    EXPECT_EQ(Sum(Visits({7, 7}, Of(CircleKernel, YPoint{3, 3}, -3))), 32);
    // Column 6 is missing here, and that is enough to drop the whole circle.
    EXPECT_EQ(Sum(Visits({6, 7}, Of(CircleKernel, YPoint{3, 3}, -3))), 0);
}

TEST(Disc, FadesAtItsRim) {
    // Coverage falls to 0 over one pixel beyond the radius: a corner is 1.414 from the centre, and
    // 255 * (2 - 1.414) gives 149.
    EXPECT_EQ(Coverages({3, 3}, Of(FillCircleKernel, YPoint{1, 1}, 1)),
              (Grid{{149, 255, 149}, {255, 255, 255}, {149, 255, 149}}));
    EXPECT_EQ(Coverages({1, 7}, Of(FillCircleKernel, YPoint{5, 3}, 5)),
              (Grid{{no}, {156}, {229}, {255}, {229}, {156}, {no}}));
    EXPECT_EQ(Visits({4, 4}, Of(FillCircleKernel, YPoint{1, 1}, 900)), Grid(4, {1, 1, 1, 1}));
    EXPECT_EQ(Sum(Visits({3, 3}, Of(FillCircleKernel, YPoint{1, 1}, 0))), 0);
}

TEST(Disc, RimDependsOnWhichRowsTheClipMakesFirstAndLast) {
    struct Case {
        int top, bottom, row, expected;
    };
    // Rows 1 and 15 both lie 7 from the centre. Pixel 4 is sqrt(16 + 49) = 8.06 away, which makes
    // 239 by distance; the other cases have it solid at 255.
    for (const Case c : {Case{0, 16, 1, 255}, {1, 16, 1, 239}, {0, 1, 1, 239}, {0, 15, 15, 239}, {15, 16, 15, 255}}) {
        const Shape disc = Within({0, c.top, 16, c.bottom}, Of(FillCircleKernel, YPoint{8, 8}, 8));
        const std::vector<int> row = Coverages({17, 17}, disc)[c.row];
        // The slice holds pixels 2 to 5, and only pixel 4 varies between the cases.
        EXPECT_EQ(std::vector(row.begin() + 2, row.begin() + 6), (std::vector{no, 101, c.expected, 255})) << c.top;
    }
}

TEST(RoundRectangle, OutlineIsACirclePulledApart) {
    const Grid outline = Coverages({11, 9}, Of(RoundRectangleKernel, YRect{0, 0, 10, 8}, 3));
    // The corner has the numbers of the circle of radius 3, with the straight side in between at
    // 255.
    EXPECT_EQ(outline[0], (std::vector{no, 60, 211, 255, 255, 255, 255, 255, 211, 60, no}));
    EXPECT_EQ(outline[7], (std::vector{60, 195, 44, no, no, no, no, no, 44, 195, 60}));
    EXPECT_EQ(outline[5], (std::vector{255, no, no, no, no, no, no, no, no, no, 255}));
    // A radius of 50 is cut to 6, half the distance between the sides, which leaves a plain
    // circle.
    EXPECT_EQ(Coverages({13, 13}, Of(RoundRectangleKernel, YRect{0, 0, 12, 12}, 50)),
              Coverages({13, 13}, Of(CircleKernel, YPoint{6, 6}, 6)));
}

TEST(RoundRectangle, FillFadesAtItsCorners) {
    const Grid oblong = Coverages({10, 8}, Of(FillRoundRectangleKernel, YRect{0, 0, 9, 7}, 3));
    // The corner's centre is {3, 3}. Pixel 2 is sqrt(10) = 3.16 away and gets 255 * (4 - 3.16) =
    // 213.
    EXPECT_EQ(oblong[0], (std::vector{no, 100, 213, 255, 255, 255, 255, 213, 100, no}));
    EXPECT_EQ(oblong[5], (std::vector{213, 255, 255, 255, 255, 255, 255, 255, 255, 213}));
    EXPECT_EQ(oblong[4], std::vector(10, 255));
    EXPECT_EQ(Coverages({13, 13}, Of(FillRoundRectangleKernel, YRect{0, 0, 12, 12}, 50))[12],
              (std::vector{no, no, no, 74, 172, 233, 255, 233, 172, 74, no, no, no}));
    EXPECT_EQ(Coverages({3, 13}, Of(FillRoundRectangleKernel, YRect{0, 0, 12, 12}, 4))[1], (std::vector{0, 255, 255}));
}

TEST(RoundRectangle, NeverVisitsAPixelTwice) {
    for (const auto kernel : {RoundRectangleKernel, FillRoundRectangleKernel}) {
        // The narrow sizes with radii up to 6 make opposite corners meet, where a pixel could
        // easily be drawn for both.
        for (const YSize size : {YSize{1, 1}, {1, 5}, {5, 1}, {2, 7}, {3, 3}, {11, 12}, {12, 11}}) {
            for (int radius = 0; radius <= 6; ++radius) {
                const Grid visits = Visits(size, Of(kernel, YRect::FromSize(size), radius));
                // A maximum of exactly 1 also demands that no row is left out.
                for (const auto& row : visits) EXPECT_EQ(*std::max_element(row.begin(), row.end()), 1);
            }
        }
    }
}

}  // namespace
}  // namespace ondrima
