#include "gui/styles/StyleFonts.h"

#include "base/core/NumberText.h"
#include "base/core/YException.h"
#include "base/text/YResourcePackage.h"
#include "gui/graphics/YFont.h"

namespace ondrima {
namespace {

constexpr float kDefaultHeight = 12;
constexpr float kLarge4OverLarge3 = 3;

/// In points. A width of 0 means the same as the height.
struct FontSize {
    float height = 0;
    float width = 0;
};

/// What is not given is taken from `outer`, and then enlarged and scaled like a given size. So a face without a height
/// is scaled twice, which style files allow for.
FontSize ReadFontSize(const YXmlItem& element, FontSize outer, float factor, StyleScale scale) {
    const auto read = [&](const YString& name, float fallback, double axisScale) {
        const double given = TextToDouble(element.GetAttributeDefault(name, YString::FromDouble(fallback * factor, 6)));
        return FiniteOr(static_cast<float>(given * factor * axisScale), 0);
    };
    return {read(u"height", outer.height, scale.y), read(u"width", outer.width, scale.x)};
}

YFontStyle ReadFontStyle(const YXmlItem& element) {
    return {.bold = ReadByteAttribute(element, u"bold", 0) != 0,
            .italic = ReadByteAttribute(element, u"italic", 0) != 0};
}

/// The element of the face that it opened, or null.
const YXmlItem* OpenFirstInstalledFace(YFont& font, const YXmlItem& element) {
    for (const YXmlItem& face : element.SubItems(u"face")) {
        const YString family = face.GetAttributeDefault(u"name");
        if (family.IsEmpty()) continue;
        try {
            font.LoadSystemFont(family, ReadFontStyle(face), true);
            return &face;
        } catch (const YException&) {
            // Not on this machine; the next may be.
        }
    }
    return nullptr;
}

void OpenEmbeddedFont(YFont& font, const YXmlItem& element, YResourcePackage& package) {
    font.LoadFromMemory(package.FindItem(element.GetRequiredAttribute(u"id")).GetMemoryStream().Bytes());
    font.SetTransform(ReadFontStyle(element));
}

/// A bitmap font has only some sizes, so a height that is refused is lowered until one is accepted.
void SetNearestSize(YFont& font, FontSize size) {
    if (size.height < 1 && size.width < 1) return;
    do {
        try {
            return font.SetSize(size.height, size.width);
        } catch (const YException&) {
            size.height *= 0.9f;
        }
    } while (size.height >= 1);
}

}  // namespace

void LoadStyleFont(YFont& font, YStdFont which, const YXmlItem& fonts, const StyleSource& source) {
    const bool derived = which == YStdFont::Large4 && !fonts.FindSubItem(GetEnumName(which));
    const float factor = derived ? kLarge4OverLarge3 : 1;
    const YXmlItem& element =
        fonts.GetRequiredSubItem(YString(GetEnumName(derived ? YStdFont::Large3 : which)).ToLower());

    FontSize size = ReadFontSize(element, {.height = kDefaultHeight}, factor, source.scale);
    if (const YXmlItem* face = OpenFirstInstalledFace(font, element))
        size = ReadFontSize(*face, size, factor, source.scale);
    else
        OpenEmbeddedFont(font, element, source.package);
    SetNearestSize(font, size);
    font.letterSpacing = element.GetAttributeInt(u"spacebetweenchars");
}

}  // namespace ondrima
