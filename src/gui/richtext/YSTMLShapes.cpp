/*
 * Reads and paints the rule, the box and the indicator bar. The constructors read the attributes
 * over the defaults of the members; the base class then works out size and alignment, and
 * PaintObject gets the finished rectangle. Only the rule has a natural size of its own. Parts
 * whose colour has an alpha of 0 are skipped.
 */
#include "gui/richtext/YSTMLShapes.h"

#include "gui/graphics/ColorArithmetic.h"
#include "gui/richtext/YSTMLDecoration.h"

namespace ondrima {

YSTMLLine::YSTMLLine(const YSTMLAttributes& attributes) : YSTMLObject(attributes, YSTMLSize::Percent(100)) {
    attributes.Read(u"size", size);
    attributes.Read(u"color", color);
    attributes.Read(u"alpha", alpha);
    attributes.Read(u"hspace", hspace);
    attributes.Read(u"vspace", vspace);
}

YSize YSTMLLine::GetNaturalSize(const YSTMLContext&) const {
    // Both margins plus the rule, of which at least one pixel of width remains: the defaults give
    // 2 * 6 + 1 = 13 each way. The sum is made in 64 bits, so huge margins saturate and do not
    // overflow.
    return {SaturatingInt(2 * std::int64_t{hspace} + 1), SaturatingInt(2 * std::int64_t{vspace} + size)};
}

void YSTMLLine::PaintObject(const YSTMLContext& context, const YRect& rect, bool inverted) const {
    const YColor ink = ScaledAlpha(context.drawer.GetColor(color), alpha);
    if (ink.a == 0) return;
    // Height beyond the rule's own goes above and below it; the rule keeps its thickness.
    const int top = SaturatingInt((std::int64_t{rect.top} + rect.bottom - size) / 2);
    const YRect rule = YRect::FromSize({rect.left, top}, {rect.Width(), size}).Shrunk(hspace, 0);
    context.drawer.FillRectangle(rule, inverted ? Inverted(ink) : ink, YColorOp::Alphablend);
}

YSTMLRectangle::YSTMLRectangle(const YSTMLAttributes& attributes) : YSTMLObject(attributes) {
    attributes.Read(u"color", color);
    attributes.Read(u"bordercolor", borderColor);
}

void YSTMLRectangle::PaintObject(const YSTMLContext& context, const YRect& rect, bool) const {
    const bool framed = borderColor.a != 0;
    if (framed) context.drawer.Rectangle(rect, borderColor, YColorOp::Alphablend);
    // Inside a frame the fill stays one pixel off each side, or it would blend over the frame's
    // colour.
    if (color.a != 0) context.drawer.FillRectangle(framed ? rect.Shrunk(1, 1) : rect, color, YColorOp::Alphablend);
}

YSTMLIndicator::YSTMLIndicator(const YSTMLAttributes& attributes) : YSTMLObject(attributes) {
    attributes.Read(u"color", color);
    attributes.Read(u"bordercolor", borderColor);
    attributes.Read(u"value", value);
    attributes.Read(u"min", min);
    attributes.Read(u"max", max);
    attributes.Read(u"middle", middle);
}

void YSTMLIndicator::PaintObject(const YSTMLContext& context, const YRect& rect, bool) const {
    // PositionOf divides by the range, so without one there is no bar. The frame comes second, so
    // that its mark lies on top of the bar.
    if (color.a != 0 && HasRange()) PaintBar(context.drawer, rect);
    if (borderColor.a != 0) PaintFrame(context.drawer, rect);
}

void YSTMLIndicator::PaintBar(YDrawer& drawer, const YRect& rect) const {
    const double limited = std::max(std::min(value, max), min);  // Not std::clamp: the limits may be reversed.
    // A value below the middle gives a bar with its edges swapped, which Normalized puts right. In
    // a rectangle from 0 to 200 with a range of 0 to 100, middle 50 and value 20 give 100 and 40,
    // hence a bar from 40 to 100.
    const YRect bar{PositionOf(middle, rect), rect.top, PositionOf(limited, rect), rect.bottom};
    FillShaded(drawer, bar.Shrunk(0, 1).Normalized(), color);
}

void YSTMLIndicator::PaintFrame(YDrawer& drawer, const YRect& rect) const {
    drawer.Rectangle(rect.Shrunk(1, 1), borderColor, YColorOp::Alphablend);
    if (!HasRange()) return;
    const int x = PositionOf(middle, rect);
    // The negative margin widens the single column by a pixel on each side, and the mark ends two
    // pixels short of top and bottom.
    drawer.FillRectangle(YRect{x, rect.top, x, rect.bottom}.Shrunk(-1, 2), borderColor, YColorOp::Alphablend);
}

int YSTMLIndicator::PositionOf(double number, const YRect& rect) const {
    // Maps min to the left edge and max to the right one: from 10 to 110 with a range of 0 to 4,
    // the number 1 lands on 10 + 1 * 100 / 4 = 35. Callers check HasRange first.
    const double span = static_cast<double>(rect.right) - rect.left;
    return SaturatingInt(rect.left + (number - min) * span / (max - min));
}

}  // namespace ondrima
