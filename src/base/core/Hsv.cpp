/*
 * Converts colours between RGB and HSV, with integers for bytes and in floating point for numbers
 * from 0 to 1. Both ways back to RGB split the hue into a sector and a fraction, work out four
 * levels from them, and let SetSector deal these to the channels. Greys take a short cut, as they
 * have no hue.
 */
#include "base/core/Hsv.h"

#include <algorithm>

#include "base/core/Numbers.h"

namespace ondrima {
namespace {

/// The levels that the three channels take turns at, around the six sectors of the hue circle.
struct Levels {
    int highest;
    int lowest;
    // Goes from highest to lowest across a sector, while `rising` goes the other way.
    int falling;
    int rising;
};

void SetChannels(YColor& color, int red, int green, int blue) {
    color.r = static_cast<std::uint8_t>(red);
    color.g = static_cast<std::uint8_t>(green);
    color.b = static_cast<std::uint8_t>(blue);
}

void SetSector(YColor& color, int sector, const Levels& levels) {
    const auto [highest, lowest, falling, rising] = levels;
    // A floating-point hue of 1 gives sector 6, which the remainder turns back into sector 0, red.
    switch (sector % 6) {
        case 0: return SetChannels(color, highest, rising, lowest);
        case 1: return SetChannels(color, falling, highest, lowest);
        case 2: return SetChannels(color, lowest, highest, rising);
        case 3: return SetChannels(color, lowest, falling, highest);
        case 4: return SetChannels(color, rising, lowest, highest);
        default: return SetChannels(color, highest, lowest, falling);
    }
}

int RoundedLevel(float level) {
    return SaturatingInt(RoundHalfUp(std::clamp(level, 0.0f, 1.0f) * 255));
}

}  // namespace

Hsv RGBToHSV(YColor color) {
    const std::uint8_t value = std::max({color.r, color.g, color.b});
    const int range = value - std::min({color.r, color.g, color.b});
    if (range == 0) return {0, 0, value};

    // A sixth of the circle, cut to whole steps: the result lies between -42 and 42, and is added
    // to the hue of the strongest channel.
    const auto turn = [range](int difference) { return difference * 255 / (6 * range); };
    // Red wins ties, so yellow (255, 255, 0) gets 42. Magenta (255, 0, 255) gets -42, stored as
    // 214, and pure blue gets -86, stored as 170.
    const int hue = value == color.r   ? turn(color.g - color.b)
                    : value == color.g ? turn(color.b - color.r) + 85
                                       : turn(color.r - color.g) - 86;
    // A negative hue wraps around the circle.
    return {static_cast<std::uint8_t>(hue), static_cast<std::uint8_t>(range * 255 / value), value};
}

void HSVToRGB(YColor& color, std::uint8_t hue, std::uint8_t saturation, std::uint8_t value) {
    if (saturation == 0) return SetChannels(color, value, value, value);

    // Hue 85 gives 510, which is sector 1 with fraction 254. At full saturation and value the
    // falling level is then 1, and the colour (1, 255, 0).
    const int sector = hue * 6 / 256;
    const int fraction = hue * 6 % 256;
    // Adding 1 lets a shift by 8 stand in for a division by 255 and still reach both ends: with
    // saturation and value at 255, a share of 0 gives 255 and a share of 255 gives 0.
    const auto lowered = [&](int share) { return ((255 - (((saturation + 1) * share) >> 8)) * (value + 1)) >> 8; };
    SetSector(color, sector, {value, lowered(255), lowered(fraction), lowered(255 - fraction)});
}

void HSVToRGBFloat(YColor& color, float hue, float saturation, float value) {
    if (saturation == 0) {
        const int grey = std::clamp(SaturatingInt(value * 255), 0, 255);
        return SetChannels(color, grey, grey, grey);
    }

    const int sector = SaturatingInt(hue * 6);
    const float fraction = hue * 6 - static_cast<float>(sector);
    const auto lowered = [&](float share) { return RoundedLevel((1 - share * saturation) * value); };
    SetSector(color, sector, {RoundedLevel(value), lowered(1), lowered(fraction), lowered(1 - fraction)});
}

}  // namespace ondrima
