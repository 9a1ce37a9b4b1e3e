#pragma once

#include "base/core/YColor.h"
#include "gui/graphics/raster/PixelOperators.h"

namespace ondrima {

/// `color` with its alpha scaled by `factor` 255ths, rounded as the kernels do.
constexpr YColor ScaledAlpha(YColor color, std::uint8_t factor) {
    return color.WithAlpha(static_cast<std::uint8_t>(EffectiveAlpha(color.a, factor)));
}

/// Red, green and blue each taken from 255; the alpha stays.
constexpr YColor Inverted(YColor color) {
    return YColor::FromArgb(color.ToArgb() ^ 0x00FFFFFF);
}

}  // namespace ondrima
