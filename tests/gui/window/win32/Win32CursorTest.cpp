/*
 * Paints cursors into an off-screen bitmap and reads the pixels back, so that the alpha threshold
 * is judged by what Windows draws. RowCursor makes a one-row cursor, CoveredPixels draws its
 * native form on white and notes which pixels turned black. The last test goes through the window
 * port instead, and compares the native object that the cursor holds before and after another
 * cursor was shown.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "gui/window/WindowPort.h"
#include "gui/window/win32/YWin32Cursor.h"

namespace ondrima {
namespace {

/// One row of pixels whose alpha rises from nothing to opaque.
YCursor RowCursor(std::uint8_t threshold) {
    constexpr std::uint8_t kAlphas[] = {0, 99, 100, 255};
    YBitmap image(YSize{static_cast<int>(std::size(kAlphas)), 1});
    for (int x = 0; x < image.GetWidth(); ++x) image.At(x, 0) = YColor::FromRgb(0, 0, 0, kAlphas[x]);
    return YCursor(std::move(image), {2, 0}, threshold);
}

/// Where the cursor covers a white screen with its own black.
std::vector<bool> CoveredPixels(const YWin32Cursor& cursor, int width) {
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    // Made to match the screen: a new memory context holds a monochrome bitmap, and one compatible
    // with that would be monochrome too.
    const HBITMAP target = CreateCompatibleBitmap(screen, width, 1);
    const HGDIOBJ previous = SelectObject(memory, target);
    PatBlt(memory, 0, 0, width, 1, WHITENESS);
    DrawIconEx(memory, 0, 0, cursor.GetHandle(), width, 1, 0, nullptr, DI_NORMAL);
    std::vector<bool> covered;
    for (int x = 0; x < width; ++x) covered.push_back(GetPixel(memory, x, 0) == RGB(0, 0, 0));
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
    // first.
    SelectObject(memory, previous);
    DeleteObject(target);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return covered;
}

TEST(Win32Cursor, IsOpaqueWhereTheAlphaReachesTheThreshold) {
    // The comparison includes the threshold itself: at 100, alpha 99 stays clear and 100 is
    // covered. At 0 even the pixel with alpha 0 is covered.
    for (const auto& [threshold, covered] : {std::pair<int, std::vector<bool>>{0, {true, true, true, true}},
                                             {100, {false, false, true, true}},
                                             {255, {false, false, false, true}}}) {
        const YWin32Cursor native(RowCursor(threshold));
        EXPECT_EQ(CoveredPixels(native, 4), covered) << threshold;

        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(native.GetHandle(), &info));
        // GetIconInfo hands out copies of both bitmaps, which the caller must delete.
        DeleteObject(info.hbmMask);
        DeleteObject(info.hbmColor);
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(info.xHotspot, 2u);
    }
}

TEST(Win32Cursor, IsMadeOnceForEachCursorThatHasAnImage) {
    const auto port = CreateSystemWindowPort();
    const YCursor cursor = RowCursor(100), arrow;
    port->SetCursor(cursor);
    const auto* made = static_cast<const YWin32Cursor*>(cursor.NativeCursor().get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(GetCursor(), made->GetHandle());

    port->SetCursor(arrow);
    // The system's arrow is shared, so loading it again gives the same handle and the two can be
    // compared.
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_EQ(arrow.NativeCursor(), nullptr);
    port->SetCursor(cursor);
    EXPECT_EQ(cursor.NativeCursor().get(), made);
    EXPECT_EQ(GetCursor(), made->GetHandle());
}

}  // namespace
}  // namespace ondrima
