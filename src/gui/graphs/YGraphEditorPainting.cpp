// The editor's picture, from the grid at the back to the label and the zoom rectangle in front.

#include "base/core/YLocker.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/FramedDrawing.h"
#include "gui/graphs/AxisPainter.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {
namespace {

constexpr int kLabelPadding = 4;
constexpr int kLabelDistance = 20;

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
    PaintLabel(drawer);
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

void YGraphEditor::PaintLabel(YDrawer& drawer) {
    if (!label.text.IsEmpty()) return DrawCursorLabel(drawer, label.text, label.color);
    if (!options.cursorLabel) return;
    const YPoint pointer = GetCursorPositionInControl();
    if (!plotArea.Contains(pointer)) return;
    const auto [x, y] = GetTransform({xAxis.range, yAxis.range}).ToValue(pointer);
    DrawCursorLabel(drawer, FormatValue(x, y), drawer.GetColor(YStdColor::Shape));
}

YRect YGraphEditor::PlaceLabel(YPoint anchor, YSize size) const {
    const YPoint corner{SaturatingSum(std::max(plotArea.left, anchor.x), kLabelDistance),
                        std::max(SaturatingDifference(anchor.y, size.height / 2), plotArea.top + 1)};
    YRect box = YRect::FromSize(corner, size);
    if (box.bottom >= plotArea.bottom) {
        box.bottom = plotArea.bottom - 1;
        box.top = std::max(plotArea.bottom - size.height - 2, plotArea.top + 1);
    }
    if (box.right >= plotArea.right) {
        box.right = SaturatingDifference(std::min(plotArea.right, anchor.x), kLabelDistance);
        box.left = SaturatingDifference(box.right, size.width + 1);
    }
    return box;
}

void YGraphEditor::DrawCursorLabel(YDrawer& drawer, const YString& text, YColor color) const {
    const auto [width, height] = MeasureText(GetFont(), text.View());
    const YRect box = PlaceLabel(GetCursorPositionInControl(), {width + kLabelPadding, height + kLabelPadding});
    if (color.a == 0) color = Inverted(drawer.GetColor(YStdColor::Shape));
    DrawLabelBox(drawer, text.View(), color, ContrastingGrey(color), GetFont(), box);
}

}  // namespace ondrima
