/*
 * Draws on tiny canvases with the copy, pattern, stretch and mask kernels and compares the pixels
 * with grids worked out by hand. The tests with a table give every case a fresh target, so a pixel
 * that the kernel leaves alone stays 0. Rectangles include their right and bottom edges, so {0, 0,
 * 9, 0} is ten pixels wide and one high. The kernels have to clip destinations and source areas
 * that reach past a canvas without shifting the picture.
 */
#include "gui/graphics/raster/BlockTransfer.h"
#include "gui/graphics/raster/Canvas.h"
#include "gui/graphics/raster/MaskTransfer.h"
#include "gui/graphics/raster/StretchTransfer.h"

namespace ondrima {
namespace {

using enum YColorOp;

// A destination cut off at the left or top skips as many source pixels. In the first case the
// target's corner lies 2 right of and 1 below the destination's, so it shows source pixel (2, 1),
// a 7. A negative origin works the other way: with {-2, -1} at x = 1 the source's first pixel
// lands at (3, 1).
TEST(BlockTransfer, ClippingKeepsTheImageAligned) {
    struct Case {
        YRect destination;
        YPoint origin;
        Grid expected;
    };
    const Case cases[] = {
        {{-2, -1, 9, 9}, {0, 0}, {{7, 8, 0, 0, 0}, {0, 0, 0, 0, 0}}},
        {{1, 0, 9, 9}, {-2, -1}, {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 2}}},
        {{0, 0, 9, 0}, {1, 0}, {{2, 3, 4, 0, 0}, {0, 0, 0, 0, 0}}},
        {{0, 0, 9, 9}, {4, 0}, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
        {{3, 0, 2, 9}, {0, 0}, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
    };
    Canvas source = Canvas::OfLevels({{1, 2, 3, 4}, {5, 6, 7, 8}});
    for (const Case& c : cases) {
        Canvas target({5, 2});
        BitBltKernel(target.View(), c.destination, source.View(), c.origin, 255, Copy);
        EXPECT_EQ(target.Blue(), c.expected) << "case " << &c - cases;
    }
}

TEST(BlockTransfer, OnlyThePlainCopyIgnoresTheDrawingAlpha) {
    Canvas source({1, 1}, Grey(255)), target({3, 1});
    BitBltKernel(target.View(), {0, 0, 0, 0}, source.View(), {}, 128, Copy);
    AlphaScaledCopyKernel(target.View(), {1, 0, 1, 0}, source.View(), {}, 128);
    PatBltKernel(target.View(), {2, 0, 2, 0}, source.View(), source.clip, 128, {}, Copy);
    EXPECT_EQ(target.pixels, (std::vector{Grey(255), Grey(255, 128), Grey(255, 128)}));
}

// The tile repeats from the origin, not from the visible corner. In the first case x = 0 is 5
// right of the origin, 5 mod 4 is 1, and y = 0 is 1 below it, so it shows source (1, 1), a 6. A
// tile that sticks out of the source is cut to it first, so {2, -4, 9, 9} repeats 2 by 2 pixels.
TEST(PatternFill, StaysAnchoredAndReadsOnlyTheSource) {
    struct Case {
        YRect tile;
        YPoint origin;
        Grid expected;
    };
    const Case cases[] = {
        {{0, 0, 3, 1}, {-5, -1}, {{6, 7, 8, 5, 6}, {2, 3, 4, 1, 2}, {6, 7, 8, 5, 6}}},
        {{1, 1, 3, 1}, {1, 2}, {{8, 6, 7, 8, 6}, {8, 6, 7, 8, 6}, {8, 6, 7, 8, 6}}},
        {{2, -4, 9, 9}, {0, 0}, {{3, 4, 3, 4, 3}, {7, 8, 7, 8, 7}, {3, 4, 3, 4, 3}}},
        {{3, 0, 0, 1}, {0, 0}, Grid(3, {0, 0, 0, 0, 0})},
        {{4, 0, 6, 1}, {0, 0}, Grid(3, {0, 0, 0, 0, 0})},
    };
    Canvas source = Canvas::OfLevels({{1, 2, 3, 4}, {5, 6, 7, 8}});
    for (const Case& c : cases) {
        Canvas target({5, 3});
        PatBltKernel(target.View(), {-5, -1, 9, 9}, source.View(), c.tile, 255, c.origin, Copy);
        EXPECT_EQ(target.Blue(), c.expected) << "case " << &c - cases;
    }
}

// The ends of both rectangles map onto each other, so 3 pixels over 2 sample at 0, 0.5 and 1, and
// clipping keeps that step. The H kernel stretches across but repeats the source rows downwards:
// with rows 1 to 3 and a top of -1, row 0 shows the 30, as 28. The V kernel does the reverse.
TEST(StretchTransfer, SamplesAndClipsEachAxisByItsOwnRule) {
    const Grid edge = {{0, 255}, {0, 255}};
    const Grid rows = {{10, 10}, {20, 20}, {30, 30}, {40, 40}};
    struct Case {
        decltype(&StretchBltKernel) kernel;
        Grid source;
        YRect destination, from;
        Grid expected;
    };
    // Each of the sampler's two passes takes a step off.
    const Case cases[] = {
        {StretchBltKernel, edge, {0, 0, 2, 0}, {0, 0, 1, 0}, {{0, 125, 253}}},
        {StretchBltKernel, edge, {-1, 0, 1, 0}, {0, 0, 1, 0}, {{125, 253, 0}}},
        {StretchBltKernel, edge, {0, 0, 4, 0}, {0, 0, 2, 0}, {{0, 125, 253, 0, 0}}},
        {StretchBltKernel, edge, {0, 0, 4, 0}, {-1, 0, 1, 0}, {{0, 0, 0, 125, 253}}},
        {StretchBltKernel, edge, {1, 0, 1, 0}, {1, 0, 1, 1}, {{0, 253, 0}}},
        {StretchBltKernel, {{0}, {255}}, {0, 0, 0, 2}, {0, 0, 0, 1}, {{0}, {126}, {254}}},
        {StretchBltKernel, {{200}}, {0, 0, 1, 0}, {7, 7, 7, 7}, {{199, 0}}},
        {StretchBltKernel, {{200}}, {3, 0, 3, 0}, {7, 7, 7, 7}, {{0, 0}}},
        {StretchBltHKernel, rows, {0, -1, 0, 9}, {0, 1, 1, 3}, {{28}, {38}, {18}, {28}}},
        {StretchBltHKernel, rows, {0, 0, 0, 9}, {0, 2, 1, 8}, {{28}, {38}, {28}}},
        {StretchBltHKernel, rows, {0, 0, 0, 9}, {0, 4, 1, 8}, {{0}}},
        {StretchBltVKernel, edge, {-1, 0, 9, 0}, {0, 0, 1, 1}, {{253, 0, 253, 0}}},
    };
    for (const Case& c : cases) {
        Canvas source = Canvas::OfLevels(c.source);
        Canvas target(Canvas::OfLevels(c.expected).size);
        c.kernel(target.View(), c.destination, source.View(), c.from, 255, Copy);
        EXPECT_EQ(target.Blue(), c.expected) << "case " << &c - cases;
    }
}

TEST(StretchTransfer, AWideRowIsSampledAtEvenSteps) {
    std::mt19937 random(2);
    Canvas source = Canvas::OfNoise({151, 2}, random), target({601, 1});
    StretchBltKernel(target.View(), target.clip, source.View(), source.clip, 0, Copy);
    // 151 pixels over 601 give steps of 150 / 600, a quarter, which a float holds exactly, so the
    // comparison needs no tolerance.
    for (int x = 0; x < 601; ++x)
        ASSERT_EQ(target.pixels[x], BitmapSampleBilinear(source.View(), x / 4.0f, 0).WithAlpha(0)) << x;
}

TEST(MaskTransfer, RunsSkipTheUncoveredPixels) {
    // 18 x 2 pixels: a sector with data, then a uniform one.
    MaskSector sectors[2] = {{0, std::make_unique<MaskSector::Data>()}, {200, nullptr}};
    (*sectors[0].data)[15] = 128;
    (*sectors[0].data)[16 + 14] = 255;
    // Row, first and last column. Data rows are 16 wide, so index 16 + 14 above is column 14 of
    // row 1, and columns 16 and 17 belong to the uniform sector.
    const MaskRun runs[] = {{0, 15, 17}, {1, 14, 14}, {1, 16, 17}};
    MaskView mask{sectors, 18, 2};
    const auto drawn = [&](const YRect& destination, YPoint origin) {
        return Coverages({5, 2},
                         [&](auto view, auto... ink) { AlphaMaskKernel(view, destination, mask, origin, ink...); });
    };

    // Without runs the two pixels of coverage 0 are drawn as well; with them they are left out.
    EXPECT_EQ(drawn({0, 0, 9, 9}, {14, 0}), (Grid{{0, 128, 200, 200, no}, {255, 0, 200, 200, no}}));
    mask.runs = runs;
    const Grid byRuns = {{no, 128, 200, 200, no}, {255, no, 200, 200, no}};
    EXPECT_EQ(drawn({0, 0, 9, 9}, {14, 0}), byRuns);
    EXPECT_EQ(drawn({0, 0, 1, 9}, {15, -1}), (Grid{{no, no, no, no, no}, {128, 200, no, no, no}}));
    EXPECT_EQ(drawn({-2, -1, 9, 9}, {15, 0}), (Grid{{200, no, no, no, no}, {no, no, no, no, no}}));
    EXPECT_EQ(Coverages({5, 2}, [&](auto view, auto... ink) { GlyphKernel(view, {-14, 0}, mask, ink...); }), byRuns);
}

}  // namespace
}  // namespace ondrima
