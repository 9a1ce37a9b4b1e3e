// The colour adjustments of YBitmap, with which a style recolours one set of images.

#include <algorithm>

#include "base/core/Hsv.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {
namespace {

// Clamps before narrowing, since the cast alone would wrap 256 round to 0.
std::uint8_t ToByte(std::int64_t value) {
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, 255));
}

/// Changes every pixel, or every entry of the palette.
template <class Change>
void ChangeColors(YBitmap& bitmap, Change change) {
    // The pixels of a paletted bitmap are indices, so changing the palette recolours them all. The
    // change is made to a copy and takes effect only through SetPalette.
    if (bitmap.IsPaletted()) {
        YPalette palette = bitmap.GetPalette();
        std::ranges::for_each(palette, change);
        bitmap.SetPalette(palette);
    } else {
        std::ranges::for_each(bitmap.Pixels(), change);
        bitmap.ReleaseAlphaBitmap();
    }
}

}  // namespace

void YBitmap::AdjustContrastBrightness(int factor, int offset) {
    constexpr int kMiddle = 127;
    // A factor of 255 keeps the contrast. With 510 and no offset, channel 100 becomes -27 * 510 /
    // 255 + 127 = 73, and 200 becomes 273, which is cut to 255.
    const auto adjust = [&](int channel) {
        return ToByte(std::int64_t{factor} * (channel - kMiddle) / 255 + offset + kMiddle);
    };
    // Only the clip rectangle is adjusted, and its right column and bottom row belong to it.
    const PixelView view = View();
    for (int y = view.clip.top; y <= view.clip.bottom; ++y) {
        for (int x = view.clip.left; x <= view.clip.right; ++x) {
            YColor& pixel = view.At(x, y);
            pixel = {adjust(pixel.b), adjust(pixel.g), adjust(pixel.r), pixel.a};
        }
    }
    ReleaseAlphaBitmap();
}

void YBitmap::AdjustSaturation(int offset, float factor) {
    ChangeColors(*this, [&](YColor& color) {
        // Hue and value go back unchanged. Saturation 100 with factor 1.5 and offset -20 becomes
        // 130.
        const Hsv hsv = RGBToHSV(color);
        HSVToRGB(color, hsv.hue, ToByte(std::int64_t{offset} + SaturatingInt(hsv.saturation * factor)), hsv.value);
    });
}

void YBitmap::Colorize(YColor color) {
    ChangeColors(*this, [&](YColor& pixel) { pixel = Colorized(pixel, color); });
}

void YBitmap::ReplaceHue(YColor color) {
    ChangeColors(*this, [&](YColor& pixel) { pixel = HueReplaced(pixel, color); });
}

void YBitmap::InvertColors() {
    ChangeColors(*this, [](YColor& pixel) { pixel = Inverted(pixel); });
}

}  // namespace ondrima
