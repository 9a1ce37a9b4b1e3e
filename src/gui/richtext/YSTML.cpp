/*
 * Gives a rich text its outer calls: filling it from markup, registering its pictures, measuring
 * and painting. Each call that measures or paints builds a new context from the drawer, font and
 * colour, and passes it to the methods inherited from the container. Painting does the layout
 * first, because the items are placed by their heights.
 */
#include "gui/richtext/YSTML.h"

#include <algorithm>

#include "gui/richtext/YSTMLContext.h"
#include "gui/richtext/YSTMLParser.h"

namespace ondrima {
namespace {

constexpr std::size_t kMaxImages = 64;

YSTMLContext MakeContext(const YSTML& document, YDrawer& drawer, YStdFont font, YColor color = {}) {
    return {document, drawer, font == YStdFont::Own ? YStdFont::Normal : font,
            color.a != 0 ? color : drawer.GetColor(YStdColor::Text)};
}

}  // namespace

const YBitmap* GetPictureBitmap(const YSTMLPicture& picture, const YDrawer& drawer) {
    if (const auto* icon = std::get_if<YStdIcon>(&picture)) return &drawer.GetStdIcon(*icon);
    if (const auto* bitmap = std::get_if<YStdBitmap>(&picture)) return &drawer.GetStdBitmap(*bitmap);
    // Only the pointer is left after the two tests, so this get cannot throw. It may still be
    // null.
    return std::get<const YBitmap*>(picture);
}

void YSTML::SetText(const YString& markup) {
    YMLTextSource source(markup);
    YSTMLParser(*this, singleLine).ParseXml(source);
}

void YSTML::AddImage(std::uint32_t key, YSTMLPicture picture) {
    // A repeated key is stored as well and takes up one of the places, though FindImage stops at
    // its first entry.
    if (images.size() < kMaxImages) images.push_back({key, picture});
}

const YBitmap* YSTML::FindImage(std::uint32_t key, const YDrawer& drawer) const {
    const auto image = std::ranges::find(images, key, &Image::key);
    return image == images.end() ? nullptr : GetPictureBitmap(image->picture, drawer);
}

void YSTML::PaintInRect(YDrawer& drawer, const YRect& rect, bool inverted, YStdFont font, YColor color) {
    const YSTMLContext context = MakeContext(*this, drawer, font, color);
    Layout(context, rect.Size());
    Paint(context, rect, inverted);
}

int YSTML::MeasureHeight(YDrawer& drawer, int width, int* usedWidth, YStdFont font) const {
    const YSize size = Measure(MakeContext(*this, drawer, font), width);
    if (usedWidth) *usedWidth = size.width;
    return size.height;
}

int YSTML::FindWidthForHeight(YDrawer& drawer, int maxHeight, YStdFont font) const {
    // One context serves the whole search, so the unwrapped widths it remembers carry over from
    // one round to the next.
    const YSTMLContext context = MakeContext(*this, drawer, font);
    int narrow = GetMinimalWidth(context);
    // Starting from the unwrapped width, this bound moves only to widths that were measured as low
    // enough. It therefore remains the answer if no tried width is.
    int wide = Measure(context, kUnlimitedWidth).width;
    while (wide - narrow > 1) {
        // Between 40 and 100 the first try is 70; if the text fits there, the next is 55. Halving
        // the difference avoids a sum that could overflow.
        const int middle = narrow + (wide - narrow) / 2;
        (Measure(context, middle).height > maxHeight ? narrow : wide) = middle;
    }
    return wide;
}

int YSTML::MeasureMinimalHeight(YDrawer& drawer, YStdFont font) const {
    return GetMinimalHeight(MakeContext(*this, drawer, font));
}

int YSTML::MeasureMinimalWidth(YDrawer& drawer, YStdFont font) const {
    return GetMinimalWidth(MakeContext(*this, drawer, font));
}

}  // namespace ondrima
