#pragma once

// Where an object lies in the room that it is given, as GUI descriptions and rich text spell it.

#include <cstdint>

#include "base/core/NamedEnum.h"

namespace ondrima {

enum class YHorizontalObjectLayout { Left, Center, Right };
enum class YVerticalObjectLayout { Top, Center, Bottom };

/// Both directions in one: bits 0 and 1 are left and right, bits 2 and 3 top and bottom. Spelled "left,top".
enum class YAlignment : std::uint8_t {
    Center = 0,
    Left = 1,
    Right = 2,
    Top = 4,
    LeftTop = 5,
    RightTop = 6,
    Bottom = 8,
    LeftBottom = 9,
    RightBottom = 10,
};

const EnumNameTable& NamesOf(YHorizontalObjectLayout);
const EnumNameTable& NamesOf(YVerticalObjectLayout);
const EnumNameTable& NamesOf(YAlignment);

/// Center for the empty text; throws for an unknown one.
YAlignment ParseAlignment(std::u16string_view name);

}  // namespace ondrima
