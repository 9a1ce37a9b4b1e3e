#pragma once

// What the kernels see of a bitmap. The kernels keep no state and take no lock: they run on the thread that paints,
// accept any coordinates, and clip by themselves.

#include <cstddef>
#include <span>

#include "base/core/YColor.h"
#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

/// Borrowed pixels to read: `height` rows of exactly `width` pixels, top row first.
struct ConstPixelView {
    const YColor* pixels = nullptr;
    int width = 0;
    int height = 0;

    YRect Bounds() const { return YRect::FromSize({width, height}); }
    const YColor& At(int x, int y) const { return pixels[std::ptrdiff_t{y} * width + x]; }
};

/// Borrowed pixels to draw into. No kernel touches a pixel outside `clip`, which must be empty or lie inside them.
struct PixelView {
    YColor* pixels = nullptr;
    int width = 0;
    int height = 0;
    YRect clip = YRect::FromSize({width, height});

    YColor& At(int x, int y) const { return pixels[std::ptrdiff_t{y} * width + x]; }
    std::span<YColor> Row(int x, int y, int count) const { return {&At(x, y), static_cast<std::size_t>(count)}; }
    operator ConstPixelView() const { return {pixels, width, height}; }
};

}  // namespace ondrima
