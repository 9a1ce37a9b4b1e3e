#pragma once

#include <cstdint>
#include <string_view>

#include "base/core/NamedEnum.h"

namespace ondrima {

/// How a drawn colour combines with the pixel under it. The formulas are in PixelOperators.h.
enum class YColorOp : std::int32_t {
    None,
    Alphablend,
    Modulate,
    Copy,
    Overlay,
    Color,
    Invert,
    Add,
    Subtract,
    Lighten,
    Darken,
    Difference,
    IncContrast,
    DecContrast,
    LightenByContrast,
    DarkenByContrast,
    AddAndOverflow,
};

/// False for None and for values outside the enumeration, with which every kernel does nothing at all.
constexpr bool Draws(YColorOp op) {
    return op > YColorOp::None && op <= YColorOp::AddAndOverflow;
}

const EnumNameTable& NamesOf(YColorOp);

constexpr YColorOp FallbackOf(YColorOp) {
    return YColorOp::Alphablend;
}

/// The operation of that name, whatever its case; Alphablend for an empty text. Throws for any other name.
YColorOp ParseColorOp(std::u16string_view name);

}  // namespace ondrima
