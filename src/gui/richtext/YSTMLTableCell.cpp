/*
 * Puts a frame and a background around what a container measures, lays out and paints. Sizes that
 * come in lose the frame before they reach the container, and results get it back. Paint aligns
 * the content by the height that the last Layout stored, so Layout has to run first.
 */
#include "gui/richtext/YSTMLTableCell.h"

namespace ondrima {

YSTMLTableCell::YSTMLTableCell(const YSTMLAttributes& attributes) {
    attributes.Read(u"width", widthSpec);
    attributes.Read(u"valign", valign);
    attributes.Read(u"autosize", autoSize);
    frame.Read(attributes);
    background.Read(attributes);
}

int YSTMLTableCell::GetFixedWidth(const YSTMLContext& context) const {
    // An autosize cell counts its frame twice; the gap between a bullet and its text comes from that.
    return WithFrame(autoSize ? GetUnwrappedWidth(context) : widthSpec.ResolveX(context.drawer));
}

YSize YSTMLTableCell::Measure(const YSTMLContext& context, int width) const {
    const YSize content = YSTMLContainer::Measure(context, WithoutFrame(width));
    return {WithFrame(content.width), WithFrame(content.height)};
}

int YSTMLTableCell::GetMinimalWidth(const YSTMLContext& context) const {
    const int content = YSTMLContainer::GetMinimalWidth(context);
    // A percentage has no room to refer to here, so the content alone decides; any other width is
    // a lower limit.
    return WithFrame(widthSpec.IsPercent() ? content : std::max(content, widthSpec.ResolveX(context.drawer)));
}

int YSTMLTableCell::GetMinimalHeight(const YSTMLContext& context) const {
    return WithFrame(YSTMLContainer::GetMinimalHeight(context));
}

void YSTMLTableCell::Paint(const YSTMLContext& context, const YRect& rect, bool inverted) const {
    // Painted before the content, which takes over the resulting inversion.
    const bool contentInverted = background.PaintBackground(context, rect, inverted, frame);
    YRect content = frame.GetInside(rect);
    // Content that is higher than the cell would start above the frame when centred or at the
    // bottom. This keeps its first lines in view and lets the end run over.
    content.top = std::max(content.top, GetContentTop(rect));
    YSTMLContainer::Paint(context, content, contentInverted);
}

int YSTMLTableCell::Arrange(const YSTMLContext& context, YSize available) {
    return WithFrame(YSTMLContainer::Arrange(context, {WithoutFrame(available.width), WithoutFrame(available.height)}));
}

int YSTMLTableCell::GetUnwrappedWidth(const YSTMLContext& context) const {
    // Measuring goes through all nested items, so the width is kept in the context under the
    // cell's address. It holds only as long as the cell neither moves nor changes while that
    // context is in use.
    if (!context.unwrappedWidths.contains(this))
        context.unwrappedWidths.emplace(this, Measure(context, kUnlimitedWidth).width);
    return context.unwrappedWidths.at(this);
}

int YSTMLTableCell::GetContentTop(const YRect& rect) const {
    // The distance from the first to the last row, one less than the height because both rows
    // count. Content 20 high above a bottom of 99 starts at 99 - 19 = 80.
    const int topToBottom = SaturatingDifference(WithoutFrame(GetHeight()), 1);
    switch (valign) {
        case YVerticalObjectLayout::Center: return SaturatingDifference(rect.Center().y, topToBottom / 2);
        case YVerticalObjectLayout::Bottom: return SaturatingDifference(frame.GetInside(rect).bottom, topToBottom);
        default: return frame.GetInside(rect).top;
    }
}

}  // namespace ondrima
