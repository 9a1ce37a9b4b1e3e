/*
 * Checks how a bitmap is created, copied, resized and recoloured, in its true colour form as well
 * as its paletted one. Small bitmaps with known colours go through one operation and are compared
 * pixel by pixel, with ColorsOf and ColorAt giving the same view of both forms. The adjustments
 * also show which of them respect the clip rectangle.
 */
#include "gui/graphics/YBitmap.h"

#include <gtest/gtest.h>

#include "support/common/Throws.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

constexpr YColor kRed = YColor::FromRgb(255, 0, 0);
constexpr YColor kBlue = YColor::FromRgb(0, 0, 255, 77);

/// One column wide, so that its rows are padded: red, red, blue.
YBitmap PalettedColumn() {
    YBitmap bitmap;
    bitmap.CreatePaletted({1, 3}, {kRed, kBlue});
    // Only the last row's index is written; the two above rely on CreatePaletted starting every
    // pixel at index 0, which is red.
    bitmap.RowBytes(2)[0] = 1;
    return bitmap;
}

TEST(Bitmap, CreateKeepsTheContentsOnlyOfTrueColourOfTheSameSize) {
    YBitmap bitmap = FilledBitmap({1, 3}, kRed);
    // A true colour bitmap that already has this size is left as it is, storage included, so
    // asking for System here yields no system bitmap.
    bitmap.Create({1, 3}, BitmapStorage::System);
    EXPECT_EQ(bitmap.At(0, 2), kRed);
    EXPECT_EQ(bitmap.GetSystemBitmap(), nullptr);

    bitmap = PalettedColumn();
    bitmap.Create({1, 3});
    EXPECT_FALSE(bitmap.IsPaletted());
    EXPECT_EQ(ColorsOf(bitmap), std::vector(3, YColor{}));

    // A negative side gives an empty bitmap. Right and bottom edges are inclusive, hence the -1 in
    // the clip rectangle of nothing.
    bitmap.Create({5, -1});
    EXPECT_EQ(bitmap.GetSize(), YSize{});
    EXPECT_EQ(bitmap.GetClipRect(), (YRect{0, 0, -1, -1}));
}

TEST(Bitmap, RefusesSizesWhoseBytesDoNotFit) {
    YBitmap bitmap({2, 2});
    // At four bytes a pixel the first size needs 2^32 bytes, which is 0 in 32 bits; the second has
    // 2^32 pixels, and the third comes close to 2^64 bytes.
    for (const YSize size : {YSize{32768, 32768}, {65536, 65536}, {0x7FFFFFFF, 0x7FFFFFFF}}) {
        EXPECT_YEXCEPTION(bitmap.Create(size), u"Out of memory.");
        EXPECT_YEXCEPTION(bitmap.CreatePaletted(size, {}), u"Out of memory.");
        EXPECT_TRUE(bitmap.IsEmpty());
    }
}

TEST(Bitmap, CopiesAreDeepAndInPlainMemory) {
    for (YBitmap original : {FilledBitmap({1, 3}, kRed), PalettedColumn()}) {
        original.CreateSystemBitmap();
        original.SetClipRect({0, 1, 0, 1});
        const std::vector<YColor> colors = ColorsOf(original);
        YBitmap copy({7, 7}, BitmapStorage::System);
        copy.CopyFrom(original);
        EXPECT_EQ(copy.IsPaletted(), original.IsPaletted());
        // The original goes before the colours are compared, so a copy that shared its pixels
        // would be found out.
        original.Free();
        EXPECT_EQ(ColorsOf(copy), colors);
        EXPECT_EQ(copy.GetClipRect(), copy.GetBounds());
        EXPECT_EQ(copy.GetSystemBitmap(), nullptr);
    }
}

TEST(Bitmap, FlipsAndResizesThePalettedFormToo) {
    YBitmap bitmap = PalettedColumn();
    bitmap.FlipVertical();
    EXPECT_EQ(ColorsOf(bitmap), (std::vector{kBlue, kRed, kRed}));

    // An empty size is ignored and leaves the bitmap as it was.
    bitmap.Resize({0, 0});
    EXPECT_EQ(bitmap.GetSize(), (YSize{1, 3}));
    bitmap.Resize({4, 9});
    ASSERT_EQ(bitmap.Pixels().size(), 36u);
    EXPECT_GE(bitmap.At(3, 0).b, 253);  // Interpolation loses a step or two.
    EXPECT_GE(bitmap.At(0, 8).r, 253);
}

TEST(BitmapAdjustments, FollowTheirFormulas) {
    const YColor pixel = YColor::FromRgb(200, 100, 0, 77);
    // Contrast scales the distance from 127 by contrast / 255, truncated towards zero, then adds
    // 127 and the brightness. With 128 and -1, red gives 73 * 128 / 255 = 36, so 162, and green
    // -27 * 128 / 255 = -13, so 113. Results are clamped to a byte and the pixel's alpha stays 77.
    // Lower saturation pulls the smaller channels up to the largest. A tint of alpha 0 changes
    // nothing beyond a rounding step.
    const struct {
        void (*adjust)(YBitmap&);
        YColor expected;
    } cases[] = {
        {[](YBitmap& b) { b.AdjustContrastBrightness(255, 0); }, pixel},
        {[](YBitmap& b) { b.AdjustContrastBrightness(0, 10); }, YColor::FromRgb(137, 137, 137, 77)},
        {[](YBitmap& b) { b.AdjustContrastBrightness(128, -1); }, YColor::FromRgb(162, 113, 63, 77)},
        {[](YBitmap& b) { b.AdjustContrastBrightness(0x7FFFFFFF, 0); }, YColor::FromRgb(255, 0, 0, 77)},
        {[](YBitmap& b) { b.AdjustSaturation(0, 0); }, YColor::FromRgb(200, 200, 200, 77)},
        {[](YBitmap& b) { b.AdjustSaturation(-1, 0.5f); }, YColor::FromRgb(200, 150, 101, 77)},
        {[](YBitmap& b) { b.Colorize(kRed.WithAlpha(0)); }, YColor::FromRgb(199, 99, 0, 77)},
        // A pale tint gives its saturation too, unless only the hue is replaced.
        {[](YBitmap& b) { b.Colorize(YColor::FromRgb(255, 128, 128)); }, YColor::FromRgb(199, 99, 99, 77)},
        {[](YBitmap& b) { b.ReplaceHue(YColor::FromRgb(255, 128, 128)); }, YColor::FromRgb(199, 0, 0, 77)},
    };
    for (const auto& [adjust, expected] : cases) {
        YBitmap bitmap = FilledBitmap({1, 1}, pixel);
        adjust(bitmap);
        EXPECT_EQ(bitmap.At(0, 0), expected);
    }
}

TEST(BitmapAdjustments, OnlyContrastHeedsTheClipAndSparesThePalette) {
    YBitmap bitmap = FilledBitmap({2, 1}, kRed);
    bitmap.SetClipRect({1, 0, 1, 0});
    YBitmap paletted = PalettedColumn();
    for (YBitmap* each : {&bitmap, &paletted}) {
        each->AdjustContrastBrightness(0, 0);
        EXPECT_EQ(each->ColorAt(0, 0), kRed);
        // Ignores the clip and does reach the palette: red without saturation becomes its largest
        // channel, 255, in all three.
        each->AdjustSaturation(0, 0);
        EXPECT_EQ(each->ColorAt(0, 0), kOpaqueWhite);
    }
    // This pixel was inside the clip, so contrast 0 had already made it 127 grey, which losing its
    // saturation does not change.
    EXPECT_EQ(bitmap.At(1, 0), YColor::FromRgb(127, 127, 127));
}

}  // namespace
}  // namespace ondrima
