#pragma once

// Framed images and boxes, drawn through any drawer.

#include "gui/graphics/YDrawer.h"

namespace ondrima {

/// How a part of an image fills a larger or smaller area.
enum class YBitmapFill : std::uint8_t {
    Stretch,
    HPattern,  ///< Repeated horizontally, stretched vertically.
    VPattern,  ///< Repeated vertically, stretched horizontally.
    Pattern,
};

const EnumNameTable& NamesOf(YBitmapFill);
/// Stretch for the empty text; throws for an unknown one.
YBitmapFill ParseBitmapFill(std::u16string_view name);

/// Cuts an image into nine parts: the corners keep their size, and the edges and the centre fill the rest.
struct YBitmapLayout {
    YSize border;  ///< The size of a corner.
    YBitmapFill center = YBitmapFill::Stretch;
    YBitmapFill topAndBottom = YBitmapFill::Stretch;
    YBitmapFill leftAndRight = YBitmapFill::Stretch;
};

/// Both throw for a fill outside the enumeration.
void DrawBitmapPart(YDrawer& drawer, const YRect& to, const YBitmap& source, const YRect& from, YBitmapFill fill,
                    std::uint8_t alpha, YColorOp op);
void DrawBitmapWithLayout(YDrawer& drawer, const YRect& to, const YBitmap& source, const YRect& from,
                          const YBitmapLayout& layout, std::uint8_t alpha, YColorOp op);

/// Shades from `color` at the top to a colour `step` levels nearer to medium brightness half-way down, and back.
void FillTwoBandGradient(YDrawer& drawer, const YRect& rect, YColor color, std::uint8_t step, YColorOp op);

/// A translucent box with a text at its top left, inside its frame and a pixel of room. A transparent `textColor`
/// stands for the inverse of the shape colour. In a box too narrow for the text and that room, the text wraps.
void DrawLabelBox(YDrawer& drawer, std::u16string_view text, YColor textColor, YColor boxColor, const YFont& font,
                  const YRect& rect);

/// The size of the label box for `text`: the text's size and `padding` pixels more each way, or, where the padding of a
/// small scale is less, as many more as the box's frame and the room inside it take.
YSize MeasureLabelBox(const YFont& font, std::u16string_view text, int padding);

/// The rectangle of a dragged selection, whose sides may be reversed.
void DrawSelectionRectangle(YDrawer& drawer, const YRect& rect, YStdColor color);

}  // namespace ondrima
