#include "gui/graphics/raster/YColorOp.h"

#include "base/core/EnumNameTable.h"
#include "base/core/StringFormatter.h"
#include "base/core/YException.h"

namespace ondrima {

YColorOp ParseColorOp(std::u16string_view name) {
    static const EnumNameTable names({u"None", u"Alphablend", u"Modulate", u"Copy", u"Overlay", u"Color", u"Invert",
                                      u"Add", u"Subtract", u"Lighten", u"Darken", u"Difference", u"IncContrast",
                                      u"DecContrast", u"LightenByContrast", u"DarkenByContrast", u"AddAndOverflow"});
    if (name.empty()) return YColorOp::Alphablend;
    if (const auto value = names.Find(name)) return YColorOp{*value};
    throw YException(Format(u"Invalid YColorOp identifier to parse ({0}).", YString(name)));
}

}  // namespace ondrima
