/*
 * Turns elements of a style definition into image sets, and paints those sets. Reading runs from
 * the outside in: the fill and settings of an element are the defaults for what it contains, and a
 * set's own fill is the default for its layers. A layer's bitmap is loaded, adjusted and tinted
 * while it is read. The drawing functions then pick a layer by the size of the target, blend it,
 * and lay the colour rectangle over it; they differ in where the layer goes and how the rectangle
 * is inset.
 */
#include "gui/styles/ImageSet.h"

#include <algorithm>
#include <cmath>

#include "base/text/YXmlItem.h"
#include "gui/controls/LayoutArithmetic.h"
#include "gui/graphics/ColorArithmetic.h"

namespace ondrima {
namespace {

/// An attribute that is absent or empty gives the fallback.
template <class Value, class Parser>
Value ReadParsed(const YXmlItem& element, const YString& name, Value fallback, Parser parse) {
    const YString text = element.GetAttributeDefault(name);
    return text.IsEmpty() ? fallback : parse(text);
}

YSize ReadExtents(const YXmlItem& element, const YString& widthName, const YString& heightName, YSize fallback) {
    return {element.GetAttributeInt(widthName, fallback.width), element.GetAttributeInt(heightName, fallback.height)};
}

/// Calls `apply` with each main colour that `fill` asks for. Its alpha says how far to go.
template <class Function>
void ForEachTint(const ImageFill& fill, const MainColors& mainColors, Function apply) {
    // An amount of 0 skips the colour. The others come in index order, so a later tint works on
    // the result of an earlier one.
    for (int index = 0; index < kMainColorCount; ++index)
        if (const std::uint8_t amount = fill.changeColorToMain[index]) apply(ScaledAlpha(mainColors[index], amount));
}

void AdjustColors(YBitmap& bitmap, const YXmlItem& element) {
    const auto read = [&](const YString& name, double neutral) {
        return static_cast<float>(element.GetAttributeDouble(name, neutral));
    };
    // The limit is far below the float steps around 1, so any departure from a neutral 1 counts. A
    // bitmap whose values are all neutral is not touched.
    const auto differs = [](float value, float neutral) { return std::abs(value - neutral) >= 1e-20f; };

    const float contrast = read(u"changecontrast", 1);
    const float brightness = read(u"changebrightness", 0);
    // The attributes are on a scale where 1 is full, and the bitmap takes 255 for that: a contrast
    // of 2 is passed as 510, and an absent brightness as 0.
    if (differs(contrast, 1) || differs(brightness, 0))
        bitmap.AdjustContrastBrightness(SaturatingInt(contrast * 255), SaturatingInt(brightness * 255));

    const float addedSaturation = read(u"changesaturation", 0);
    const float saturationFactor = read(u"multiplysaturation", 1);
    if (differs(addedSaturation, 0) || differs(saturationFactor, 1))
        bitmap.AdjustSaturation(SaturatingInt(addedSaturation), saturationFactor);
}

Image ReadImage(const YXmlItem& element, const StyleSource& source, const ImageFill& inherited) {
    Image image{ReadImageFill(element, inherited), LoadStyleBitmap(source, element.GetRequiredAttribute(u"id"))};
    const auto cornersAndOnePixel = [](std::int64_t corner) { return SaturatingInt(2 * corner + 1); };
    const YSize corner = image.layout.border;
    // A layer needs room for two corners and one pixel between them, even if minw and minh ask for
    // less. With an hcorner of 5 and a minw of 8 the least width becomes 2 * 5 + 1 = 11, while a
    // minw of 20 stands. The sum is made in 64 bits, so a huge corner cannot overflow before it is
    // saturated.
    image.minimum = Larger(image.minimum, {cornersAndOnePixel(corner.width), cornersAndOnePixel(corner.height)});

    AdjustColors(image.bitmap, element);
    // Tinting comes last, so contrast and saturation act on the bitmap's own colours and not on
    // the main colours.
    ForEachTint(image, source.mainColors, [&](YColor tint) {
        image.colorizeWithSaturation ? image.bitmap.Colorize(tint) : image.bitmap.ReplaceHue(tint);
    });
    return image;
}

// The outline is painted after the fill so that it stays on top. Only the state's `alpha` scales
// the two colours; the set's own alpha plays no part here.
void DrawColorRectangle(const ImageSet& set, YDrawer& drawer, const YRect& rect, int gradient, std::uint8_t alpha) {
    const bool rounded = set.cornerSize > 0;
    if (set.color.a != 0) {
        const YColor fill = ScaledAlpha(set.color, alpha);
        if (rounded)
            drawer.FillRoundRectangle(rect, set.cornerSize, fill, set.op);
        else if (gradient != 0)
            FillTwoBandGradient(drawer, rect, fill, static_cast<std::uint8_t>(gradient), set.op);
        else
            drawer.FillRectangle(rect, fill, set.op);
    }
    if (set.rectangleColor.a != 0) {
        const YColor outline = ScaledAlpha(set.rectangleColor, alpha);
        if (rounded)
            drawer.RoundRectangle(rect, set.cornerSize, outline, set.op);
        else
            drawer.Rectangle(rect, outline, set.op);
    }
}

}  // namespace

// Layers are tried in the order of the definition, so one with a large minimum has to stand before
// one with a small minimum. With least widths of 21 and 5 and enough height, a room 12 wide gets
// the second layer. A room 4 wide gets null, and then only the colour rectangle is painted.
const Image* ImageSet::FindLayerFor(YSize room) const {
    const auto fitting = std::ranges::find_if(images, [&](const Image& image) {
        return image.minimum.width <= room.width && image.minimum.height <= room.height;
    });
    return fitting != images.end() ? &*fitting : nullptr;
}

YRect CenteredAtMost(const YRect& rect, YSize own) {
    const YSize room = rect.Size();
    const YSize size{std::min(room.width, own.width), std::min(room.height, own.height)};
    // An odd remainder goes to the right and the bottom: a width of 10 in a room of 15 starts at
    // (15 - 10) / 2 = 2 and leaves 3 after it.
    return YRect::FromSize(rect.TopLeft() + YPoint{(room.width - size.width) / 2, (room.height - size.height) / 2},
                           size);
}

YSize ImageSet::GetMinimalSize() const {
    if (images.empty()) return size;
    // The last layer is the one tried when no earlier one fits, so its bitmap sets the least size
    // unless the definition asks for the corner rule below.
    if (!minimalSizeByCorners) return images.back().bitmap.GetSize();
    YSize largest = images.front().minimum;
    for (const Image& image : images) largest = Larger(largest, image.minimum);
    return largest;
}

ImageFill ReadImageFill(const YXmlItem& element, const ImageFill& defaults) {
    ImageFill fill;
    fill.minimum = ReadExtents(element, u"minw", u"minh", defaults.minimum);
    fill.layout.border = ReadExtents(element, u"hcorner", u"vcorner", defaults.layout.border);
    // `vfill` governs the left and right edges, `hfill` the top and bottom ones.
    fill.layout.leftAndRight = ReadParsed(element, u"vfill", defaults.layout.leftAndRight, ParseBitmapFill);
    fill.layout.topAndBottom = ReadParsed(element, u"hfill", defaults.layout.topAndBottom, ParseBitmapFill);
    fill.layout.center = ReadParsed(element, u"fill", defaults.layout.center, ParseBitmapFill);
    for (int index = 0; index < kMainColorCount; ++index)
        fill.changeColorToMain[index] = ReadByteAttribute(element, u"changecolortomain" + YString::FromInteger(index),
                                                          defaults.changeColorToMain[index]);
    fill.colorizeWithSaturation =
        ReadByteAttribute(element, u"colorizewithsaturation", defaults.colorizeWithSaturation) != 0;
    return fill;
}

ImageSetSettings ReadImageSetSettings(const YXmlItem& element, const ImageSetSettings& defaults) {
    return {
        .size = ReadExtents(element, u"width", u"height", defaults.size),
        .minimalSizeByCorners = ReadByteAttribute(element, u"minimalsizebycorners", defaults.minimalSizeByCorners) != 0,
        .cornerSize = element.GetAttributeInt(u"cornersize", defaults.cornerSize),
        .op = ReadParsed(element, u"op", defaults.op, ParseColorOp),
        .alpha = ReadByteAttribute(element, u"alpha", defaults.alpha),
        .color = ReadParsed(element, u"color", defaults.color, ParseColorHex),
        .rectangleColor = ReadParsed(element, u"rectanglecolor", defaults.rectangleColor, ParseColorHex),
        .rectangleBorder = ReadExtents(element, u"rectangleborderx", u"rectanglebordery", defaults.rectangleBorder),
        .gradient = element.GetAttributeInt(u"Gradient", ImageSetSettings::kDefaultGradient),
    };
}

ImageSet ReadImageSet(const YXmlItem& element, const StyleSource& source, const ImageFill& inheritedFill,
                      const ImageSetSettings& inheritedSettings) {
    // The `true` is `present`. A set that was never read keeps false, which makes
    // StateImages::SetFor look for another one.
    ImageSet set{ReadImageSetSettings(element, inheritedSettings), true, {}};
    const ImageFill fill = ReadImageFill(element, inheritedFill);
    for (const YXmlItem& layer : element.SubItems(u"image")) set.images.push_back(ReadImage(layer, source, fill));
    // From here on the first layer's bitmap size replaces width and height, whether given or
    // inherited. Those attributes count only for a set without layers.
    if (!set.images.empty()) set.size = set.GetFirstLayerSize();

    // The layers already took their tints in ReadImage, each by its own fill. This step gives the
    // two rectangle colours the tints of the set's fill, so a layer's own changecolortomain values
    // do not reach them.
    ForEachTint(fill, source.mainColors, [&](YColor tint) {
        for (YColor* color : {&set.color, &set.rectangleColor})
            *color = fill.colorizeWithSaturation ? Colorized(*color, tint) : HueReplaced(*color, tint);
    });
    return set;
}

void DrawImageSet(const ImageSet& set, YDrawer& drawer, const YRect& rect, std::uint8_t alpha) {
    if (const Image* layer = set.FindLayerFor(rect.Size()))
        DrawBitmapWithLayout(drawer, rect, layer->bitmap, layer->bitmap.GetBounds(), layer->layout,
                             EffectiveAlpha(set.alpha, alpha), set.op);
    // Only the colour rectangle is inset; the layer was chosen for, and drawn over, the whole of
    // `rect`.
    const YRect inset = rect.Shrunk(set.rectangleBorder.width, set.rectangleBorder.height);
    DrawColorRectangle(set, drawer, inset, set.gradient, alpha);
}

void DrawImageSetCentered(const ImageSet& set, YDrawer& drawer, const YRect& rect, std::uint8_t alpha) {
    // The full `rect` decides which layer fits, and only then is the target cut down to the
    // bitmap. A 9 x 9 bitmap in a 20 x 20 rectangle starts 5 pixels in from the left and top.
    if (const Image* layer = set.FindLayerFor(rect.Size()))
        DrawBitmapWithLayout(drawer, CenteredAtMost(rect, layer->bitmap.GetSize()), layer->bitmap,
                             layer->bitmap.GetBounds(), layer->layout, EffectiveAlpha(set.alpha, alpha), set.op);
    const YRect inset = rect.Shrunk(set.rectangleBorder.width, set.rectangleBorder.height);
    DrawColorRectangle(set, drawer, inset, set.gradient, alpha);
}

void DrawImageSetFitted(const ImageSet& set, YDrawer& drawer, const YRect& rect, YFitFlags placement,
                        std::uint8_t alpha) {
    if (const Image* layer = set.FindLayerFor(rect.Size()))
        drawer.DrawBitmapFitted(rect, layer->bitmap, layer->bitmap.GetBounds(), placement,
                                EffectiveAlpha(set.alpha, alpha), set.op);
    // The 0 selects the plain fill even if the set has a gradient.
    DrawColorRectangle(set, drawer, rect, 0, alpha);
}

}  // namespace ondrima
