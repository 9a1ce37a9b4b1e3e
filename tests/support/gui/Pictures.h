#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "gui/graphics/YBitmap.h"
#include "support/common/Printers.h"

namespace ondrima {

inline constexpr YColor kOpaqueBlack = YColor::FromRgb(0, 0, 0);
inline constexpr YColor kOpaqueWhite = YColor::FromRgb(255, 255, 255);

inline YBitmap FilledBitmap(YSize size, YColor color, BitmapStorage storage = BitmapStorage::Memory) {
    YBitmap bitmap(size, storage);
    std::ranges::fill(bitmap.Pixels(), color);
    return bitmap;
}

/// The colours of a bitmap in either form, row after row.
inline std::vector<YColor> ColorsOf(const YBitmap& bitmap) {
    std::vector<YColor> colors;
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        for (int x = 0; x < bitmap.GetWidth(); ++x) colors.push_back(bitmap.ColorAt(x, y));
    return colors;
}

/// The smallest rectangle around the pixels that are not `background`.
inline YRect InkBounds(const YBitmap& bitmap, YColor background = {}) {
    YRect bounds;
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        for (int x = 0; x < bitmap.GetWidth(); ++x)
            if (bitmap.ColorAt(x, y) != background) bounds = bounds.Union({x, y, x, y});
    return bounds;
}

}  // namespace ondrima
