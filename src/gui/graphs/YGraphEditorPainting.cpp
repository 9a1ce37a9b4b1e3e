// The editor's picture, from the grid at the back to the label and the zoom rectangle in front.

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/core/YLocker.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/FramedDrawing.h"
#include "gui/graphs/AxisPainter.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {
namespace {

// A label's padding and its distance from its anchor at size 1 of the style; they grow with it as the text does.
constexpr int kLabelPadding = 4;
constexpr int kLabelDistance = 20;
/// How many places a label tries on each side of its anchor.
constexpr std::size_t kMostPlacesTried = 8;

/// Light for a dark colour, and dark for a light one.
YColor ContrastingGrey(YColor color) {
    const std::uint8_t level = Luminance(Inverted(color));
    return YColor::FromRgb(level, level, level, color.a);
}

}  // namespace

void YGraphEditor::PaintText(YDrawer& drawer) {
    OnBeforePaint.Fire({this});
    // Lays the plot area out anew at once, and has all of it painted again.
    if (HaveSideLabelsChanged() && MeasureSideLabels()) Refresh();
    if (plotArea.IsEmpty()) return;
    PaintAxes(drawer);
    label = {};
    PaintGraphs(drawer);
    PaintLabels(drawer);
    if (gesture == Gesture::ZoomRectangle)
        DrawSelectionRectangle(drawer, GetTransform().ToRect(gestureAnchor, gestureEnd), YStdColor::Blue);
}

void YGraphEditor::PaintAxes(YDrawer& drawer) {
    AxisPainter bottom(*this, drawer, AxisPainter::Side::Bottom);
    AxisPainter left(*this, drawer, AxisPainter::Side::Left);
    if (options.axisLines && options.bottomLabels) bottom.PaintAxisLine();
    if (options.axisLines && (options.leftLabels || options.rightLabels)) left.PaintAxisLine();

    const YLocker locker(rendererLock);
    xGridValues = bottom.Paint();
    yGridValues = left.Paint();
    AxisPainter(*this, drawer, AxisPainter::Side::Right).Paint();
}

void YGraphEditor::PaintGraphs(YDrawer& drawer) {
    for (const bool lastPass : {false, true}) {
        for (auto next = graphs.rbegin(); next != graphs.rend(); ++next) {
            YGraph& graph = **next;
            if (graph.visible && !graph.ownPainter && graph.paintLast == lastPass) graph.Paint(*this, drawer);
        }
    }
}

void YGraphEditor::PaintLabels(YDrawer& drawer) {
    // The readout follows the pointer and must show, so it comes first; the graphs' labels keep clear of it.
    takenPlaces.Reset(plotArea);
    for (YGraph* graph : graphs)
        if (graph->visible) graph->AddHandlePlaces(*this, takenPlaces);
    if (gesture == Gesture::ZoomRectangle) takenPlaces.TakeBarrier(GetTransform().ToRect(gestureAnchor, gestureEnd));
    const std::optional<Label> readout = PlaceReadout(drawer);
    if (readout) takenPlaces.TakeBarrier(readout->box);

    // Every graph's marks are known before any label is placed, and every pointer lies under every label.
    std::vector<YGraph*> labelling;
    std::ranges::copy_if(graphs, std::back_inserter(labelling),
                         [](const YGraph* graph) { return graph->visible && !graph->ownPainter; });
    for (YGraph* graph : labelling) graph->AddMarkPlaces(*this, takenPlaces);
    for (YGraph* graph : labelling) graph->LayOutLabels(*this);
    for (YGraph* graph : labelling) graph->PaintLabelPointers(*this, drawer);
    for (YGraph* graph : labelling) graph->PaintLabels(*this, drawer);
    if (readout)
        DrawLabelBox(drawer, readout->text.View(), readout->color, ContrastingGrey(readout->color), GetFont(),
                     readout->box);
}

std::optional<YGraphEditor::Label> YGraphEditor::PlaceReadout(const YDrawer& drawer) const {
    const YPoint pointer = GetCursorPositionInControl();
    Label readout = label;
    if (readout.text.IsEmpty()) {
        if (!options.cursorLabel || !plotArea.Contains(pointer)) return std::nullopt;
        const auto [x, y] = GetTransform({xAxis.range, yAxis.range}).ToValue(pointer);
        readout = {FormatValue(x, y), drawer.GetColor(YStdColor::Shape)};
    }
    if (readout.color.a == 0) readout.color = Inverted(drawer.GetColor(YStdColor::Shape));

    const YSize size = MeasureLabelBox(GetFont(), readout.text.View(), ScaleMark(kLabelPadding));
    readout.box = PlaceLabelClear(pointer, size, takenPlaces).value_or(PlaceLabel(pointer, size));
    return readout;
}

YRect YGraphEditor::PlaceLabel(YPoint anchor, YSize size) const {
    const int distance = ScaleMark(kLabelDistance);
    const YPoint corner{SaturatingSum(std::max(plotArea.left, anchor.x), distance),
                        std::max(SaturatingDifference(anchor.y, size.height / 2), plotArea.top + 1)};
    YRect box = YRect::FromSize(corner, size);
    if (box.bottom >= plotArea.bottom) {
        box.bottom = plotArea.bottom - 1;
        box.top = std::max(plotArea.bottom - size.height - 2, plotArea.top + 1);
    }
    if (box.right >= plotArea.right) {
        box.right = SaturatingDifference(std::min(plotArea.right, anchor.x), distance);
        box.left = SaturatingDifference(box.right, size.width + 1);
    }
    return box;
}

std::optional<YRect> YGraphEditor::PlaceLabelClear(YPoint anchor, YSize size, const LabelPlaces& taken) const {
    const std::vector<YRect> places = FindLabelPlaces(anchor, size, taken, {}, {}, 1);
    return places.empty() ? std::nullopt : std::optional(places.front());
}

std::vector<YRect> YGraphEditor::FindLabelPlaces(YPoint anchor, YSize size, const LabelPlaces& taken,
                                                 std::span<const YRect> alsoTaken,
                                                 const std::function<bool(const YRect&)>& accepts,
                                                 std::size_t most) const {
    const YRect wanted = PlaceLabel(anchor, size);
    const bool toTheRight = wanted.left > anchor.x;
    const int distance = ScaleMark(kLabelDistance);
    const int otherLeft = toTheRight
                              ? SaturatingDifference(std::min(plotArea.right, anchor.x), distance) - wanted.Width() + 1
                              : SaturatingSum(std::max(plotArea.left, anchor.x), distance);
    const YRect area = plotArea.Shrunk(0, 1);
    std::vector<YRect> found;
    for (const YRect& side : {wanted, wanted.Moved({otherLeft - wanted.left, 0})}) {
        // Each place found is taken in turn, so that the search goes on beyond it, but not down the whole column.
        std::vector<YRect> beyond(alsoTaken.begin(), alsoTaken.end());
        for (std::size_t count = 0, tried = 0; count < most && tried < kMostPlacesTried; ++tried) {
            const std::optional<YRect> box = taken.PlaceClearOf(side, area, beyond);
            if (!box) break;
            beyond.push_back(*box);
            if (!accepts || accepts(*box)) found.push_back(*box), ++count;
        }
    }
    // The side that PlaceLabel chose comes first of two equally near.
    std::ranges::stable_sort(found, {}, [&](const YRect& box) { return std::abs(box.top - wanted.top); });
    found.resize(std::min(found.size(), most));
    return found;
}

}  // namespace ondrima
