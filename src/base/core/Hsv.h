#pragma once

#include <cstdint>

#include "base/core/YColor.h"

namespace ondrima {

/// Hue, saturation and value as bytes. The hue circle has 256 steps: red is 0, green 85 and blue 170.
struct Hsv {
    std::uint8_t hue = 0;
    std::uint8_t saturation = 0;
    std::uint8_t value = 0;

    bool operator==(const Hsv&) const = default;
};

/// Greys have hue 0 and saturation 0.
Hsv RGBToHSV(YColor color);

/// Sets red, green and blue of `color` and leaves its alpha alone.
void HSVToRGB(YColor& color, std::uint8_t hue, std::uint8_t saturation, std::uint8_t value);

/// The same from numbers between 0 and 1; a hue of 1 is red again.
void HSVToRGBFloat(YColor& color, float hue, float saturation, float value);

}  // namespace ondrima
