/*
 * Ties the drawing operations to their names for parsing.
 */
#include "gui/graphics/raster/YColorOp.h"

namespace ondrima {

const EnumNameTable& NamesOf(YColorOp) {
    // The names follow the order of the enumerators from None on, so a new operation needs its
    // name at the same place.
    static const EnumNameTable names({u"None", u"Alphablend", u"Modulate", u"Copy", u"Overlay", u"Color", u"Invert",
                                      u"Add", u"Subtract", u"Lighten", u"Darken", u"Difference", u"IncContrast",
                                      u"DecContrast", u"LightenByContrast", u"DarkenByContrast", u"AddAndOverflow"});
    return names;
}

YColorOp ParseColorOp(std::u16string_view name) {
    return ParseEnumStrictly<YColorOp>(name, u"YColorOp");
}

}  // namespace ondrima
