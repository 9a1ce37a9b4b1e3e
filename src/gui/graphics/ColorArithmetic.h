#pragma once

#include <algorithm>

#include "base/core/Hsv.h"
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

/// How light the colour looks, from 0 to 255.
constexpr std::uint8_t Luminance(YColor color) {
    return static_cast<std::uint8_t>((color.r * 19595 + color.g * 38469 + color.b * 7471) >> 16);
}

/// The value of a light colour lowered by `step`, or that of a dark one raised; hue, saturation and alpha stay.
inline YColor Contrasting(YColor color, int step) {
    const Hsv hsv = RGBToHSV(color);
    const int value = std::clamp(hsv.value + (hsv.value >= 128 ? -step : step), 0, 255);
    HSVToRGB(color, hsv.hue, hsv.saturation, static_cast<std::uint8_t>(value));
    return color;
}

/// Light becomes dark and dark light; hue, saturation and alpha stay.
inline YColor BrightnessInverted(YColor color) {
    const Hsv hsv = RGBToHSV(color);
    HSVToRGB(color, hsv.hue, hsv.saturation, 255 - hsv.value);
    return color;
}

/// Moved towards the hue and saturation of `tint`, as far as the alpha of that says. Its own alpha stays.
inline YColor Colorized(YColor color, YColor tint) {
    const Hsv wanted = RGBToHSV(tint);
    HSVToRGB(tint, wanted.hue, wanted.saturation, RGBToHSV(color).value);
    BlendPixel<YColorOp::Alphablend>(color, tint, kFullCoverage);
    return color;
}

/// The same with the hue alone.
inline YColor HueReplaced(YColor color, YColor tint) {
    BlendPixel<YColorOp::Color>(color, tint, kFullCoverage);
    return color;
}

/// A light colour darkened, or a dark one lightened, so that its strongest channel moves by `step`.
constexpr YColor TowardsMediumBrightness(YColor color, std::uint8_t step) {
    const int strongest = std::max({color.r, color.g, color.b});
    const auto moved = static_cast<std::uint8_t>(strongest >= 128 ? strongest - step : strongest + step);
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>(strongest == 0 ? moved : channel * moved / strongest);
    };
    return YColor::FromRgb(scaled(color.r), scaled(color.g), scaled(color.b), color.a);
}

}  // namespace ondrima
