/*
 * Keeps the list of borrowed graphs and the geometry they share. Arrange derives the plot area
 * from the client rectangle and the label margins, then attaches each graph and places its overlay
 * painter. The two zoomers hold the view as fractions, which GetVisibleWindow turns into a window
 * with y running upwards and GetTransform combines with a graph's ranges into pixels. A change of
 * zoom goes through ApplyZoomers, which repaints and attaches the graphs again without a new
 * layout. The renderers are read only under rendererLock when the side labels are measured.
 */
#include "gui/graphs/YGraphEditor.h"

#include <algorithm>

#include "base/core/YLocker.h"
#include "base/text/YXmlItem.h"
#include "gui/controls/UsageHelp.h"
#include "gui/controls/YLayoutCorner.h"
#include "gui/controls/YStyle.h"
#include "gui/graphs/AxisPainter.h"

namespace ondrima {
namespace {

constexpr double kDeepestZoom = 1e-8;
constexpr int kPlainMargin = 5;
/// Beside the plot area, and below it.
constexpr YPoint kLabelMargin{41, 17};
constexpr int kLeastPlotHeight = 30;
/// What the editor would like beyond its minimum, in both directions.
constexpr int kComfortableRoom = 96;

// The name holds the graph's place in the list, as in graph0 and graph1, so saved state finds its
// graph only if the graphs are added in the same order again.
YString StateNameOfGraph(std::size_t index) {
    return YString(u"graph") + YString::FromInteger(static_cast<std::int64_t>(index));
}

}  // namespace

YGraphEditor::YGraphEditor(YControl* parent, const YString& id)
    : YControl(parent, id),
      zoomerX(this, u"ZoomerX", YDirection::Horizontal, 0, 1, YZoomer::Buttons::All(), kDeepestZoom),
      zoomerY(this, u"ZoomerY", YDirection::Vertical, 0, 1, YZoomer::Buttons::All(), kDeepestZoom) {
    SetControlType(YControlType::Control);
    auto& frame = AddLayout<YLayoutCorner>();
    frame.bottomStrip.AddControl(zoomerX);
    frame.rightStrip.AddControl(zoomerY);
    zoomerX.OnNotify.Connect(this, &YGraphEditor::ApplyZoomers);
    zoomerY.OnNotify.Connect(this, &YGraphEditor::ApplyZoomers);
}

// RemoveGraph clears each graph's host, so a graph that outlives the editor does not call back
// into it from its own destructor. It also shortens the list, which ends the loop.
YGraphEditor::~YGraphEditor() {
    const auto lock = LockExclusive();
    while (!graphs.empty()) RemoveGraph(*graphs.back());
}

// A graph that already has an editor is taken out of it first, even if it is this one, and then
// goes to the end of the list.
void YGraphEditor::AddGraph(YGraph& graph, bool takeRanges) {
    const auto lock = LockExclusive();
    if (graph.host) graph.host->RemoveGraph(graph);
    graphs.push_back(&graph);
    graph.host = this;
    // The size already includes the new graph, so 1 means that the editor was empty. Later graphs
    // leave the axes as they are.
    if (takeRanges && graphs.size() == 1) {
        const GraphRanges ranges = graph.GetRanges();
        xAxis.range = ranges.x;
        yAxis.range = ranges.y;
    }
    // Made before Attach, so that the graph can already find its painter there.
    if (graph.ownPainter) graph.overlayPainter = new YGraph::YOverlayPainter(this, graph);  // A child.
    graph.Attach(*this);
    // Before the first layout there is no plot area to place it by; Arrange does it then.
    if (IsLaidOut()) PlaceOverlayPainter(graph);
    Invalidate();
}

// The overlay painter holds a reference to the graph, so it has to go along with it. If the graph
// is added again, AddGraph makes a new one.
void YGraphEditor::RemoveGraph(YGraph& graph) {
    std::erase(graphs, &graph);
    graph.host = nullptr;
    if (graph.overlayPainter) graph.overlayPainter->Delete();
}

YString YGraphEditor::FormatValue(double x, double y) const {
    return valueFormatter ? valueFormatter(x, y) : xAxis.TextOf(x) + u"\n" + yAxis.TextOf(y);
}

void YGraphEditor::UpdateDrawArea() {
    // Only the user-interface thread may read the size, and it cuts this down to that.
    constexpr int kAnySize = std::numeric_limits<int>::max();
    invalidator.Invalidate(YRect::FromSize({kAnySize, kAnySize}));
}

YRect YGraphEditor::GetOverlayRect() const {
    if (plotArea.IsEmpty()) return {};
    const int reach = GetMarkerReach();
    const int right = options.rightLabels ? plotArea.right + reach : GetClientRect().right;
    return {plotArea.left - reach, GetClientRect().top, right, plotArea.bottom + reach};
}

// The vertical zoomer counts from the top, but fractions count from the bottom. If it starts at
// 0.1 and shows 0.5, the window runs from 0.4 to 0.9.
GraphRanges YGraphEditor::GetVisibleWindow() const {
    const double left = zoomerX.GetVisibleStart(), top = 1 - zoomerY.GetVisibleStart();
    return {{left, left + zoomerX.GetVisibleSize()}, {top - zoomerY.GetVisibleSize(), top}};
}

// The window's part of the ranges is what fills the plot: with x from 0 to 200 and a window from
// 0.25 to 0.75, the plot's edges stand for 50 and 150.
PlotTransform YGraphEditor::GetTransform(const GraphRanges& ranges) const {
    const GraphRanges visible = GetVisibleWindow();
    return {plotArea, {ranges.x.Part(visible.x), ranges.y.Part(visible.y)}};
}

// Graphs may keep what they derived from the old view, so each is attached again. The plot area
// stays as it is, and the overlay painters with it.
void YGraphEditor::ApplyZoomers() {
    const auto lock = LockExclusive();
    Redraw();
    for (YGraph* graph : graphs) graph->Attach(*this);
}

const std::vector<double>& YGraphEditor::GetGridValues(YDirection axis) const {
    return axis == YDirection::Horizontal ? xGridValues : yGridValues;
}

// The comparison ranks the nearer line first and, at equal distance, the higher one. With lines at
// 0.25 and 0.5, a fraction of 0.375 goes to 0.5, while 0.9 goes to the end at 1. The early return
// is needed because the minimum of an empty list is undefined.
double YGraphEditor::SnapToGrid(YDirection axis, double fraction) const {
    const std::vector<double>& lines = GetGridValues(axis);
    if (lines.empty()) return fraction;
    const auto isBetter = [&](double a, double b) {
        const double toA = std::abs(a - fraction), toB = std::abs(b - fraction);
        return toA != toB ? toA < toB : a > b;
    };
    return std::min({0.0, 1.0, std::ranges::min(lines, isBetter)}, isBetter);
}

YPoint YGraphEditor::ScaleWithText(YPoint room) const {
    // A font that names no width of its own grows sideways with its height.
    return {std::max(ScaleX(room.x), ScaleY(room.x)), ScaleY(room.y)};
}

// Where the scaled least width is 41 and the labels' distance 4, a widest label of 50 pixels makes
// a margin of 54, and one of 30 leaves it at 41. Only the left and right margins depend on the
// widths passed in.
YGraphEditor::Margins YGraphEditor::GetMargins(YPoint sideLabelWidths) const {
    const YPoint forLabels = ScaleWithText(kLabelMargin);
    // The column of labels ends this far from the plot area, and keeps clear the margin's last pixel, which the ink of
    // a label's last letter may fill: a letter's picture may reach to the end of its width.
    const auto beside = [&](int widest) { return std::max(forLabels.x, widest + GetSideLabelDistance()); };
    return {.left = options.leftLabels ? beside(sideLabelWidths.x) : kPlainMargin,
            .top = kPlainMargin,
            .right = options.rightLabels ? beside(sideLabelWidths.y) : kPlainMargin,
            .bottom = options.bottomLabels ? forLabels.y : kPlainMargin};
}

// Reads the marks of the renderers, so the caller must hold rendererLock, as both callers here do.
YGraphEditor::SideLabels YGraphEditor::GetSideLabels() const {
    const auto countMarks = [](const YAxisRenderer* scale) { return scale ? scale->GetMarks().size() : 0; };
    return {.left = yAxis.range,
            .right = rightAxis.range,
            .leftScale = yAxis.GetRenderer(),
            .rightScale = rightAxis.GetRenderer(),
            .leftMarks = countMarks(yAxis.GetRenderer()),
            .rightMarks = countMarks(rightAxis.GetRenderer()),
            .view = GetVisibleWindow().y,
            .height = plotArea.Height()};
}

bool YGraphEditor::HaveSideLabelsChanged() const {
    const YLocker locker(rendererLock);
    return GetSideLabels() != measuredSides;
}

bool YGraphEditor::MeasureSideLabels() {
    const YLocker locker(rendererLock);
    // Recorded together with the measuring, under one lock, so that HaveSideLabelsChanged compares
    // with the state that these widths belong to.
    measuredSides = GetSideLabels();
    const auto drawer = GetStyle().GetRenderer().CreateDrawer(*this);
    // A column that is not shown keeps its plain margin, whatever it would hold.
    const auto measure = [&](bool shown, AxisPainter::Side side) {
        return shown ? AxisPainter(*this, *drawer, side).MeasureWidestLabel() : 0;
    };
    const YPoint widths{measure(options.leftLabels, AxisPainter::Side::Left),
                        measure(options.rightLabels, AxisPainter::Side::Right)};
    // Stores the new widths and compares the old ones with them in one step.
    return std::exchange(sideLabelWidths, widths) != widths;
}

YSize YGraphEditor::GetContentSize() {
    // It does not change with the zoom: the labels of a view that need more room take it from the plot.
    const Margins margins = GetMargins({});
    return {margins.left + labelSpacing.x + margins.right, margins.top + kLeastPlotHeight + margins.bottom};
}

YSize YGraphEditor::ComputeSize() {
    const YSize least = GetContentSize();
    return {least.width + kComfortableRoom, least.height + kComfortableRoom};
}

void YGraphEditor::Arrange() {
    const auto lock = LockExclusive();
    // Before the layout, which gives a hidden zoomer's room to the plot.
    zoomerX.SetVisible(options.zoomX);
    zoomerY.SetVisible(options.zoomY);
    YControl::Arrange();

    // The side labels are placed along the plot's height, which their widths leave as it is.
    const auto layOut = [&] {
        const auto [left, top, right, bottom] = GetMargins(sideLabelWidths);
        plotArea = GetClientRect().Shrunk(left, top, right, bottom);
    };
    // Measuring needs the plot's height, so a first layout is made with the widths of the last
    // time. If they turn out different, one repeat is enough: it moves only the left and right
    // edges, and the height that was measured for still holds.
    layOut();
    if (MeasureSideLabels()) layOut();
    // Only now is the plot area final, which graphs may read in Attach and from which the overlay
    // rectangle is derived.
    for (YGraph* graph : graphs) {
        graph->Attach(*this);
        PlaceOverlayPainter(*graph);
    }
}

// The painter shifts its drawing by the corner of the current overlay rectangle, so its position
// must follow each change of the plot area, or the graph would appear displaced.
void YGraphEditor::PlaceOverlayPainter(YGraph& graph) {
    if (!graph.overlayPainter) return;
    graph.overlayPainter->SetPosition(GetOverlayRect().TopLeft());
    graph.overlayPainter->SetSize(GetOverlayRect().Size());
}

void YGraphEditor::GetUsageHelp(YXmlItem& element) const {
    const auto lock = LockShared();
    YControl::GetUsageHelp(element);
    WriteUsageHelp(
        element, "Graph editor", "A graph editor shows and edits one or more graphs.",
        {"<control>Zoomers</control> below and on the right control the zoom and the position of the view.",
         "<control>Mouse wheel</control> zooms in or out. Alternatively, you can zoom in with <control>Alt + right "
         "button double click</control> and out with <control>Alt + left button double click</control>. You can also "
         "use the <control>number keys 0 to 9</control> to set the zoom level quickly.",
         "<control>Drag a rectangle using the left mouse button while holding Alt</control> zooms into the selected "
         "rectangle if possible.",
         "<control>Drag using the left mouse button while holding Alt and Ctrl</control> to scroll the view. This is "
         "not possible when zoomed all the way out."});
    for (const YGraph* graph : graphs) graph->GetUsageHelp(element);
}

bool YGraphEditor::SaveXmlState(YXmlItem& element) {
    const auto lock = LockExclusive();
    bool saved = YControl::SaveXmlState(element);
    // Each graph is asked, even after an earlier one has written something; the result is true if
    // at least one did or the base class did.
    for (std::size_t index = 0; index < graphs.size(); ++index)
        saved |= graphs[index]->SaveXml(element.ObtainSubItem(StateNameOfGraph(index)));
    return saved;
}

void YGraphEditor::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YControl::LoadXmlState(element);
    // A zoomer takes its whole range from the file too, but these two always count in fractions.
    for (YZoomer* zoomer : {&zoomerX, &zoomerY})
        zoomer->SetRange(0, 1, zoomer->GetVisibleStart(), zoomer->GetVisibleSize());
    // A graph without an entry keeps its present state.
    for (std::size_t index = 0; index < graphs.size(); ++index)
        if (const YXmlItem* saved = element.FindSubItem(StateNameOfGraph(index))) graphs[index]->LoadXml(*saved);
    // Comes last, so that the graphs are attached with both their loaded state and the restored
    // zoom.
    ApplyZoomers();
}

}  // namespace ondrima
