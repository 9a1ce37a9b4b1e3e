/*
 * Runs the drawing calls on small bitmaps and compares the resulting pixels or the bounds of what
 * was inked. DrawPrimitive numbers the primitives, so that one loop can put all of them through
 * the same check: clipping, paletted sources, or drawing through a sub-drawer. The remaining tests
 * pin down single features with hand-computed pixels, such as text shadows, tiling, fitted and
 * framed bitmaps, and label boxes. Clip and current point belong to the bitmap and not to the
 * drawer, which several tests rely on.
 */
#include <gtest/gtest.h>

#include <random>

#include "gui/graphics/FramedDrawing.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/graphics/YSubDrawer.h"
#include "support/common/Throws.h"
#include "support/gui/FakeDrawerStyle.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

using enum YColorOp;

/// Every pixel differs from the others: blue is ten times its column, green ten times its row.
YBitmap Chart(YSize size, BitmapStorage storage = BitmapStorage::Memory) {
    YBitmap bitmap(size, storage);
    // Steps of ten leave room for 26 columns and rows, since 25 * 10 = 250 is the last multiple
    // that fits a byte.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) bitmap.At(x, y) = YColor::FromRgb(200, y * 10, x * 10);
    return bitmap;
}

/// The arguments for any primitive.
struct Stroke {
    // Target area for most primitives. Lines run from its top left to its bottom right corner, and
    // circles take the top left corner as their centre.
    YRect rect;
    // Part of the source to read; BitBlt uses only its top left corner.
    YRect from;
    int radius;
    YColorOp op;
    const YBitmap* source;
};

/// Calls primitive number `index`; false when there are no more.
bool DrawPrimitive(int index, YDrawer& drawer, const Stroke& stroke) {
    // Three pixels a character, four above the baseline and one below.
    static const FixedAdvanceFont font(3, 4, 1);
    const auto [rect, from, radius, op, source] = stroke;
    const YColor color = YColor::FromRgb(250, 120, 30, 245);
    const YPoint points[] = {rect.TopLeft(), {rect.right, rect.top}, rect.BottomRight()};
    // Callers count up from 0 until the default case returns false, so the numbers must have no
    // gaps: a primitive placed after one would never run. The sub-drawer test also refers to 3, 4
    // and 6 by number and has to follow any renumbering.
    switch (index) {
        case 0: drawer.PatBlt(rect, *source, from, 200, op); break;
        case 1: drawer.BitBlt(rect, *source, from.TopLeft(), 200, op); break;
        case 2: drawer.StretchBlt(rect, *source, from, 200, op); break;
        case 3: drawer.StretchBltH(rect, *source, from, 200, op); break;
        case 4: drawer.StretchBltV(rect, *source, from, 200, op); break;
        case 5: drawer.DrawBitmapFitted(rect, *source, from, YFitFlags::Right, 200, op); break;
        case 6:
            DrawBitmapWithLayout(drawer, rect, *source, from,
                                 {{2, 2}, YBitmapFill::Pattern, YBitmapFill::HPattern, YBitmapFill::VPattern}, 200, op);
            break;
        case 7: drawer.AlphaMask(rect, *font.GetGlyph(u'x').mask, {}, color, op); break;
        case 8:
            drawer.AlignedTextOut(font, rect, u"ab cd ef", YTextFlags::Justify | YTextFlags::VCenter, color, op);
            break;
        // The start is set each time, because the current point is left wherever an earlier
        // primitive put it.
        case 9: drawer.MoveTo(points[0]), drawer.LineTo(points[2], color, op); break;
        case 10: drawer.MoveToF(ToPointF(points[0])), drawer.LineToF(ToPointF(points[2]), color, op); break;
        case 11: drawer.Rectangle(rect, color, op); break;
        case 12: drawer.FillRectangle(rect, color, op); break;
        case 13: drawer.FillRectangleGradient(rect, color, kOpaqueWhite, GradientDirection::Horizontal, op); break;
        case 14: drawer.RoundRectangle(rect, radius, color, op); break;
        case 15: drawer.FillRoundRectangle(rect, radius, color, op); break;
        case 16: drawer.Circle(rect.TopLeft(), radius, color, op); break;
        case 17: drawer.FillCircle(rect.TopLeft(), radius, color, op); break;
        case 18: drawer.PolyLine(points, color, op); break;
        case 19: drawer.FillPolygon(points, color, op); break;
        case 20:
            // SetPixel takes no operation, so the case itself must hold back for one that draws
            // nothing.
            if (Draws(op)) drawer.SetPixel(rect.TopLeft(), color);
            break;
        default: return false;
    }
    return true;
}

// On Windows this takes the system's paths as well as the kernels'.
TEST(BitmapDrawer, TouchesNothingOutsideItsClip) {
    // The fixed seed repeats the same rounds on every run, so a round number in a failure message
    // can be reproduced.
    std::mt19937 random(1);
    const auto number = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
    const auto anyRect = [&](int size) {
        // Braces evaluate their elements from left to right, which keeps the order of the random
        // numbers fixed; function arguments would not.
        const YRect rect{number(-4, size), number(-4, size), number(-4, size + 4), number(-4, size + 4)};
        // One rectangle in four stays as drawn and may have its edges reversed; the others are put
        // in order.
        return number(0, 3) ? rect.Normalized() : rect;
    };
    // Sources are an ordinary bitmap, a single pixel in system storage, an empty bitmap, and a
    // paletted one that the next statement fills in.
    YBitmap sources[] = {Chart({7, 5}), Chart({1, 1}, BitmapStorage::System), {}, {}};
    sources[3].CreatePaletted({7, 5}, {kOpaqueWhite});

    for (int round = 0; round < 600; ++round) {
        // Two thirds of the rounds go to Alphablend and Copy, the rest to an operation numbered 0
        // to 17. The storage below depends on the round modulo 4, so each twelve rounds pair every
        // kind of operation with both storages.
        const YColorOp op = round % 3 == 0 ? Alphablend : round % 3 == 1 ? Copy : YColorOp{number(0, 17)};
        const Stroke stroke{anyRect(20), anyRect(5), number(-2, 15), op, &sources[number(0, 3)]};
        const YRect clip = anyRect(20);
        YBitmap target =
            FilledBitmap({20, 20}, kOpaqueBlack, round % 4 ? BitmapStorage::System : BitmapStorage::Memory);
        YDrawerToYBitmap drawer(target);
        drawer.systemDrawsShapes = number(0, 1);
        // Set on the bitmap's own drawer, in target coordinates. The sub-drawer shifts its drawing
        // by (1, -2) but must still obey this clip.
        drawer.SetClipRect(clip);
        YSubDrawer subDrawer(drawer, {1, -2});
        YDrawer& used = number(0, 1) ? static_cast<YDrawer&>(subDrawer) : drawer;
        for (int index = 0; DrawPrimitive(index, used, stroke); ++index) {
            // Ink adds up over the primitives of a round, so checking after each one names the
            // first that strays. An empty or reversed clip allows no ink at all.
            const YRect ink = InkBounds(target, kOpaqueBlack);
            ASSERT_TRUE(ink.IsEmpty() || clip.Contains(ink)) << "round " << round << ", primitive " << index;
        }
    }
}

TEST(BitmapDrawer, DrawsFromAPalettedBitmapAsFromItsColoursButNeverIntoOne) {
    YBitmap paletted;
    paletted.CreatePaletted({5, 5}, {kOpaqueWhite, YColor{1, 2, 3, 99}});
    paletted.RowBytes(4)[3] = 1;
    YBitmap plain({5, 5});
    // The same colours, one by one, as true colour pixels.
    std::ranges::copy(ColorsOf(paletted), plain.Pixels().begin());

    for (int index = 0;; ++index) {
        // The first two start from equal pictures, one for each form of the source; the third has
        // a palette and must refuse everything.
        YBitmap results[] = {Chart({12, 12}), Chart({12, 12}), paletted};
        YDrawerToYBitmap fromPlain(results[0]), fromPaletted(results[1]), intoPaletted(results[2]);
        if (!DrawPrimitive(index, fromPlain, {{1, 1, 10, 10}, plain.GetBounds(), 3, Alphablend, &plain})) break;
        DrawPrimitive(index, fromPaletted, {{1, 1, 10, 10}, plain.GetBounds(), 3, Alphablend, &paletted});
        DrawPrimitive(index, intoPaletted, {{1, 1, 10, 10}, plain.GetBounds(), 3, Copy, &plain});
        // Proves that the primitive drew something, without which the comparison below would hold
        // for a call that does nothing.
        EXPECT_NE(ColorsOf(results[0]), ColorsOf(Chart({12, 12}))) << index;
        EXPECT_EQ(ColorsOf(results[1]), ColorsOf(results[0])) << index;
        EXPECT_EQ(ColorsOf(results[2]), ColorsOf(paletted)) << index;
    }
}

TEST(BitmapDrawer, SharesItsClipAndCurrentPointWithOtherDrawersOfTheBitmap) {
    YBitmap target = FilledBitmap({100, 50}, kOpaqueWhite);
    YDrawerToYBitmap first(target), second(target);
    // The clip is cut to the bitmap, whose last column is 99 and last row 49.
    first.SetClipRect({-10, 2, 500, 500});
    EXPECT_EQ(second.GetClipRect(), (YRect{0, 2, 99, 49}));
    // Row 1 lies outside the clip, and reading there gives opaque black whatever the bitmap holds.
    EXPECT_EQ(second.GetPixel({0, 1}), kOpaqueBlack);
    EXPECT_EQ(second.GetPixel({0, 2}), kOpaqueWhite);
    {
        // Narrows the present clip instead of replacing it, so the top stays at 2. The old clip
        // returns at the end of the block, and the line below needs it: its ends at columns 3 and
        // 9 lie outside 5 to 6.
        const YClipRectangleSaver saver(first, {5, 0, 6, 6});
        EXPECT_EQ(first.GetClipRect(), (YRect{5, 2, 6, 6}));
    }
    first.MoveTo({3, 4});
    // With None nothing is drawn and the current point stays at (3, 4). The second drawer then
    // starts from there and not from (50, 40), which gives ink from column 3 to 9 on row 4.
    first.LineTo({50, 40}, kOpaqueBlack, None);
    second.LineTo({9, 4}, kOpaqueBlack, Copy);
    EXPECT_EQ(InkBounds(target, kOpaqueWhite), (YRect{3, 4, 9, 4}));
}

TEST(BitmapDrawer, ShadowsTextOfMoreThanTenPixelsInTheInverseColour) {
    const auto draw = [](int lineHeight, YColor color) {
        YBitmap target({20, 20});
        YDrawerToYBitmap drawer(target);
        drawer.shadowAlpha = 128;
        // The glyph is 3 by 8 pixels at any line height. Only the room below the baseline changes,
        // 2 pixels or 3, and with it the side of the limit that the line height falls on.
        drawer.AlignedTextOut(FixedAdvanceFont(4, 8, lineHeight - 8), {2, 2, 19, 19}, u"x", YTextFlags::Left, color,
                              Copy);
        return target;
    };
    const YColor color = YColor::FromRgb(255, 200, 0);
    EXPECT_EQ(InkBounds(draw(10, color)), (YRect{2, 2, 4, 9}));
    YBitmap shadowed = draw(11, color);
    // The shadow lies one pixel to the right and below, so the bounds grow by one in both
    // directions.
    EXPECT_EQ(InkBounds(shadowed), (YRect{2, 2, 5, 10}));
    EXPECT_EQ(shadowed.At(4, 9), color);
    EXPECT_EQ(shadowed.At(5, 10), YColor::FromRgb(0, 55, 255, 128));
    // Fully transparent text casts no shadow either.
    EXPECT_TRUE(InkBounds(draw(11, color.WithAlpha(0))).IsEmpty());
}

TEST(SubDrawer, DrawsWhatItsTargetWouldAtTheOffset) {
    const YBitmap source = Chart({5, 5});
    // Case numbers in DrawPrimitive.
    constexpr int kFirstStretchedBand = 3, kLastStretchedBand = 4, kNineParts = 6;
    for (int index = 0;; ++index) {
        YBitmap expected = Chart({16, 16}), actual = expected;
        YDrawerToYBitmap direct(expected), target(actual);
        YSubDrawer subDrawer(target, {-10, -20});
        // The same primitive at the place where the sub-drawer's rectangle ends up: 12 - 10 = 2
        // and 21 - 20 = 1 for its top left corner.
        if (!DrawPrimitive(index, direct, {{2, 1, 13, 12}, {0, 0, 4, 4}, 3, Alphablend, &source})) break;
        DrawPrimitive(index, subDrawer, {{12, 21, 23, 32}, {0, 0, 4, 4}, 3, Alphablend, &source});
        // Bands go through the stretch in both directions, which rounds once more than the kernels for one.
        const bool banded = index == kFirstStretchedBand || index == kLastStretchedBand || index == kNineParts;
        const auto near = [&](YColor a, YColor b) {
            // Sums the differences of three channels: none is allowed for most primitives, six in
            // total for the banded ones.
            return std::abs(a.b - b.b) + std::abs(a.g - b.g) + std::abs(a.r - b.r) <= (banded ? 6 : 0);
        };
        EXPECT_TRUE(std::ranges::equal(actual.Pixels(), expected.Pixels(), near)) << index;
    }
}

TEST(SubDrawer, HasItsOwnSizeButTheTargetsClipAndAlwaysBlendsText) {
    YBitmap bitmap = FilledBitmap({30, 20}, kOpaqueBlack);
    YDrawerToYBitmap target(bitmap);
    // A width of 0 takes what the target has left beyond the offset, 30 - 4 = 26, while the height
    // of 2 is used as given.
    YSubDrawer drawer(target, {4, 5}, {0, 2});
    EXPECT_EQ(drawer.GetBounds().Size(), (YSize{26, 2}));
    // Shifted by (4, 5) on its way to the target. It may reach past the sub-drawer's own height of
    // 2, because that size does not limit drawing.
    drawer.SetClipRect({0, 0, 9, 9});
    EXPECT_EQ(target.GetClipRect(), (YRect{4, 5, 13, 14}));
    EXPECT_EQ(drawer.GetClipRect(), (YRect{0, 0, 9, 9}));
    drawer.AlignedTextOut(FixedAdvanceFont(), {0, 0, 9, 9}, u"x", YTextFlags::Left, kOpaqueWhite, Subtract);
    // Row 7 is the glyph's lowest and still gets drawn. White blended over black gives 254, where
    // subtracting it would have left black.
    EXPECT_EQ(drawer.GetPixel({0, 7}), YColor::FromRgb(254, 254, 254));
}

TEST(SubDrawer, TilesOnlyWhatCanBeSeen) {
    constexpr int kFar = 2'000'000'000;  // One less than a multiple of 3.
    YBitmap bitmap({4, 1});
    YDrawerToYBitmap target(bitmap);
    const YBitmap source = Chart({5, 5});
    // Tiles of 3 by 3 start at -2,000,000,000, and 2,000,000,000 leaves 2 when divided by 3.
    // Target column 0 therefore shows source column 1 + 2 = 3, followed by 1, 2 and 3, and the row
    // is 3 likewise. Visiting every tile would take over a billion steps in each direction, and
    // the full width of the rectangle does not fit a 32-bit int.
    YSubDrawer(target, {}).PatBlt({-kFar, -kFar, kFar, kFar}, source, {1, 1, 3, 3}, 255, Copy);
    EXPECT_EQ(ColorsOf(bitmap),
              (std::vector{source.ColorAt(3, 3), source.ColorAt(1, 3), source.ColorAt(2, 3), source.ColorAt(3, 3)}));
}

TEST(StyleDrawer, AnswersForItsControlAlsoThroughASubDrawer) {
    FakeDrawerStyle style;
    // Without a font of its own the control gets the normal one.
    EXPECT_EQ(&YDrawerUsingStyle(style, {}).GetStdFont(YStdFont::Own), &style.Font(YStdFont::Normal));

    YDrawerUsingStyle drawer(style, {.enabled = true}, YStdFont::Bold);
    YSubDrawer subDrawer(drawer, {1, 1});
    EXPECT_EQ(&subDrawer.GetStdFont(YStdFont::Own), &style.Font(YStdFont::Bold));
    EXPECT_EQ(subDrawer.GetStateMetric(), style.Metric(YStyleMetric::AlphaEnabled));
    // Passed on to the drawer behind it, which then reports the metric for a disabled control, as
    // enabled is not set here.
    subDrawer.SetState({.focused = true});
    EXPECT_EQ(drawer.GetStateMetric(), style.Metric(YStyleMetric::AlphaDisabled));
    drawer.FillRectangle({0, 0, 9, 9}, kOpaqueWhite, Copy);  // It has no bitmap, and must not mind.
}

TEST(FittedBitmap, KeepsItsProportionsAndIsNeverEnlarged) {
    using enum YFitFlags;
    const YBitmap source = FilledBitmap({101, 51}, kOpaqueWhite);
    // Edges are inclusive, so the source spans 100 by 50 steps. Centred in 301 columns it starts
    // at (301 - 101) / 2 = 100. In a box 50 steps wide the height becomes 25 steps, rows 37 to 62.
    // FullWidth and FullHeight stretch one direction only and keep the other at its own size, so
    // they give up the proportions. A target one column wide gets nothing.
    const struct {
        YRect to;
        YFitFlags flags;
        YRect expected;
        bool scaled;
    } cases[] = {
        {{0, 0, 300, 300}, Center, {100, 125, 200, 175}, false},
        {{5, 6, 300, 300}, Left | Right | Top | Bottom, {5, 6, 105, 56}, false},
        {{0, 0, 50, 100}, Center, {0, 37, 50, 62}, true},
        {{0, 0, 300, 10}, Right | Bottom, {280, 0, 300, 10}, true},
        {{0, 0, 300, 300}, FullWidth | Right | Bottom, {0, 250, 300, 300}, true},
        {{0, 0, 300, 300}, FullHeight, {100, 0, 200, 300}, true},
        {{7, 0, 7, 300}, Center, {}, true},
    };
    for (const auto& [to, flags, expected, scaled] : cases) {
        YBitmap target({301, 301});
        YDrawerToYBitmap(target).DrawBitmapFitted(to, source, source.GetBounds(), flags, 255, Copy);
        EXPECT_EQ(InkBounds(target), expected);
        // Plain copying keeps pure white, while scaling loses a step, which tells the two apart.
        // In the last case nothing is drawn, and the untouched pixel is not white either.
        EXPECT_EQ(target.At(expected.left, expected.top) != kOpaqueWhite, scaled);
    }
}

TEST(FramedBitmap, KeepsItsCornersAndFillsEachPartInItsOwnWay) {
    using enum YBitmapFill;
    const YBitmap source = Chart({6, 4});
    YBitmap target({11, 7});
    YDrawerToYBitmap drawer(target);
    // Which column and row of the source show along a row and a column of the target.
    const auto shown = [&](YPoint start, YPoint step) {
        std::string digits;
        // Adding 6 before the division absorbs what scaling loses or adds: 24 to 33 all count as
        // column 3.
        for (YPoint p = start; target.GetBounds().Contains(p); p += step)
            digits += '0' + ((step.x ? target.At(p.x, p.y).b : target.At(p.x, p.y).g) + 6) / 10;
        return digits;
    };

    DrawBitmapWithLayout(drawer, target.GetBounds(), source, source.GetBounds(), {{2, 1}, Stretch, HPattern, VPattern},
                         255, Copy);
    // Corners take columns 0, 1 and 4, 5; between them columns 2 and 3 repeat over the seven that
    // remain.
    for (const int edge : {0, 6}) EXPECT_EQ(shown({0, edge}, {1, 0}), "01232323245");
    // Rows 0 and 3 stay at the ends, and rows 1 and 2 repeat over the five between.
    for (const int edge : {0, 10}) EXPECT_EQ(shown({edge, 0}, {0, 1}), "0121213");
    // In the centre columns 2 and 3 are stretched over seven, four of one and three of the other.
    EXPECT_EQ(shown({0, 3}, {1, 0}), "01222233345");

    // With corners of no size the whole source is the centre, so it repeats every six columns.
    DrawBitmapWithLayout(drawer, target.GetBounds(), source, source.GetBounds(), {{}, Pattern}, 255, Copy);
    EXPECT_EQ(shown({0, 3}, {1, 0}), "01234501234");

    // Not one of the known fills. A target of the source's size never gets to look at it, but a
    // larger one throws.
    const YBitmapLayout invalid{{}, YBitmapFill{4}};
    DrawBitmapWithLayout(drawer, {1, 0, 6, 3}, source, source.GetBounds(), invalid, 255, Copy);
    // Columns 1 to 6 show the fresh copy; column 0 and the last four are left from the pattern
    // before.
    EXPECT_EQ(shown({0, 3}, {1, 0}), "00123451234") << "at its own size it is copied whole";
    EXPECT_YEXCEPTION(DrawBitmapWithLayout(drawer, target.GetBounds(), source, source.GetBounds(), invalid, 255, Copy),
                      u"Invalid bitmap layout flags specified for processing.");
}

TEST(Boxes, AreTranslucentInsideTheirFrames) {
    const FakeDrawerStyle style;
    YBitmap target = FilledBitmap({20, 20}, kOpaqueBlack);
    YDrawerUsingStyle drawer(target, style, {});
    DrawLabelBox(drawer, u"x", YColor{}, kOpaqueWhite, FixedAdvanceFont(), {0, 0, 19, 19});
    // Column 0 is the frame, close to full white. Column 1 is the filling, dark because most of
    // the black behind it shows through.
    EXPECT_EQ(target.At(0, 5).r, 254);
    EXPECT_EQ(target.At(1, 5).r, 99);
    EXPECT_EQ(target.At(2, 2).r, 194) << "the inverse of the shape colour";

    // The drawer stays attached to the same bitmap object, whose contents are replaced under it.
    target = FilledBitmap({20, 20}, kOpaqueWhite);
    // The corners come in reverse order, as from a drag up and to the left, and are sorted before
    // drawing.
    DrawSelectionRectangle(drawer, {9, 8, 2, 3}, YStdColor::Blue);
    EXPECT_EQ(InkBounds(target, kOpaqueWhite), (YRect{2, 3, 9, 8}));
    EXPECT_EQ(target.At(5, 5), YColor::FromRgb(204, 204, 254));
    EXPECT_EQ(target.At(2, 5), YColor::FromRgb(6, 0, 0));
}

TEST(Boxes, HoldTheirLabelOnOneLineWhateverThePadding) {
    // Small scales give the labels of graphs a padding of less than the box's frame and room around its text.
    const FakeDrawerStyle style;
    const FixedAdvanceFont font;  // 6 pixels a character, 8 above the baseline
    for (const int padding : {0, 3, 4, 8}) {
        const YSize size = MeasureLabelBox(font, u"12 Hz", padding);
        YBitmap target = FilledBitmap(size, kOpaqueBlack);
        YDrawerUsingStyle drawer(target, style, {});
        DrawLabelBox(drawer, u"12 Hz", kOpaqueWhite, kOpaqueBlack, font, YRect::FromSize(size));
        // The text starts at (2, 2) for each padding. Five characters of 6 pixels end at column
        // 30, as the last pixel of each advance is blank, and its 8 rows end at row 9.
        EXPECT_EQ(InkBounds(target, kOpaqueBlack), (YRect{2, 2, 2 + 5 * 6 - 2, 2 + 8 - 1})) << padding;
    }
    EXPECT_EQ(MeasureLabelBox(font, u"12 Hz", 8), (YSize{5 * 6 + 8, 10 + 8}));
}

}  // namespace
}  // namespace ondrima
