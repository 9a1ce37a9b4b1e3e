#include "gui/graphs/AxisPainter.h"

#include <utility>

#include "gui/graphics/ColorArithmetic.h"

namespace ondrima {
namespace {

constexpr std::uint8_t kLabelAlpha = 150, kMajorGridAlpha = 120, kMinorGridAlpha = 50;
/// In a view of this much of an axis or less, a renderer's marks are too few to tell where one is.
constexpr double kLeastViewForMarks = 0.1;
/// Between two labels along an axis, at size 1 of the style; it grows with the labels' text.
constexpr int kLabelGap = 10;

/// 1, 2 or 5 times a power of ten.
struct RoundStep {
    double decade = 0;
    int multiple = 1;
};

/// The round step nearest by ratio, but no larger than `most`, which is at least `wanted`: a view that size then
/// holds a multiple of it. One of 0 for what is not positive.
RoundStep RoundStepNear(double wanted, double most) {
    if (!(wanted > 0) || !std::isfinite(most)) return {};
    RoundStep nearest{std::pow(10.0, std::floor(std::log10(wanted)))};
    const auto size = [](RoundStep step) { return step.decade * step.multiple; };
    const auto distance = [&](RoundStep step) { return std::abs(std::log(size(step) / wanted)); };
    for (const RoundStep other : {RoundStep{nearest.decade, 2}, {nearest.decade, 5}, {nearest.decade * 10, 1}})
        if (size(other) <= most && distance(other) < distance(nearest)) nearest = other;
    return nearest;
}

}  // namespace

ScaleNumbers::ScaleNumbers(const YGraphEditor::Axis& axis, GraphRange visible, int count) : axis(axis) {
    const GraphRange values = axis.range.Part(visible);
    const double start = axis.scale.NumberOf(values.minimum), end = axis.scale.NumberOf(values.maximum);
    const double low = std::min(start, end), high = std::max(start, end);
    // Marks at every multiple of the power of ten, of which the labels take every 1st, 2nd or 5th, or fewer where they
    // would crowd. However short the axis, one of them is in view.
    const RoundStep round = RoundStepNear((high - low) / std::max(1, count), high - low);
    step = round.decade;
    firstStride = round.multiple;
    if (step == 0) {
        // All of an empty range is one number.
        if (std::isfinite(low)) AddMark(axis.scale.text(low, 0), axis.range.FractionOf(values.minimum), 0);
        return;
    }
    // A number a hair beyond an end of the view is the one at it.
    constexpr double kTolerance = 1e-9;
    const double first = std::ceil(low / step - kTolerance), last = std::floor(high / step + kTolerance);
    if (!CanMark(first, last)) return;
    for (auto serial = static_cast<std::int64_t>(first); serial <= static_cast<std::int64_t>(last); ++serial)
        AddMark(TextOf(static_cast<double>(serial) * step), *PositionOfSerial(serial), serial);
}

void ScaleNumbers::ComputeLabels(YDrawer& drawer, const YRect& rect, YDirection direction, YAxisRendererOutput& output,
                                 int gap, GraphRange visible) {
    YAxisRendererOutput trial;
    YAxisRendererList::ComputeLabels(drawer, rect, direction, trial, gap, visible);
    if (trial.stride == firstStride) {
        output = std::move(trial);
        return;
    }
    // Labels of fewer digits have room on the same stride, and a finer one would need the digits of the power of ten.
    const double labelStep = step * static_cast<double>(trial.stride);
    for (YAxisRendererItem& mark : marks)
        mark.label.Edit().text = axis.scale.text(static_cast<double>(mark.serial) * step, labelStep);
    const std::int64_t finest = std::exchange(firstStride, trial.stride);
    YAxisRendererList::ComputeLabels(drawer, rect, direction, output, gap, visible);
    firstStride = finest;
}

std::optional<double> ScaleNumbers::PositionOfSerial(std::int64_t serial) const {
    return axis.range.FractionOf(axis.scale.ValueOf(static_cast<double>(serial) * step));
}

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
    PaintScaleNumbers();
    return {};
}

int AxisPainter::MeasureWidestLabel() const {
    const YAxisRenderer* scale = GetScale();
    std::optional<ScaleNumbers> numbers;
    if (!scale) {
        numbers.emplace(GetScaleNumbers());
        // A view's numbers take no more digits than those at the ends of the range, in the digits of the same step.
        for (const double end : {axis.range.minimum, axis.range.maximum})
            numbers->AddMark(numbers->TextOf(axis.scale.NumberOf(end)), 0);
        scale = &*numbers;
    }
    int widest = 0;
    for (const YAxisRendererItem& mark : scale->GetMarks()) {
        // Its text stays whole in a rectangle that leaves out one of its borders.
        const YContentData& label = *mark.label;
        widest = std::max(widest, label.ComputeSize(drawer).width - label.GetBorders(drawer).width);
    }
    return widest;
}

YRect AxisPainter::GetLabelRect() const {
    const YRect& client = editor.GetClientRect();
    if (IsHorizontal()) return {plot.left, plot.bottom + 1, plot.right, client.bottom};
    const int distance = editor.GetSideLabelDistance();
    if (side == Side::Left) return {client.left, plot.top, plot.left - distance, plot.bottom};
    return {plot.right + distance, plot.top, client.right, plot.bottom};
}

YRect AxisPainter::GetClipRect() const {
    return plot.Union(GetLabelRect());
}

YAxisRenderer* AxisPainter::GetScale() const {
    YAxisRenderer* renderer = axis.GetRenderer();
    if (!renderer || visible.Size() <= kLeastViewForMarks) return nullptr;
    // One mark alone tells nothing of the scale, such as a Range of 1 dB labelled only at 0 dB.
    const auto inView = std::ranges::count_if(renderer->GetMarks(), [&](const YAxisRendererItem& mark) {
        return mark.position >= visible.minimum && mark.position <= visible.maximum;
    });
    return inView > 1 ? renderer : nullptr;
}

std::vector<double> AxisPainter::PaintMarks(YAxisRenderer& renderer) {
    const YAxisRendererOutput output = PlaceLabels(renderer);
    if (!IsHorizontal() || editor.options.bottomLabels) PaintLabels(output);
    const int cells = Along(editor.gridSubdivisions);
    return side == Side::Right ? std::vector<double>{} : PaintGridOfMarks(renderer, output, cells, cells);
}

YAxisRendererOutput AxisPainter::PlaceLabels(YAxisRenderer& renderer) {
    YAxisRendererOutput output;
    renderer.ComputeLabels(drawer, GetLabelRect(), IsHorizontal() ? YDirection::Horizontal : YDirection::Vertical,
                           output, editor.ScaleMark(kLabelGap), visible);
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

std::vector<double> AxisPainter::PaintGridOfMarks(const YAxisRenderer& scale, const YAxisRendererOutput& output,
                                                  int parts, int majorEvery) {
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

    const std::vector<double> bounds = GetCellBounds(scale, output);
    const std::int64_t frameStart = PixelOf(0), frameEnd = PixelOf(1);
    for (std::size_t index = 1; index < bounds.size(); ++index) {
        const double from = bounds[index - 1], to = bounds[index];
        const std::int64_t start = PixelOf(from), length = PixelOf(to) - start;
        if (length == 0) continue;  // Such as the cells beside the one mark of an empty range: no lines inside.
        for (int part = 1; part < parts; ++part) {
            const std::int64_t pixel = start + part * length / parts;
            if (pixel != frameStart && pixel != frameEnd)
                paintLine(pixel, from + part * (to - from) / parts, part % majorEvery == 0);
        }
    }
    return fractions;
}

std::vector<double> AxisPainter::GetCellBounds(const YAxisRenderer& scale, const YAxisRendererOutput& output) const {
    std::vector<double> bounds;
    for (const YAxisRendererItem* mark : output.labels) bounds.push_back(mark->position);
    std::optional<double> before, after;
    if (!output.labels.empty()) {
        before = scale.PositionOfSerial(output.labels.front()->serial - output.stride);
        after = scale.PositionOfSerial(output.labels.back()->serial + output.stride);
    }
    if (!before || !after) {
        for (const YAxisRendererItem& mark : scale.GetMarks()) {
            if (mark.serial % output.stride != 0) continue;
            if (mark.position < visible.minimum) before = mark.position;
            if (mark.position > visible.maximum && !after) after = mark.position;
        }
    }
    if (before) bounds.insert(bounds.begin(), *before);
    if (after) bounds.push_back(*after);
    return bounds;
}

ScaleNumbers AxisPainter::GetScaleNumbers() const {
    return {axis, visible, GetLength() / Along(labelSpacing)};
}

void AxisPainter::PaintScaleNumbers() {
    ScaleNumbers numbers = GetScaleNumbers();
    const YAxisRendererOutput output = PlaceLabels(numbers);
    const YGraphEditor::Options& options = editor.options;
    if (IsHorizontal() ? options.bottomLabels : side == Side::Left ? options.leftLabels : options.rightLabels)
        PaintLabels(output);
    if (side == Side::Right) return;

    // The axis with the wider labels gets more lines for each, which keeps the cells about square. Snapping has
    // nothing to do with lines this close.
    const int spacing = Along(labelSpacing), cells = Along(editor.gridSubdivisions);
    const int squareness = std::max(1, spacing / Along({labelSpacing.y, labelSpacing.x}));
    PaintGridOfMarks(numbers, output, cells * squareness, cells);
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
