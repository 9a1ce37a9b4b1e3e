/*
 * Covers the Windows side of drawing: when GDI takes over from the library's own kernels, how near
 * the two results are, and how bitmaps, regions and icons pass to and from GDI handles. A target
 * in system storage lets GDI draw, and the same calls on plain memory give the kernels' result to
 * compare with. Tiny differences in rounding reveal which of the two was at work. The wrappers are
 * checked for releasing the handles they own and for reporting failed calls.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gui/graphics/ImageFiles.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/graphics/gdi/GdiBitmaps.h"
#include "support/common/TemporaryFolder.h"
#include "support/common/Throws.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

using enum YColorOp;

constexpr YColor kRed = YColor::FromRgb(255, 0, 0);

// Kept in system storage, as GDI can only draw into a bitmap that has a handle.
YBitmap Canvas(YSize size = {25, 25}) {
    return FilledBitmap(size, kOpaqueBlack, BitmapStorage::System);
}

/// The kernels blend opaque red to 254 at most, and the system draws it as it is.
bool DrawnBySystem(const YBitmap& bitmap) {
    return std::ranges::any_of(bitmap.Pixels(), [](YColor pixel) { return pixel.r == 255; });
}

TEST(GdiDrawing, TakesOverNearlyOpaqueShapes) {
    // The system takes a shape from alpha 240 upwards. A rectangle goes to it whatever
    // systemDrawsShapes says, a circle only when that is set.
    const struct {
        bool circle, allowed;
        std::uint8_t alpha;
        bool expected;
    } cases[] = {{false, false, 240, true},
                 {false, true, 239, false},
                 {true, false, 255, false},
                 {true, true, 240, true},
                 {true, true, 239, false}};
    for (const auto [circle, allowed, alpha, expected] : cases) {
        YBitmap target = Canvas();
        YDrawerToYBitmap drawer(target);
        drawer.systemDrawsShapes = allowed;
        if (circle)
            drawer.Circle({10, 10}, 5, kRed.WithAlpha(alpha), Alphablend);
        else
            drawer.Rectangle({5, 5, 15, 15}, kRed.WithAlpha(alpha), Alphablend);
        EXPECT_EQ(DrawnBySystem(target), expected);
        // The middle of the outline stays empty, whoever draws it.
        EXPECT_EQ(target.At(10, 10), kOpaqueBlack);
        if (expected) {
            EXPECT_EQ(InkBounds(target, kOpaqueBlack), (YRect{5, 5, 15, 15}));
        }
    }
}

TEST(GdiDrawing, BlendsWithinRoundingOfTheKernels) {
    YBitmap source({10, 10});
    // Alpha runs from 100 to 199 and differs in each pixel, so the blending is tried over many
    // strengths.
    for (int i = 0; YColor & pixel : source.Pixels())
        pixel = YColor::FromRgb(i % 10 * 25, i / 10 * 25, 255, 100 + i), ++i;
    // A copied bitmap lies in plain memory, so the same calls on it go through the kernels.
    YBitmap bySystem = Canvas(), byKernels = bySystem;
    for (YBitmap* target : {&bySystem, &byKernels}) {
        YDrawerToYBitmap drawer(*target);
        // Cuts through both transfers below, so that clipping is compared as well.
        drawer.SetClipRect({13, 0, 24, 24});
        drawer.PatBlt({0, 0, 23, 23}, source, source.GetBounds(), 200, Alphablend);
        drawer.BitBlt({11, 2, 16, 5}, source, {3, 4}, 255, Alphablend);
    }
    // Equal pictures would mean that both had taken the same path and that the tolerance below
    // proved nothing.
    EXPECT_NE(ColorsOf(bySystem), ColorsOf(byKernels));
    EXPECT_TRUE(std::ranges::equal(bySystem.Pixels(), byKernels.Pixels(), [](YColor a, YColor b) {
        return std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 && std::abs(a.b - b.b) <= 4;
    }));
}

TEST(GdiDrawing, LeavesTransfersThatReachPastTheSourceToTheKernels) {
    // Its last column and row are 4, and each transfer below reads beyond an edge.
    const YBitmap source = FilledBitmap({5, 5}, kRed, BitmapStorage::System);
    const auto draw = [&](BitmapStorage storage, auto primitive) {
        YBitmap target = FilledBitmap({12, 12}, kOpaqueBlack, storage);
        YDrawerToYBitmap drawer(target);
        primitive(drawer);
        return ColorsOf(target);
    };
    const std::function<void(YDrawer&)> primitives[] = {
        [&](YDrawer& drawer) {
            // Ten columns from column 2 on would need column 11.
            drawer.BitBlt({0, 0, 9, 9}, source, {2, 2}, 255, Alphablend);
        },
        [&](YDrawer& drawer) {
            drawer.PatBlt({0, 0, 9, 9}, source, {3, 3, 6, 6}, 255, Alphablend);
        },
        [&](YDrawer& drawer) {
            drawer.StretchBlt({0, 0, 9, 9}, source, {-2, -2, 6, 6}, 255, Alphablend);
        },
        [&](YDrawer& drawer) {
            drawer.StretchBlt({0, 0, 9, 9}, source, {-2, -2, 6, 6}, 255, Copy);
        },
        [&](YDrawer& drawer) {
            // The columns fit here, but rows 5 and 6 do not exist.
            drawer.StretchBltH({0, 0, 9, 9}, source, {0, 3, 4, 6}, 255, Alphablend);
        },
    };
    for (int i = 0; const auto& primitive : primitives) {
        const std::vector<YColor> byKernels = draw(BitmapStorage::Memory, primitive);
        // The kernels must have drawn something, or two untouched pictures would pass as equal.
        EXPECT_NE(byKernels, draw(BitmapStorage::Memory, [](YDrawer&) {})) << i;
        EXPECT_EQ(draw(BitmapStorage::System, primitive), byKernels) << i++;
    }
}

TEST(GdiDrawing, SeesChangedPixelsAfterUpdateBitmap) {
    YBitmap source = FilledBitmap({1, 1}, kOpaqueWhite), target = Canvas({1, 1});
    YDrawerToYBitmap drawer(target);
    drawer.BitBlt({0, 0, 0, 0}, source, {}, 255, Alphablend);
    source.At(0, 0) = kRed;
    // Has to follow a direct change of the pixels before the bitmap is drawn again; a remnant of
    // the white pixel would show in green and blue.
    YDrawerToYBitmap::UpdateBitmap(source);
    drawer.BitBlt({0, 0, 0, 0}, source, {}, 255, Alphablend);
    EXPECT_EQ(target.At(0, 0), YColor::FromRgb(254, 0, 0));
}

TEST(GdiDrawing, ReadsPalettedRowsOfAnyWidthInTheirCurrentColours) {
    YBitmap source;
    // Three bytes a row are padded to four, so a reader that ignored the padding would find the
    // marked pixel in the wrong place.
    source.CreatePaletted({3, 3}, {});
    source.RowBytes(2)[1] = 1;
    source.SetPalette({YColor{}, kRed});
    for (int pass = 0; pass < 2; ++pass) {
        YBitmap target({6, 6}, BitmapStorage::System);
        YDrawerToYBitmap(target).StretchBlt(target.GetBounds(), source, source.GetBounds(), 255, Copy);
        // Doubling moves the one red pixel from (1, 2) to columns 2 and 3, rows 4 and 5.
        EXPECT_EQ(InkBounds(target), (YRect{2, 4, 3, 5}));
        EXPECT_TRUE(source.CreateSystemBitmap());  // The second pass reads a section made from the first.
    }
}

TEST(GdiObjects, AreReleasedUnlessBorrowed) {
    std::vector<HGDIOBJ> handles;
    {
        const YBitmap bitmap = Canvas();
        const YWin32Pen pen(1, kRed);
        YWin32BitmapDC context(*GetSysBitmap(bitmap));
        // Locals are destroyed in reverse order, so the selection ends before the context, the pen
        // and the bitmap. The order of these lines matters, since GDI does not delete a pen that
        // is still selected.
        const YWin32DC::Selection selection = context.Select(pen);
        handles = {GetSysBitmap(bitmap)->GetHandle(), pen.GetObjectHandle(), context.GetHandle()};
        // Refers to the same context without owning it; freeing it here as well would release the
        // handle twice.
        const YWin32DC borrowed(context.GetHandle(), HandleOwnership::Borrowed);
    }
    // GetObjectType returns 0 for a handle that no longer names an object.
    for (const HGDIOBJ handle : handles) EXPECT_EQ(GetObjectType(handle), 0u);
}

TEST(GdiObjects, ReportFailures) {
    YWin32DC context = YWin32DC::CreateCompatibleWithDesktop();
    EXPECT_YEXCEPTION(context.Select(YSysBitmap(nullptr, HandleOwnership::Owned)),
                      u"Not initialized GDI object specified to select.");
    EXPECT_YEXCEPTION(YWin32DC(nullptr, HandleOwnership::Borrowed).Rectangle({0, 0, 1, 1}), u"GDI operation error.",
                      YErrorCode::Drawing);
}

TEST(GdiRegion, KeepsThePixelsThatReachTheThreshold) {
    YAlphaMask mask({4, 2});
    mask.SetCoverage(1, 0, 100);
    mask.SetCoverage(2, 0, 99);
    mask.SetCoverage(3, 1, 255);
    // A threshold of 0 takes in every pixel, even uncovered ones; 100 keeps the pixel of exactly
    // 100 and drops the one of 99; 255 leaves only the fully covered one.
    for (const int threshold : {0, 100, 255}) {
        const YWin32Region region = CreateRegionFromAlphaMask(mask, threshold);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(PtInRegion(region.GetHandle(), x, y) != 0, mask.GetCoverage(x, y) >= threshold);
    }
}

TEST(GdiBitmaps, ReachADeviceFromEitherStorage) {
    for (const BitmapStorage storage : {BitmapStorage::System, BitmapStorage::Memory}) {
        const YBitmap screen = Canvas();
        YWin32BitmapDC context(*GetSysBitmap(screen));
        // The rectangle names the same area in the bitmap and on the device. The bitmap ends at
        // column 8, so the right edge of 20 is cut to that.
        CopyToDevice(context, FilledBitmap({9, 9}, kRed, storage), {2, 3, 20, 4});
        EXPECT_EQ(InkBounds(screen, kOpaqueBlack), (YRect{2, 3, 8, 4}));
    }
}

TEST(GdiBitmaps, ComeBackOpaqueOnlyIfTheyHaveNoAlphaAtAll) {
    YBitmap section({2, 1}, BitmapStorage::System), copy;
    ASSERT_TRUE(FromHBITMAP(copy, *GetSysBitmap(section)));
    // No pixel has any alpha, so the section counts as a picture without that channel and becomes
    // opaque.
    EXPECT_EQ(ColorsOf(copy), std::vector(2, kOpaqueBlack));
    // A single pixel with alpha is enough for the channel to be taken as it is, including the 0 of
    // its neighbour.
    section.At(1, 0) = {1, 2, 3, 4};
    ASSERT_TRUE(FromHBITMAP(copy, *GetSysBitmap(section)));
    EXPECT_EQ(ColorsOf(copy), ColorsOf(section));
    // A failed conversion also empties the bitmap and does not leave the earlier picture in it.
    EXPECT_FALSE(FromHBITMAP(copy, YSysBitmap(nullptr, HandleOwnership::Owned)));
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(GdiBitmaps, OfIconsAreTransparentUnderTheMask) {
    const YBitmap colors = FilledBitmap({3, 2}, kRed.WithAlpha(0), BitmapStorage::System);
    // One bit a pixel, highest bit first, in rows padded to two bytes. A set bit marks a
    // transparent pixel: 0x80 the first of the upper row, 0x20 the third of the lower.
    const std::uint8_t maskRows[] = {0x80, 0, 0x20, 0};
    const YSysBitmap mask(CreateBitmap(3, 2, 1, 1, maskRows), HandleOwnership::Owned);
    ICONINFO parts{TRUE, 0, 0, mask.GetHandle(), GetSysBitmap(colors)->GetHandle()};
    // Windows copies both bitmaps into the icon, so the wrappers still own and free theirs, and
    // the icon needs its own DestroyIcon.
    const HICON icon = CreateIconIndirect(&parts);
    YBitmap bitmap;
    EXPECT_TRUE(FromIcon(bitmap, icon));
    DestroyIcon(icon);
    const YColor hole = kRed.WithAlpha(0);
    // The colours had alpha 0 throughout, so the opaque pixels get their alpha from the mask.
    EXPECT_EQ(ColorsOf(bitmap), (std::vector{hole, kRed, kRed, kRed, kRed, hole}));
    EXPECT_FALSE(FromIcon(bitmap, nullptr));
}

TEST(ShellIcon, IsSmallUpTo24Pixels) {
    const TemporaryFolder folder;
    YBitmap icon;
    // The limit is inclusive: 24 gives the small icon and 25 the large. Their widths are asked of
    // the system, as they depend on its settings.
    LoadFileIconBitmap(folder.Path(), icon, 24);
    EXPECT_EQ(icon.GetWidth(), GetSystemMetrics(SM_CXSMICON));
    LoadFileIconBitmap(folder.Write(u"a.txt", ""), icon, 25);
    EXPECT_EQ(icon.GetWidth(), GetSystemMetrics(SM_CXICON));
}

}  // namespace
}  // namespace ondrima
