/*
 * Derives a font's name and style from its face, and gives the order in which descriptors sort.
 */
#include "gui/graphics/YFontDescriptor.h"

#include "gui/graphics/FontFace.h"

namespace ondrima {
namespace {

/// Whether YFontStyle says all that the name does.
bool IsPlainStyleName(const YString& name) {
    return name.IsEmpty() || EqualsNoCase(name, u"regular") || EqualsNoCase(name, u"italic") ||
           EqualsNoCase(name, u"bold");
}

int StyleCount(YFontStyle style) {
    return style.bold + style.italic;
}

}  // namespace

void YFontDescriptor::SetFromFace(const FontFace& face) {
    name = face.GetFamilyName();
    // A style called "Bold Italic" is not plain, so the family "Sans" becomes "Sans Bold Italic".
    if (const YString styleName = face.GetStyleName(); !IsPlainStyleName(styleName)) name += u' ' + styleName;
    style = face.GetStyle();
}

int YFontDescriptor::Compare(const YFontDescriptor& a, const YFontDescriptor& b) {
    const int order = CompareNoCase(a.name, b.name);
    // Bold alone and italic alone both count 1, so they compare equal under one name.
    return order != 0 ? order : StyleCount(a.style) - StyleCount(b.style);
}

}  // namespace ondrima
