#include "gui/graphs/AxisPainter.h"

#include "gui/graphics/ColorArithmetic.h"

namespace ondrima {
namespace {

constexpr std::uint8_t kLabelAlpha = 150, kMajorGridAlpha = 120, kMinorGridAlpha = 50;
/// In a view of this much of an axis or less, a renderer's marks are too few to tell where one is.
constexpr double kLeastViewForMarks = 0.1;
constexpr int kLabelGap = 10;

}  // namespace

AxisPainter::AxisPainter(const YGraphEditor& editor, YDrawer& drawer, Side side)
    : editor(editor),
      drawer(drawer),
      side(side),
      axis(side == Side::Bottom ? editor.xAxis
           : side == Side::Left ? editor.yAxis
                                : editor.rightAxis),
      plot(editor.GetPlotArea()),
      visible(IsHorizontal() ? editor.GetVisibleWindow().x : editor.GetVisibleWindow().y),
      labelSpacing(editor.ScaleWithText(editor.labelSpacing)) {
    const YColor color = editor.GetColor(YStdColor::Shape);
    labelColor = ScaledAlpha(color, kLabelAlpha);
    majorColor = ScaledAlpha(Inverted(color), kMajorGridAlpha);
    minorColor = ScaledAlpha(Inverted(color), kMinorGridAlpha);
}

void AxisPainter::PaintAxisLine() {
    drawer.MoveTo({plot.left, IsHorizontal() ? plot.bottom : plot.top});
    drawer.LineTo({IsHorizontal() ? plot.right : plot.left, plot.bottom}, labelColor, YColorOp::Alphablend);
}

std::vector<double> AxisPainter::Paint() {
    if (YAxisRenderer* scale = GetScale()) return PaintMarks(*scale);

    const YGraphEditor::Options& options = editor.options;
    if (IsHorizontal() ? options.bottomLabels : side == Side::Left ? options.leftLabels : options.rightLabels)
        PaintEvenLabels();
    if (side != Side::Right) PaintEvenGrid();
    return {};
}

int AxisPainter::MeasureWidestLabel() const {
    const YAxisRenderer* scale = GetScale();
    YAxisRendererList even;
    if (!scale) {
        AddEvenLabels(even);
        // A view's values take no more digits than those at the ends of the range.
        even.AddMark(axis.TextOf(axis.range.minimum), 0);
        even.AddMark(axis.TextOf(axis.range.maximum), 1);
        scale = &even;
    }
    int widest = 0;
    for (const YAxisRendererItem& mark : scale->GetMarks()) {
        // Its text stays whole in a rectangle that leaves out one of its borders.
        const YContentData& label = *mark.label;
        widest = std::max(widest, label.ComputeSize(drawer).width - label.GetBorders(drawer).width);
    }
    return widest;
}

int AxisPainter::PixelOfPart(int index, int count) const {
    const auto offset = static_cast<int>(std::int64_t{index} * GetLength() / count);
    return IsHorizontal() ? plot.left + offset : plot.bottom - offset;
}

YRect AxisPainter::GetLabelRect() const {
    const YRect& client = editor.GetClientRect();
    if (IsHorizontal()) return {plot.left, plot.bottom + 1, plot.right, client.bottom};
    if (side == Side::Left) return {client.left, plot.top, plot.left - YGraphEditor::kSideLabelDistance, plot.bottom};
    return {plot.right + YGraphEditor::kSideLabelDistance, plot.top, client.right, plot.bottom};
}

YRect AxisPainter::GetClipRect() const {
    return plot.Union(GetLabelRect());
}

YAxisRenderer* AxisPainter::GetScale() const {
    YAxisRenderer* renderer = axis.GetRenderer();
    return visible.Size() > kLeastViewForMarks ? renderer : nullptr;
}

std::vector<double> AxisPainter::PaintMarks(YAxisRenderer& renderer) {
    const YAxisRendererOutput output = PlaceLabels(renderer, visible);
    if (!IsHorizontal() || editor.options.bottomLabels) PaintLabels(output);
    return side == Side::Right ? std::vector<double>{} : PaintGridOfMarks(renderer, output);
}

YAxisRendererOutput AxisPainter::PlaceLabels(YAxisRenderer& renderer, GraphRange window) {
    YAxisRendererOutput output;
    renderer.ComputeLabels(drawer, GetLabelRect(), IsHorizontal() ? YDirection::Horizontal : YDirection::Vertical,
                           output, kLabelGap, window);
    return output;
}

void AxisPainter::PaintLabels(const YAxisRendererOutput& output) {
    const YClipRectangleSaver clip(drawer, GetClipRect());
    for (YAxisRendererItem* mark : output.labels) {
        YContentData& label = mark->label.Edit();
        label.color = labelColor;
        label.fontId = YStdFont::Small;
        if (!IsHorizontal()) label.alignment = side == Side::Left ? YAlignment::Right : YAlignment::Left;
        mark->label->Draw(drawer, mark->labelRect);
    }
}

std::vector<double> AxisPainter::PaintGridOfMarks(const YAxisRenderer& scale, const YAxisRendererOutput& output) {
    std::vector<double> fractions;
    const auto paintLine = [&](std::int64_t pixel, double fraction, bool major) {
        if (PaintGridLine(pixel, major)) fractions.push_back(fraction);
    };

    for (const YAxisRendererItem* mark : output.labels) {
        // Those of the ends of the range would lie on the frame.
        if (mark->position != 0 && mark->position != 1) paintLine(PixelOf(mark->position), mark->position, true);
    }
    if (output.hasTicks) {
        for (const auto& tick : output.ticks) paintLine(PixelOf(tick.position), tick.position, false);
        return fractions;
    }

    const int cells = Along(editor.gridSubdivisions);
    const std::vector<const YAxisRendererItem*> bounds = GetCellBounds(scale.GetMarks(), output);
    for (std::size_t index = 1; index < bounds.size(); ++index) {
        const YAxisRendererItem &from = *bounds[index - 1], &to = *bounds[index];
        const std::int64_t start = PixelOf(from.position), length = PixelOf(to.position) - start;
        for (int cell = 1; cell < cells; ++cell)
            paintLine(start + cell * length / cells, from.position + cell * (to.position - from.position) / cells,
                      false);
    }
    return fractions;
}

std::vector<const YAxisRendererItem*> AxisPainter::GetCellBounds(const std::vector<YAxisRendererItem>& marks,
                                                                 const YAxisRendererOutput& output) const {
    const YAxisRendererItem *before = nullptr, *after = nullptr;
    for (const YAxisRendererItem& mark : marks) {
        if (mark.position < visible.minimum) before = &mark;
        if (mark.position > visible.maximum && !after) after = &mark;
    }
    std::vector<const YAxisRendererItem*> bounds;
    if (before) bounds.push_back(before);
    bounds.insert(bounds.end(), output.labels.begin(), output.labels.end());
    if (after) bounds.push_back(after);
    return bounds;
}

void AxisPainter::AddEvenLabels(YAxisRendererList& even) const {
    const GraphRange values = axis.range.Part(visible);
    const int count = GetLength() / Along(labelSpacing);
    const YString first = axis.TextOf(values.minimum), last = axis.TextOf(values.maximum);
    even.AddMark(first, 0);
    for (int index = 1; index < count; ++index)
        even.AddMark(axis.TextOf(values.minimum + index * values.Size() / count), static_cast<double>(index) / count);
    even.AddMark(last, 1);
}

void AxisPainter::PaintEvenLabels() {
    // They crowd as a scale's marks would.
    YAxisRendererList even;
    AddEvenLabels(even);
    PaintLabels(PlaceLabels(even, {}));
}

void AxisPainter::PaintEvenGrid() {
    const int spacing = Along(labelSpacing), cells = Along(editor.gridSubdivisions);
    const int otherSpacing = Along({labelSpacing.y, labelSpacing.x});
    // The axis with the wider labels gets more lines for each, which keeps the cells about square.
    const int count = GetLength() / spacing * std::max(1, spacing / otherSpacing) * cells;
    for (int index = 1; index < count; ++index) PaintGridLine(PixelOfPart(index, count), index % cells == 0);
}

bool AxisPainter::PaintGridLine(std::int64_t pixel, bool major) {
    // One beyond the view would cross the labels beside the plot.
    const auto [first, last] = IsHorizontal() ? std::pair(plot.left, plot.right) : std::pair(plot.top, plot.bottom);
    if (pixel < first || pixel > last) return false;
    const int at = static_cast<int>(pixel);
    const YRect line = IsHorizontal() ? YRect{at, plot.top, at, plot.bottom} : YRect{plot.left, at, plot.right, at};
    drawer.FillRectangle(line, major ? majorColor : minorColor, YColorOp::Alphablend);
    return true;
}

std::int64_t AxisPainter::PixelOf(double position) const {
    const PlotTransform transform = editor.GetTransform();
    return WholePixel(IsHorizontal() ? transform.x.ToPixel(position) : transform.y.ToPixel(position));
}

}  // namespace ondrima
