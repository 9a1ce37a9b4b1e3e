/*
 * Answers a control's questions about size and paints it with boxes, both from one table entry per
 * control type. FrameOf and TopOf turn that entry, the control's flags and its caption into edge
 * widths, and the layout methods build on these two, so sizes going in and out agree. The drawing
 * methods mostly end in DrawBox, where a fill stands for selected, open, checked or pressed.
 * Fonts, colours and general metrics come from the resources table.
 */
#include "support/gui/FixedMetricStyle.h"

#include "gui/controls/YScrollBar.h"

namespace ondrima {
namespace {

// Shared by painting, pressing and hit testing, so that all three place the arrows alike.
constexpr int kArrowLength = 10;
constexpr int kShortestThumb = 8;

/// An outline, filled with the highlight colour if it is marked.
void DrawBox(YDrawer& drawer, const YRect& rect, bool marked) {
    // The fill comes first, as the outline lies on the edge of the same rectangle and would be
    // covered.
    if (marked) drawer.FillRectangle(rect, drawer.GetColor(YStdColor::Highlight), YColorOp::Copy);
    drawer.Rectangle(rect, drawer.GetColor(YStdColor::Shape), YColorOp::Copy);
}

}  // namespace

FixedMetricStyle::FixedMetricStyle() {
    // Assigning the whole entry also puts its default and minimal sizes back to their initial
    // values.
    for (const YControlType type : {YControlType::Empty, YControlType::NoBackground, YControlType::Static})
        Of(type) = {.frame = 0, .fill = {}};
    Of(YControlType::Window) = {.frame = 4, .fill = kWindowFill};
    // Walks the enum by number, so it covers whatever types are declared between these two. Only
    // the default size is touched; frame and fill stay.
    for (int type = static_cast<int>(YControlType::Button); type <= static_cast<int>(YControlType::ProgressBar); ++type)
        types[type].defaultSize = {60, 20};

    using enum YStyleMetric;
    for (const YStyleMetric metric : {DefLayoutSpace, ScrollerLayoutSpace, XSpaceInYContent, YSpaceInYContent,
                                      HSplitterSize, VSplitterSize, WindowBorderSizeX, WindowBorderSizeY})
        resources.Metric(metric) = 4;
    for (const YStyleMetric metric : {ListBoxItemCheckBoxSize, TreeItemCheckBoxSize, CheckBoxIconSize})
        resources.Metric(metric) = 12;
    for (const YStyleMetric metric :
         {DefaultListBoxItemHeight, DefaultTreeItemHeight, MaxStdIconSizeX, MaxStdIconSizeY})
        resources.Metric(metric) = 16;
    for (const YStyleMetric metric : {MaxStdBitmapSizeX, MaxStdBitmapSizeY}) resources.Metric(metric) = 32;
}

const FixedMetricStyle::TypeMetrics& FixedMetricStyle::MetricsOf(const YControl& control) const {
    return types.at(static_cast<int>(control.GetControlType()));
}

// The flag outranks the type's table entry: a control with it gets the window border metric, 4 at
// first, in place of its own frame.
int FixedMetricStyle::FrameOf(const YControl& control) const {
    return control.flags.frameFromMetrics ? GetMetric(YStyleMetric::WindowBorderSizeX) : MetricsOf(control).frame;
}

// A caption replaces the top frame instead of adding to it, so the two heights are never summed.
int FixedMetricStyle::TopOf(const YControl& control) const {
    const YCaptionType caption = control.GetCaptionType();
    return caption == YCaptionType::None ? FrameOf(control) : captionHeights.at(static_cast<int>(caption));
}

void FixedMetricStyle::AdjustRectForCaption(const YControl& control, YRect& rect) const {
    if (control.GetCaptionType() != YCaptionType::None) rect.top = TopOf(control);
}

// Counts both edges, so 100 with a frame of 2 becomes 104. The direction is ignored because the
// frame is equally wide on all sides; a caption is not included here.
int FixedMetricStyle::AddFrame(const YControl& control, bool, int size) const {
    return SaturatingSum(size, 2 * FrameOf(control));
}

int FixedMetricStyle::RemoveFrame(const YControl& control, bool, int size) const {
    return SaturatingDifference(size, 2 * FrameOf(control));
}

ContentRects FixedMetricStyle::GetContentRects(const YControl& control) const {
    const int frame = FrameOf(control);
    // A window of 200 x 100 with a frame of 4 and a caption of 14 keeps 192 x 82 for its content.
    const YRect inside = YRect::FromSize(control.GetCurrentSize()).Shrunk(frame, TopOf(control), frame, frame);
    return {inside, inside};
}

bool FixedMetricStyle::IsPointInside(const YControl& control, YPoint point) const {
    return control.GetVisibleRect().Contains(point);
}

bool FixedMetricStyle::IsPointInCaption(const YControl& control, YPoint point) const {
    // Only the height is compared, so without a caption the top frame counts as one.
    return point.y < TopOf(control);
}

YSize FixedMetricStyle::GetMinimalContentSize(const YControl& control) const {
    const YSize minimal = MetricsOf(control).minimalSize;
    return {RemoveFrame(control, false, minimal.width), RemoveFrame(control, true, minimal.height)};
}

// The larger value wins on each axis by itself: a default of 60 x 20 with a minimum of 80 x 10
// gives 80 x 20.
YSize FixedMetricStyle::GetDefaultSize(const YControl& control) const {
    const TypeMetrics& metrics = MetricsOf(control);
    return {std::max(metrics.defaultSize.width, metrics.minimalSize.width),
            std::max(metrics.defaultSize.height, metrics.minimalSize.height)};
}

YSize FixedMetricStyle::GetCollapsedSize(const YControl& control) const {
    return {0, TopOf(control) + FrameOf(control)};
}

// The reverse of GetContentRects: the height gains the top and one bottom frame, so 82 with a
// caption of 14 and a frame of 4 is 100 again.
YSize FixedMetricStyle::GetOuterSize(const YControl& control, YSize content, FrameKind) const {
    return {AddFrame(control, false, content.width), SaturatingSum(content.height, TopOf(control) + FrameOf(control))};
}

// The share of the inner width to the left of x: in a control 104 wide with a frame of 2, x = 52
// gives 0.5. The result is not clamped, so a point outside the frame gives less than 0 or more
// than 1. The lower limit of 1 keeps a control with no inner width from dividing by zero.
double FixedMetricStyle::GetTrackerPosition(const YControl& control, int x) const {
    return (static_cast<double>(x) - FrameOf(control)) /
           std::max(RemoveFrame(control, false, control.GetCurrentSize().width), 1);
}

void FixedMetricStyle::PressScrollBar(YControl& control, const YSystemEvent& event) {
    dynamic_cast<YScrollBar&>(control).PressTrack(kArrowLength, event);
}

YStdCursor FixedMetricStyle::HitTestScrollBar(const YControl& control, YPoint point) const {
    return dynamic_cast<const YScrollBar&>(control).GetCursorAt(kArrowLength, point);
}

void FixedMetricStyle::DrawControl(YControl& control, YDrawer& drawer) {
    const YColor fill = MetricsOf(control).fill;
    // Leaves before the outline, thumb and caption too, so a transparent type paints nothing even
    // if it has a caption.
    if (fill.a == 0) return;
    const YRect whole = YRect::FromSize(control.GetCurrentSize());
    // A window keeps its own fill while the mouse is down.
    drawer.FillRectangle(whole, drawer.GetState().clicked && !control.IsWindow() ? kPressedFill : fill, YColorOp::Copy);
    DrawBox(drawer, whole, false);
    if (auto* bar = dynamic_cast<YScrollBar*>(&control))
        DrawBox(drawer, bar->PlaceThumb(kArrowLength, kShortestThumb), true);
    if (control.GetCaptionType() != YCaptionType::None)
        drawer.AlignedTextOut(GetStdFont(YStdFont::Bold), whole.Shrunk(4, 2), control.GetCaption(), {},
                              drawer.GetColor(YStdColor::Text), YColorOp::Alphablend);
}

void FixedMetricStyle::DrawCheckIcon(const YControl&, YDrawer& drawer, YCheckBoxState state, const YRect& rect) {
    // All states but Off look the same.
    DrawBox(drawer, rect, state != YCheckBoxState::Off);
}

void FixedMetricStyle::DrawItemBackground(const YControl&, YDrawer& drawer, const YRect& rect, ItemState item) {
    // The cursor alone gives an outline, a selection also the fill; an item with neither is left
    // untouched.
    if (item.selected || item.cursor) DrawBox(drawer, rect, item.selected);
}

void FixedMetricStyle::DrawTreeExpander(const YControl&, YDrawer& drawer, const YRect& rect, YPoint, bool open) {
    DrawBox(drawer, rect, open);
}

void FixedMetricStyle::DrawTreeLine(const YControl&, YDrawer& drawer, YPoint from, YPoint to) {
    drawer.MoveTo(from);
    drawer.LineTo(to, drawer.GetColor(YStdColor::Shape), YColorOp::Alphablend);
}

void FixedMetricStyle::DrawTabItem(const YControl&, YDrawer& drawer, const YRect& rect, bool selected) {
    DrawBox(drawer, rect, selected);
}

void FixedMetricStyle::DrawMenuBarItem(const YControl&, YDrawer& drawer, const YRect& rect, bool selected, bool) {
    DrawBox(drawer, rect, selected);
}

void FixedMetricStyle::DrawSplitter(const YControl&, YDrawer& drawer, const YRect& rect, bool, bool pressed) {
    DrawBox(drawer, rect, pressed);
}

}  // namespace ondrima
