/*
 * Pins down the arithmetic of the colour operators to the exact byte. The same colour goes through
 * a fill, a block transfer and the single-pixel BlendPixel, and the paths are held against fixed
 * values or against each other. Blended is the reference for the row code: it works on one pixel
 * at a time, with the operator picked at run time. Expected values include rounding losses, so a
 * more exact formula would fail here.
 */
#include "gui/graphics/raster/BlockTransfer.h"
#include "gui/graphics/raster/Canvas.h"
#include "gui/graphics/raster/PixelOperators.h"
#include "gui/graphics/raster/Rectangles.h"
#include "gui/graphics/raster/RowBlending.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

using enum YColorOp;

// `pixel` is a copy, so the caller's pixel stays as it was and the result is returned.
// WithOperator turns the run-time value into the template argument that BlendPixel needs.
YColor Blended(YColorOp op, YColor pixel, YColor color, int coverage = 255) {
    WithOperator(op, [&]<YColorOp chosen>() { BlendPixel<chosen>(pixel, color, coverage); });
    return pixel;
}

TEST(ColorOp, EveryFormulaGivesItsBytesAsAFillAndAsATransfer) {
    const YColor pixel{200, 100, 30, 77};
    const YColor color{50, 180, 250, 160};
    // Alphablend is (pixel * (255 - alpha) + color * alpha) / 256, so blue is (200 * 95 + 50 *
    // 160) / 256 = 105 if it is the first channel. The pixel's alpha stays 77 except under Copy,
    // which takes 160, and Overlay, which adds up to 237.
    const std::pair<YColorOp, YColor> cases[] = {
        {None, {200, 100, 30, 77}},
        {Alphablend, {105, 149, 167, 77}},
        {Modulate, {98, 81, 29, 77}},
        {Copy, {50, 180, 250, 160}},
        {Overlay, {105, 149, 167, 237}},
        {Color, {92, 123, 136, 77}},
        {Invert, {108, 133, 151, 77}},
        {Add, {231, 213, 186, 77}},
        {Subtract, {169, 0, 0, 77}},
        {Lighten, {255, 127, 38, 77}},
        {Darken, {197, 98, 29, 77}},
        {Difference, {74, 87, 148, 77}},
        {IncContrast, {233, 37, 11, 77}},
        {DecContrast, {162, 104, 31, 77}},
        {LightenByContrast, {227, 179, 77, 77}},
        {DarkenByContrast, {144, 64, 27, 77}},
        {AddAndOverflow, {250, 24, 24, 77}},
        {YColorOp{17}, pixel},
    };
    for (const auto& [op, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(op));
        // Each path gets its own pixel, since a second operation on the first result would give
        // other bytes.
        Canvas filled({1, 1}, pixel), transferred({1, 1}, pixel), source({1, 1}, color);
        FillRectangleKernel(filled.View(), filled.clip, color, op);
        BitBltKernel(transferred.View(), transferred.clip, source.View(), {}, 255, op);
        EXPECT_EQ(filled.pixels[0], expected);
        EXPECT_EQ(transferred.pixels[0], expected);
    }
}

TEST(ColorOp, ExtremesKeepTheirOddBytes) {
    struct Case {
        YColorOp op;
        YColor pixel, color;
        int coverage;
        YColor expected;
    };
    // Dividing by 256 rather than 255 costs a level even at the ends: full white over black gives
    // 254, and coverage 0 turns 100 into 99. Copy at coverage 0 still stores the colour, with
    // alpha 0. AddAndOverflow ignores coverage and wraps: 100 + 200 - 256 = 44.
    const Case cases[] = {
        {Alphablend, Grey(0), Grey(255), 255, Grey(254)},
        {Alphablend, Grey(100), Grey(255), 0, Grey(99)},
        {Add, Grey(100), Grey(255), 0, Grey(100)},
        {Copy, Grey(100), Grey(7), 0, Grey(7, 0)},
        {Overlay, Grey(100, 0), Grey(200), 128, Grey(200, 128)},
        {Overlay, Grey(0, 200), Grey(255), 255, Grey(254, 255)},
        {Difference, Grey(200), Grey(50), 255, Grey(0)},
        {IncContrast, Grey(140), Grey(0), 255, Grey(254)},
        {IncContrast, Grey(110), Grey(0), 255, Grey(0)},
        {LightenByContrast, Grey(0), Grey(255), 255, Grey(255)},
        {DarkenByContrast, Grey(255), Grey(0), 255, Grey(0)},
        {Lighten, Grey(0), {0, 0, 99, 255}, 255, Grey(99)},
        {Darken, Grey(0), Grey(0), 255, Grey(0)},
        {AddAndOverflow, Grey(100, 9), Grey(200, 0), 0, Grey(44, 9)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Blended(c.op, c.pixel, c.color, c.coverage), c.expected) << "case " << &c - cases;
}

TEST(ColorOp, VectorAlphablendEqualsThePlainOperator) {
    std::mt19937 random(1);
    for (int alpha = 0; alpha < 256; ++alpha) {
        // Widths of 256 to 259 leave 0 to 3 pixels after the last group of four, so the end of a
        // row is tested as well.
        const YSize size{256 + alpha % 4, 1};
        Canvas source = Canvas::OfNoise(size, random);
        // The first 256 source pixels go through all alpha values, and the outer loop pairs each
        // with every overall alpha.
        for (int i = 0; i < 256; ++i) source.pixels[i].a = i;
        const YColor color = YColor::FromArgb(random()).WithAlpha(alpha);
        const Canvas before = Canvas::OfNoise(size, random);

        Canvas filled = before, transferred = before;
        Brush(filled.View(), color, Alphablend).Fill(filled.clip);
        BitBltKernel(transferred.View(), transferred.clip, source.View(), {}, alpha, Alphablend);
        for (int i = 0; i < size.width; ++i) {
            ASSERT_EQ(filled.pixels[i], Blended(Alphablend, before.pixels[i], color));
            ASSERT_EQ(transferred.pixels[i], Blended(Alphablend, before.pixels[i], source.pixels[i], alpha));
        }
    }
}

// Upper and lower case are equal here, and an unknown name throws an exception that quotes it.
TEST(ColorOp, IsParsedByName) {
    EXPECT_EQ(ParseColorOp(u""), Alphablend);
    EXPECT_EQ(ParseColorOp(u"none"), None);
    EXPECT_EQ(ParseColorOp(u"LIGHTEN"), Lighten);
    EXPECT_EQ(ParseColorOp(u"LightenByContrast"), LightenByContrast);
    EXPECT_EQ(ParseColorOp(u"AddAndOverflow"), AddAndOverflow);
    EXPECT_YEXCEPTION(ParseColorOp(u"Blur"), u"Invalid YColorOp identifier to parse (Blur).");
}

}  // namespace
}  // namespace ondrima
