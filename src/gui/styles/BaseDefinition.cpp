#include "gui/styles/BaseDefinition.h"

#include <algorithm>

#include "base/text/YResourcePackage.h"
#include "gui/controls/LayoutArithmetic.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/ImageFiles.h"
#include "gui/styles/StyleFonts.h"

namespace ondrima {
namespace {

constexpr const char16_t* kKeyboardIconIds[kKeyboardIconCount] = {u"iconkeyboard", u"iconenter", u"iconbackspace"};
constexpr int kFallbackControlExtent = 12;
/// Four times the most that a user can choose. Without a limit, one bad number would blow the icons up until memory is
/// gone.
constexpr double kLargestScale = 8;

double ReadScale(const YXmlItem& root, const YString& name) {
    return Limited(root.GetAttributeDouble(name, 1), 0.0, kLargestScale);
}

/// The attributes named `prefix` and "x" or "y".
YSize ReadSize(const YXmlItem& element, const YString& prefix, YSize fallback) {
    return {element.GetAttributeInt(prefix + u'x', fallback.width),
            element.GetAttributeInt(prefix + u'y', fallback.height)};
}

void ReadControlSizes(BaseDefinition& definition, const YXmlItem& root) {
    const YXmlItem& defaults = root.GetRequiredSubItem(u"defaultcontrolsizes");
    const YXmlItem& minimums = root.GetRequiredSubItem(u"minimalcontrolsizes");
    // Each list falls back on the general size of the other. Style files are written for that.
    const YSize generalMinimal = ReadSize(defaults, {}, {kFallbackControlExtent, kFallbackControlExtent});
    const YSize generalDefault = ReadSize(minimums, {}, {kFallbackControlExtent, kFallbackControlExtent});

    definition.sizes.ForEach([&](YControlType type, ControlSizes& sizes) {
        sizes = {};
        if (type < YControlType::Panel) return;
        sizes.minimal = ReadSize(minimums, GetEnumName(type), generalMinimal);
        const YSize unscaled = ReadSize(defaults, GetEnumName(type), Larger(sizes.minimal, generalDefault));
        sizes.byDefault = {definition.scale.X(unscaled.width), definition.scale.Y(unscaled.height)};
    });
}

int ScaledMetric(YStyleMetric metric, int value, StyleScale scale) {
    using enum YStyleMetric;
    switch (metric) {
        case XSpaceInYContent:
        case XBorderInYContent:
        case MaxStdIconSizeX:
        case MaxStdBitmapSizeX:
        case VSplitterSize:
        case WindowBorderSizeX: return scale.X(value);
        case DefaultListBoxItemHeight:
        case DefaultTreeItemHeight:
        case MaxStdIconSizeY:
        case MaxStdBitmapSizeY:
        case HSplitterSize:
        // A check box's mark, and that of a row, is as tall as its text.
        case ListBoxItemCheckBoxSize:
        case TreeItemCheckBoxSize:
        case CheckBoxIconSize: return scale.Y(value);
        default: return value;
    }
}

void ReadMetrics(BaseDefinition& definition, const YXmlItem& root) {
    definition.metrics.ForEach([&](YStyleMetric metric, int& value) {
        value = ScaledMetric(metric, root.GetAttributeInt(GetEnumName(metric)), definition.scale);
    });
    definition.sizes[YControlType::CheckBox].Raise({definition.metrics[YStyleMetric::CheckBoxIconSize], 0});
}

void LoadPictures(BaseDefinition& definition, const YXmlItem& root, const StyleSource& source) {
    const auto load = [&](const YString& id, const YString& invertAttribute) {
        YBitmap picture = LoadStyleBitmap(source, id, Rescale::WithStyle);
        if (root.GetAttributeBool(invertAttribute)) picture.InvertColors();
        return picture;
    };
    definition.icons.ForEach(
        [&](YStdIcon key, YBitmap& icon) { icon = load(YString(u"icon") + GetEnumName(key), u"inverticons"); });
    definition.keyboardIcons.ForEach([&](YKeyboardIcon key, YBitmap& icon) {
        const YString id = kKeyboardIconIds[static_cast<int>(key)];
        icon = source.Has(id) ? load(id, u"inverticons") : YBitmap();
    });
    definition.bitmaps.ForEach([&](YStdBitmap key, YBitmap& bitmap) {
        bitmap = load(YString(u"bitmap") + GetEnumName(key), u"invertbitmaps");
    });
}

YCursor LoadStyleCursor(YResourceItem& item) {
    constexpr std::uint8_t kDefaultAlphaThreshold = 50;
    const YXmlItem& entry = item.GetElement();
    const YPoint hotSpot{static_cast<std::int16_t>(entry.GetAttributeInt(u"hotx")),
                         static_cast<std::int16_t>(entry.GetAttributeInt(u"hoty"))};
    YBitmap image;
    LoadTGA(image, item.OpenStream(), BitmapStorage::System);
    return {std::move(image), hotSpot, ReadByteAttribute(entry, u"minalpha", kDefaultAlphaThreshold)};
}

void ReadColors(BaseDefinition& definition, const YXmlItem& element) {
    definition.colors.ForEach(
        [&](YStdColor key, YColor& color) { color = ParseColorHex(element.GetRequiredAttribute(GetEnumName(key))); });
    const auto factor = [&](const YString& name) { return static_cast<float>(element.GetAttributeDouble(name, 1)); };
    definition.stateAlphas = {.disabled = factor(u"disabledalpha"),
                              .focused = factor(u"focusedalpha"),
                              .highlighted = factor(u"highlightedalpha"),
                              .clicked = factor(u"clickedalpha")};
}

ContentRendering ReadContentRendering(const YXmlItem& element) {
    constexpr std::uint8_t kInherit = 255;
    constexpr std::uint8_t kDefaultShadowAlpha = 100;
    const std::uint8_t invert = ReadByteAttribute(element, u"invert", kInherit);
    return {.invert = invert <= 1 ? std::optional(invert == 1) : std::nullopt,
            .textShadowAlpha = ReadByteAttribute(element, u"textshadowalpha", kDefaultShadowAlpha)};
}

}  // namespace

void ControlSizes::Raise(YSize size) {
    minimal = Larger(minimal, size);
    byDefault = Larger(byDefault, size);
}

std::uint8_t StateAlphas::Apply(std::uint8_t alpha, YDrawState state) const {
    float factor = state.enabled ? 1 : disabled;
    if (state.focused) factor *= focused;
    if (state.highlighted) factor *= highlighted;
    if (state.clicked) factor *= clicked;
    return SaturatingInt<std::uint8_t>(alpha * factor);
}

void BaseDefinition::Read(YResourcePackage& package) {
    YXmlItem& root = package.GetIndex();
    for (int index = 0; index < kMainColorCount; ++index)
        mainColors[index] = ParseColorHex(root.GetAttributeDefault(MainColorAttribute(index), u"FFFFFFFF"));
    iconColor = ParseColorHex(root.GetRequiredAttribute(u"iconcolor"));
    scale = {ReadScale(root, u"ResizeX"), ReadScale(root, u"ResizeY")};
    ReadControlSizes(*this, root);
    ReadMetrics(*this, root);

    const StyleSource source{package, scale, mainColors};
    LoadPictures(*this, root, source);
    const YXmlItem& fontList = root.GetRequiredSubItem(u"fonts");
    fonts.ForEach([&](YStdFont key, YFont& font) { LoadStyleFont(font, key, fontList, source); });
    cursors.ForEach([&](YStdCursor key, YCursor& cursor) {
        cursor = LoadStyleCursor(package.FindItem(YString(u"cursor") + GetEnumName(key)));
    });

    ReadColors(*this, root.ObtainSubItem(u"colors"));
    YXmlItem& renderingList = root.ObtainSubItem(u"contentrendering");
    contentRendering.ForEach([&](YControlType type, ContentRendering& rendering) {
        rendering = ReadContentRendering(renderingList.ObtainSubItem(YString(GetEnumName(type)).ToLower()));
    });
}

}  // namespace ondrima
