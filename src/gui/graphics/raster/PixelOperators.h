#pragma once

// The formula of every colour operation, for the kernels to inline.
//
// All of it is 8-bit fixed point that rounds down. Two weights add up to 255 while their sum is divided by 256, so
// opaque white blends to 254 and an alpha of 0 still darkens by a step. Skins are tuned to exactly these bytes.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "base/core/Hsv.h"
#include "base/core/YColor.h"
#include "gui/graphics/raster/YColorOp.h"

namespace ondrima {

inline constexpr int kFullCoverage = 255;

/// An alpha scaled by a coverage or a drawing alpha. A factor of 255 leaves it as it is.
constexpr int EffectiveAlpha(int alpha, int factor) {
    return ((alpha + 1) * factor) >> 8;
}

/// `from` at weight 0, `to` at weight 255.
constexpr int MixChannel(int from, int to, int weight) {
    return (to * weight + from * (255 - weight)) >> 8;
}

/// MixChannel on all four channels, two at a time.
constexpr YColor MixColors(YColor from, YColor to, int weight) {
    constexpr std::uint32_t kPair = 0x00FF00FF;
    const auto mixPair = [&](int shift) {
        const std::uint32_t fromPair = (std::bit_cast<std::uint32_t>(from) >> shift) & kPair;
        const std::uint32_t toPair = (std::bit_cast<std::uint32_t>(to) >> shift) & kPair;
        return (((toPair * weight + fromPair * (255 - weight)) >> 8) & kPair) << shift;
    };
    return std::bit_cast<YColor>(mixPair(0) | mixPair(8));
}

namespace operators {

constexpr int ClampToByte(int value) {
    return std::clamp(value, 0, 255);
}

constexpr int Brightness(YColor color) {
    return std::max(color.b, std::max(color.g, color.r));
}

/// The share of a level that alpha `a` lets through, and the share of its distance from white.
constexpr int Light(int level, int a) {
    return ((level + 1) * a) >> 8;
}
constexpr int Shade(int level, int a) {
    return Light(255 - level, a);
}

/// The new value of channel `d` under incoming channel `s`, for the operations that treat each channel by itself.
template <YColorOp op>
constexpr int Channel(int d, int s, int a) {
    using enum YColorOp;
    constexpr int kMiddle = 127;
    if constexpr (op == Alphablend) {
        return MixChannel(d, s, a);
    } else if constexpr (op == Modulate) {
        return MixChannel(d, Light(d, s), a);
    } else if constexpr (op == Invert) {
        return MixChannel(d, 255 - d, a);
    } else if constexpr (op == Add) {
        return std::min(255, d + Light(s, a));
    } else if constexpr (op == Subtract) {
        return std::max(0, d - Light(s, a));
    } else if constexpr (op == Difference) {
        return MixChannel(d, std::max(0, s - d), a);
    } else if constexpr (op == IncContrast) {
        const int gain = 17 * 255 - 16 * s;  // In 255ths: 17 for black, 1 for white.
        return MixChannel(d, ClampToByte(gain * (d - kMiddle) / 255 + kMiddle), a);
    } else if constexpr (op == DecContrast) {
        return MixChannel(d, s * (d - kMiddle) / 255 + kMiddle, a);
    } else if constexpr (op == LightenByContrast) {
        const int dodge = Light(s, a);
        return dodge == 255 ? 255 : std::min(255, d * 255 / (255 - dodge));
    } else if constexpr (op == DarkenByContrast) {
        const int burn = Shade(s, a);
        return burn == 255 ? 0 : std::max(0, (d - burn) * 255 / (255 - burn));
    } else {
        static_assert(op == AddAndOverflow);
        return (d + s) % 256;
    }
}

/// Changes the brightest channel by `amount` and the others in proportion, which keeps hue and saturation.
constexpr void ChangeBrightness(YColor& pixel, int amount) {
    const int before = Brightness(pixel);
    const int after = ClampToByte(before + amount);
    const auto scaled = [&](int d) { return static_cast<std::uint8_t>(before > 0 ? d * after / before : after); };
    pixel.b = scaled(pixel.b);
    pixel.g = scaled(pixel.g);
    pixel.r = scaled(pixel.r);
}

/// Combines `pixel` with the red, green and blue of `incoming` at effective alpha `a`. Only Copy and Overlay change the
/// pixel's alpha.
template <YColorOp op>
void Apply(YColor& pixel, YColor incoming, int a) {
    using enum YColorOp;
    if constexpr (op == Copy) {
        pixel = incoming;
        pixel.a = static_cast<std::uint8_t>(a);
    } else if constexpr (op == Overlay) {
        if (pixel.a == 0) return Apply<Copy>(pixel, incoming, a);
        Apply<Alphablend>(pixel, incoming, a);
        pixel.a = static_cast<std::uint8_t>(std::min(255, pixel.a + a));
    } else if constexpr (op == Color) {
        const Hsv own = RGBToHSV(pixel);
        HSVToRGB(incoming, RGBToHSV(incoming).hue, own.saturation, own.value);
        Apply<Alphablend>(pixel, incoming, a);
    } else if constexpr (op == Lighten) {
        ChangeBrightness(pixel, Light(Brightness(incoming), a));
    } else if constexpr (op == Darken) {
        ChangeBrightness(pixel, -Shade(Brightness(incoming), a));
    } else {
        pixel.b = static_cast<std::uint8_t>(Channel<op>(pixel.b, incoming.b, a));
        pixel.g = static_cast<std::uint8_t>(Channel<op>(pixel.g, incoming.g, a));
        pixel.r = static_cast<std::uint8_t>(Channel<op>(pixel.r, incoming.r, a));
    }
}

}  // namespace operators

/// Draws `color` on `pixel`, of which it covers `coverage` 255ths.
template <YColorOp op>
void BlendPixel(YColor& pixel, YColor color, int coverage) {
    operators::Apply<op>(pixel, color, EffectiveAlpha(color.a, coverage));
}

/// Draws a bitmap's pixel `source` on `pixel`. The drawing alpha acts just as a coverage does.
template <YColorOp op>
void BlendSourcePixel(YColor& pixel, YColor source, int alpha) {
    BlendPixel<op>(pixel, source, alpha);
}

/// Calls `kernel.operator()<op>()`: the one branch on the operation that a primitive takes. Does nothing for an
/// operation that does not draw.
template <typename Kernel>
void WithOperator(YColorOp op, Kernel&& kernel) {
    [&]<int... indices>(std::integer_sequence<int, indices...>) {
        ((op == YColorOp{indices + 1} ? kernel.template operator()<YColorOp{indices + 1}>() : void()), ...);
    }
    (std::make_integer_sequence<int, static_cast<int>(YColorOp::AddAndOverflow)>{});
}

}  // namespace ondrima
