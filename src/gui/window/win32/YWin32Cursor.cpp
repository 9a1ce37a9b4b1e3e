/*
 * Builds a system cursor from a YCursor in one pass over its pixels, which sorts each into the
 * one-bit mask or the 32-bit colours. The system copies both bitmaps, so they are deleted at once,
 * even if making the cursor failed.
 */
#include "gui/window/win32/YWin32Cursor.h"

#include <vector>

#include "base/core/YException.h"

namespace ondrima {

YWin32Cursor::YWin32Cursor(const YCursor& cursor) {
    const YBitmap& image = cursor.GetImage();
    const auto [width, height] = image.GetSize();

    // A set bit of the mask keeps the screen's pixel. With no alpha in the colours, the mask alone decides.
    const int maskStride = (width + 15) / 16 * 2;
    // Rows of the mask are padded to whole 16-bit words: a width of 17 takes 4 bytes.
    std::vector<std::uint8_t> mask(maskStride * height);
    std::vector<RGBQUAD> colors(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const YColor color = image.ColorAt(x, y);
            // The leftmost pixel is a byte's highest bit: x = 10 sets 0x20 in the row's second
            // byte.
            if (cursor.IsOpaqueAt(x, y))
                colors[y * width + x] = {color.b, color.g, color.r, 0};
            else
                mask[y * maskStride + x / 8] |= 0x80 >> x % 8;
        }
    }

    ICONINFO info{.fIcon = FALSE,
                  .xHotspot = static_cast<DWORD>(cursor.GetHotSpot().x),
                  .yHotspot = static_cast<DWORD>(cursor.GetHotSpot().y),
                  .hbmMask = CreateBitmap(width, height, 1, 1, mask.data()),
                  .hbmColor = CreateBitmap(width, height, 1, 32, colors.data())};
    handle = CreateIconIndirect(&info);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    if (!handle) throw YException(Translate("Could not create system cursor."));
}

}  // namespace ondrima
