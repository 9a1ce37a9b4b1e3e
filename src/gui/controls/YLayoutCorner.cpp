/*
 * Surrounds the area with a frame of four strips and four corner cells, and hands the inside on.
 * The strips are layouts with control lists of their own; only the corners' controls stand in this
 * layout's list, and the corners array says which cell each of them holds. MeasureFrame takes the
 * thickness of a side from its strip and the two corners that touch it. Arrange and ComputeSize
 * both start from that frame.
 */
#include "gui/controls/YLayoutCorner.h"

#include "base/core/StringCompare.h"
#include "base/core/YException.h"
#include "base/text/YXmlItem.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindows.h"

namespace ondrima {
namespace {

LayoutSums MinimalSizeOf(YLayout& strip) {
    LayoutSums sums;
    strip.GetMinimalSize(sums);
    return sums;
}

}  // namespace

void YLayoutCorner::RemoveControl(YControl& control) {
    YLayout::RemoveControl(control);
    // Runs only if the base call found the control. One that stands in a strip belongs to that
    // strip's list, so the base call throws and the corners stay as they were.
    std::replace(corners.begin(), corners.end(), &control, static_cast<YControl*>(nullptr));
}

// This is where a described control gets its place, since AddControl does nothing. Names match
// without regard to case. A strip takes the control and then reads the same element itself; an
// unknown target throws before the control is attached to anything.
void YLayoutCorner::LoadControlXml(YControl& control, const YXmlItem& element) {
    const YString target = element.GetRequiredAttribute(u"target");

    const std::pair<std::u16string_view, Corner> cornerNames[] = {
        {u"corner0", TopLeft}, {u"corner1", TopRight}, {u"corner2", BottomLeft}, {u"corner3", BottomRight}};
    for (const auto& [name, corner] : cornerNames)
        if (EqualsNoCase(target, name)) return SetCorner(corner, control);

    const std::pair<std::u16string_view, YLayout*> stripNames[] = {
        {u"left", &leftStrip}, {u"top", &topStrip}, {u"right", &rightStrip}, {u"bottom", &bottomStrip}};
    for (const auto& [name, strip] : stripNames) {
        if (!EqualsNoCase(target, name)) continue;
        strip->AddControl(control);
        return strip->LoadControlXml(control, element);
    }
    throw YException(Translate(u"Invalid target for corner layout."));
}

void YLayoutCorner::SetCorner(Corner corner, YControl& control) {
    // The control that held the corner stays a child of the owner, but without a layout.
    if (corners[corner]) RemoveControl(*corners[corner]);
    AttachControl(control);
    // Replaces whatever placement the control had before.
    control.layoutHints.placement = YAlignment::Center;
    // Must follow AttachControl: if the control comes from this same layout, attaching removes it
    // first, and that sets every corner that points to it to null.
    corners[corner] = &control;
}

// Always from the minimal sizes: the frame does not grow with its owner.
YLayoutCorner::Frame YLayoutCorner::MeasureFrame() {
    // Each strip is measured into sums of its own, so that its thickness can be read apart from
    // the others. For the left and right strips that is usedWidth, with clientHeight as the length
    // they need; for top and bottom it is usedHeight and clientWidth.
    const LayoutSums left = MinimalSizeOf(leftStrip), right = MinimalSizeOf(rightStrip);
    const LayoutSums top = MinimalSizeOf(topStrip), bottom = MinimalSizeOf(bottomStrip);
    const auto sizeIn = [&](Corner corner) { return corners[corner] ? corners[corner]->GetMinimumSize() : YSize{}; };
    return {
        .left = std::max({left.usedWidth, sizeIn(TopLeft).width, sizeIn(BottomLeft).width}),
        .top = std::max({top.usedHeight, sizeIn(TopLeft).height, sizeIn(TopRight).height}),
        .right = std::max({right.usedWidth, sizeIn(TopRight).width, sizeIn(BottomRight).width}),
        .bottom = std::max({bottom.usedHeight, sizeIn(BottomLeft).height, sizeIn(BottomRight).height}),
        .inside = {std::max(top.clientWidth, bottom.clientWidth), std::max(left.clientHeight, right.clientHeight)},
    };
}

YRect YLayoutCorner::Arrange(const YRect& area) {
    // Not GetSpacing, which is 0 until a corner is filled.
    const YStyle& style = YWindows::Instance().GetDefaultStyle();
    const int spacing = SaturatingSum(style.GetMetric(YStyleMetric::DefLayoutSpace), space);
    const Frame frame = MeasureFrame();
    const YRect inside = area.Shrunk(frame.left, frame.top, frame.right, frame.bottom);
    const YRect edge = inside.Grown(1, 1);  // The innermost pixels of the frame.

    // For an area from 0, 0 with a frame of 20 at the left and 10 at the top, the inside starts at
    // 20, 10 and the top left cell ends at 19, 9.
    const std::array<YRect, 4> cells{{{area.left, area.top, edge.left, edge.top},
                                      {edge.right, area.top, area.right, edge.top},
                                      {area.left, edge.bottom, edge.left, area.bottom},
                                      {edge.right, edge.bottom, area.right, area.bottom}}};
    for (const Corner corner : {TopLeft, TopRight, BottomLeft, BottomRight})
        if (corners[corner]) corners[corner]->PlaceInRectangle(cells[corner]);

    const YRect left{area.left, inside.top, edge.left, inside.bottom};
    const YRect top{inside.left, area.top, inside.right, edge.top};
    const YRect right{edge.right, inside.top, area.right, inside.bottom};
    const YRect bottom{inside.left, edge.bottom, inside.right, area.bottom};
    // A strip gives way only at an end where a corner is filled. With a spacing of 6 and only the
    // top left corner filled, the left strip starts 6 lower and the top strip 6 further right.
    const auto gapAt = [&](Corner corner) { return corners[corner] ? spacing : 0; };
    leftStrip.Arrange(left.Shrunk(0, gapAt(TopLeft), 0, gapAt(BottomLeft)));
    topStrip.Arrange(top.Shrunk(gapAt(TopLeft), 0, gapAt(TopRight), 0));
    rightStrip.Arrange(right.Shrunk(0, gapAt(TopRight), 0, gapAt(BottomRight)));
    bottomStrip.Arrange(bottom.Shrunk(gapAt(BottomLeft), 0, gapAt(BottomRight), 0));

    // A side without thickness costs no gap either, so an empty frame passes the whole area on.
    const auto gapAfter = [&](int thickness) { return thickness > 0 ? spacing : 0; };
    return inside.Shrunk(gapAfter(frame.left), gapAfter(frame.top), gapAfter(frame.right), gapAfter(frame.bottom));
}

void YLayoutCorner::ComputeSize(LayoutSums& sums, SizeComputer) {
    const Frame frame = MeasureFrame();
    const std::int64_t spacing = GetSpacing();
    const auto filled = [&](Corner a, Corner b) { return (corners[a] ? 1 : 0) + (corners[b] ? 1 : 0); };
    const int inFullerColumn = std::max(filled(TopLeft, BottomLeft), filled(TopRight, BottomRight));
    const int inFullerRow = std::max(filled(TopLeft, TopRight), filled(BottomLeft, BottomRight));

    // Opposite sides go in as one band, because only their sum matters for the size.
    sums.AddBand(YSide::Left, SaturatingInt(spacing * inFullerColumn + frame.left + frame.right), 0, 0);
    sums.AddBand(YSide::Top, SaturatingInt(spacing * inFullerRow + frame.top + frame.bottom), 0, 0);
    // The strips run alongside the inside, so their lengths set a lower bound for it and are not
    // added to it.
    sums.clientWidth = std::max(sums.clientWidth, frame.inside.width);
    sums.clientHeight = std::max(sums.clientHeight, frame.inside.height);
    sums.ClearSpares();
}

// The corners' controls have no say: they never make the owner grow.
YGrowDirections YLayoutCorner::GetGrowDirections() const {
    return leftStrip.GetGrowDirections() | topStrip.GetGrowDirections() | rightStrip.GetGrowDirections() |
           bottomStrip.GetGrowDirections();
}

}  // namespace ondrima
