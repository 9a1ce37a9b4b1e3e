/*
 * Builds framed images, gradients, label boxes and selection rectangles from the basic operations
 * of a drawer, without keeping any state. A framed image is cut into three bands along each axis,
 * with the same border for source and destination, and each of the nine parts is then copied,
 * stretched or repeated by itself. The label functions belong together: measuring reserves the
 * room that drawing takes away from the text.
 */
#include "gui/graphics/FramedDrawing.h"

#include <algorithm>

#include "base/core/YException.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/TextLayout.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {
namespace {

// In 255ths of the given colour's own alpha: an opaque label is filled at alpha 100, and one of
// alpha 128 at about 50.
constexpr std::uint8_t kLabelFillAlpha = 100;
constexpr std::uint8_t kSelectionFillAlpha = 50;
// A label's text keeps the box's frame and a pixel of room on each side.
constexpr int kLabelTextInset = 2;

/// Which third of a framed rectangle, along one axis.
enum class Band { First, Middle, Last };

/// Moves the ends of a rectangle along one axis to those of a band.
void NarrowTo(Band band, int border, int& first, int& last) {
    // Both ends are included. With a border of 10, the range 0 to 99 gives 0 to 9, 10 to 89 and 90
    // to 99. In a range shorter than two borders the outer bands overlap: 0 to 14 gives 0 to 9 and
    // 5 to 14. The arithmetic saturates, so that extreme coordinates do not wrap round.
    switch (band) {
        case Band::First: last = SaturatingInt(std::int64_t{first} + border - 1); break;
        case Band::Last: first = SaturatingInt(std::int64_t{last} - border + 1); break;
        case Band::Middle:
            first = SaturatingSum(first, border);
            last = SaturatingDifference(last, border);
            break;
    }
}

YRect PartOf(YRect rect, YSize border, Band column, Band row) {
    NarrowTo(column, border.width, rect.left, rect.right);
    NarrowTo(row, border.height, rect.top, rect.bottom);
    return rect;
}

}  // namespace

const EnumNameTable& NamesOf(YBitmapFill) {
    static const EnumNameTable names{u"Stretch", u"HPattern", u"VPattern", u"Pattern"};
    return names;
}

YBitmapFill ParseBitmapFill(std::u16string_view name) {
    return ParseEnumStrictly<YBitmapFill>(name, u"YBitmapFill");
}

void DrawBitmapPart(YDrawer& drawer, const YRect& to, const YBitmap& source, const YRect& from, YBitmapFill fill,
                    std::uint8_t alpha, YColorOp op) {
    if (source.IsEmpty()) return;
    switch (fill) {
        case YBitmapFill::Stretch: return drawer.StretchBlt(to, source, from, alpha, op);
        // The drawer's functions are named after the axis they stretch, the fills after the axis
        // they repeat, so H and V change places here.
        case YBitmapFill::HPattern: return drawer.StretchBltV(to, source, from, alpha, op);
        case YBitmapFill::VPattern: return drawer.StretchBltH(to, source, from, alpha, op);
        case YBitmapFill::Pattern: return drawer.PatBlt(to, source, from, alpha, op);
    }
    // Reached only by a value outside the enumeration, such as a number cast to it.
    throw YException(u"Invalid bitmap layout flags specified for processing.");
}

void DrawBitmapWithLayout(YDrawer& drawer, const YRect& to, const YBitmap& source, const YRect& from,
                          const YBitmapLayout& layout, std::uint8_t alpha, YColorOp op) {
    if (source.IsEmpty()) return;
    // At equal sizes no part would be scaled, so a single copy does for all nine.
    if (to.Size() == from.Size()) return drawer.BitBlt(to, source, from.TopLeft(), alpha, op);

    const YSize border = layout.border;
    const auto drawPart = [&](Band column, Band row, YBitmapFill fill) {
        DrawBitmapPart(drawer, PartOf(to, border, column, row), source, PartOf(from, border, column, row), fill, alpha,
                       op);
    };
    const auto drawCorner = [&](Band column, Band row) {
        // Both corners have the size of the border, so a plain copy from the source's top left is
        // enough.
        drawer.BitBlt(PartOf(to, border, column, row), source, PartOf(from, border, column, row).TopLeft(), alpha, op);
    };

    // The order shows where the parts overlap, in a destination smaller than its borders.
    constexpr Band kEdges[] = {Band::First, Band::Last};
    // A border without height leaves no top or bottom edge to draw; the same goes for the width
    // and the side edges below.
    if (border.height > 0)
        for (const Band row : kEdges) drawPart(Band::Middle, row, layout.topAndBottom);
    if (!border.IsEmpty())
        for (const Band column : kEdges)
            for (const Band row : kEdges) drawCorner(column, row);
    if (border.width > 0)
        for (const Band column : kEdges) drawPart(column, Band::Middle, layout.leftAndRight);
    drawPart(Band::Middle, Band::Middle, layout.center);
}

void FillTwoBandGradient(YDrawer& drawer, const YRect& rect, YColor color, std::uint8_t step, YColorOp op) {
    // With a step of 20, grey 200 darkens to 180 and grey 100 lightens to 120.
    const YColor middleColor = TowardsMediumBrightness(color, step);
    const int middle = rect.Center().y;
    drawer.FillRectangleGradient({rect.left, rect.top, rect.right, middle}, color, middleColor,
                                 GradientDirection::Vertical, op);
    // Starts one row below the upper band, which includes the middle row. Sharing that row would
    // blend it twice with a translucent colour.
    drawer.FillRectangleGradient({rect.left, SaturatingSum(middle, 1), rect.right, rect.bottom}, middleColor, color,
                                 GradientDirection::Vertical, op);
}

void DrawLabelBox(YDrawer& drawer, std::u16string_view text, YColor textColor, YColor boxColor, const YFont& font,
                  const YRect& rect) {
    // Inverting leaves the alpha alone, so the text is as opaque as the shape colour.
    if (textColor.a == 0) textColor = Inverted(drawer.GetColor(YStdColor::Shape));
    drawer.Rectangle(rect, boxColor, YColorOp::Alphablend);
    // Shrunk by the width of the frame, so that the translucent fill is not blended over it.
    drawer.FillRectangle(rect.Shrunk(1, 1), ScaledAlpha(boxColor, kLabelFillAlpha), YColorOp::Alphablend);
    drawer.AlignedTextOut(font, rect.Shrunk(kLabelTextInset, kLabelTextInset), text, YTextFlags::Left, textColor,
                          YColorOp::Alphablend);
}

YSize MeasureLabelBox(const YFont& font, std::u16string_view text, int padding) {
    // DrawLabelBox insets the text by 2 on each side, so the box must be at least 4 larger than
    // the text or the text would wrap. A padding of 3 thus counts as 4, while 10 stays 10.
    const int room = std::max(padding, 2 * kLabelTextInset);
    const YSize size = MeasureText(font, text);
    return {SaturatingSum(size.width, room), SaturatingSum(size.height, room)};
}

void DrawSelectionRectangle(YDrawer& drawer, const YRect& rect, YStdColor color) {
    // A drag up or to the left gives reversed sides, which are put in order once for both the fill
    // and the outline.
    const YRect area = rect.Normalized();
    drawer.FillRectangle(area, ScaledAlpha(drawer.GetColor(color), kSelectionFillAlpha), YColorOp::Alphablend);
    // The outline takes the colour's number for its red, green and blue, which makes it all but black.
    const int number = static_cast<int>(color);
    drawer.Rectangle(area, YColor::FromRgb(number, number >> 8, number >> 16), YColorOp::Alphablend);
}

}  // namespace ondrima
