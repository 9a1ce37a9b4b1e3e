#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "base/core/YString.h"

namespace ondrima {

/// A colour, and a pixel as it lies in a bitmap: blue first. An alpha of 255 is opaque. It is as plain as an integer:
/// `YColor{}` is transparent black, and one declared without a value has none.
struct YColor {
    std::uint8_t b, g, r, a;

    static constexpr YColor FromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255) {
        return {blue, green, red, alpha};
    }
    /// 0xAARRGGBB, which is the pixel read as one word.
    static constexpr YColor FromArgb(std::uint32_t word) { return std::bit_cast<YColor>(word); }
    constexpr std::uint32_t ToArgb() const { return std::bit_cast<std::uint32_t>(*this); }

    constexpr YColor WithAlpha(std::uint8_t alpha) const { return {b, g, r, alpha}; }

    friend constexpr bool operator==(const YColor&, const YColor&) = default;
};

static_assert(sizeof(YColor) == 4 && std::is_trivial_v<YColor> && std::endian::native == std::endian::little);

/// "RRGGBBAA", in upper case.
YString FormatColorHex(YColor color);

/// A text of eight characters is "RRGGBBAA", any other an opaque "RRGGBB". A bad character ends the number.
YColor ParseColorHex(const YString& text);

}  // namespace ondrima
