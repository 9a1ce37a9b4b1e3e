/*
 * Holds the spellings of the alignment enums, which ParseAlignment turns back into values.
 */
#include "gui/graphics/Alignment.h"

namespace ondrima {

const EnumNameTable& NamesOf(YHorizontalObjectLayout) {
    static const EnumNameTable names{u"Left", u"Center", u"Right"};
    return names;
}

const EnumNameTable& NamesOf(YVerticalObjectLayout) {
    static const EnumNameTable names{u"Top", u"Center", u"Bottom"};
    return names;
}

// A name's place in the table is its enum value, so the order must follow the bits: LeftTop is 1 +
// 4 = 5, and "left,top" stands at place 5.
const EnumNameTable& NamesOf(YAlignment) {
    // "yyy" and "xxx" fill the places of left and right at once.
    static const EnumNameTable names{u"center,center", u"left,center", u"right,center", u"yyy",
                                     u"center,top",    u"left,top",    u"right,top",    u"xxx",
                                     u"center,bottom", u"left,bottom", u"right,bottom"};
    return names;
}

YAlignment ParseAlignment(std::u16string_view name) {
    return ParseEnumStrictly<YAlignment>(name, u"YAlignment");
}

}  // namespace ondrima
