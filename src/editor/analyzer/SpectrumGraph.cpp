#include "editor/analyzer/SpectrumGraph.h"

#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"
#include "audio/dsp/VectorKernels.h"
#include "base/values/ValueTexts.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/FramedDrawing.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {
namespace {

constexpr YColorOp kBlend = YColorOp::Alphablend;
constexpr std::uint8_t kFillAlpha = 100;
constexpr int kStripHeight = 10;

constexpr std::size_t kMostLabels = 4;
constexpr float kLeastShareOfHighest = 0.1f;
constexpr int kAlphaLostPerRank = 31;
constexpr std::uint8_t kPlateAlpha = 150;
constexpr int kLabelPadding = 4, kLabelRise = 20, kPeakRadius = 2;
/// Between the boxes of two labels.
constexpr int kLabelGap = 2;

/// A dot on the peak, and a line from there to the nearer side of the box.
void PaintPointer(YDrawer& drawer, YPoint peak, const YRect& box, YPoint offset, YColor color) {
    const YPoint connector{peak.x < box.left ? box.left : box.right, (box.top + box.bottom) / 2};
    drawer.FillCircle(peak + offset, kPeakRadius, color, kBlend);
    drawer.MoveTo(connector + offset);
    drawer.LineTo(YPoint{(connector.x + peak.x) / 2, connector.y} + offset, color, kBlend);
    drawer.LineTo(peak + offset, color, kBlend);
}

void PaintPeakLabel(const YGraphEditor& editor, YDrawer& drawer, const SpectrumGraph::PeakLabel& label, YColor color) {
    // The ink may be the very colour of the plot, or lie over another label: a shadow and a plate keep it legible.
    const YColor inverse = Inverted(color);
    PaintPointer(drawer, label.peak, label.box, {0, 1}, inverse);
    drawer.FillRectangle(label.box, ScaledAlpha(inverse, kPlateAlpha), kBlend);

    PaintPointer(drawer, label.peak, label.box, {}, color);
    DrawLabelBox(drawer, label.text.View(), color, inverse, editor.GetFont(), label.box);
}

}  // namespace

std::vector<int> FindLabelledPeaks(const DisplaySpectrum& spectrum) {
    std::vector<int> peaks;
    const float highest = VectorMax(spectrum);
    if (highest <= kMagnitudeFloor) return peaks;

    for (int point = 2; point < kDisplayPointCount - 2; ++point) {
        const float around =
            std::max({spectrum[point - 2], spectrum[point - 1], spectrum[point + 1], spectrum[point + 2]});
        if (spectrum[point] > std::max(around, kLeastShareOfHighest * highest)) peaks.push_back(point);
    }
    std::ranges::sort(peaks, std::greater(), [&](int point) { return spectrum[point]; });
    peaks.resize(std::min(peaks.size(), kMostLabels));
    return peaks;
}

void SpectrumGraph::Paint(YGraphEditor& editor, YDrawer& drawer) {
    if (!spectrum) return;
    const YClipRectangleSaver clip(drawer, editor.GetPlotArea());
    if (drawer.GetClipRect().IsEmpty()) return;

    const SpectrumPlot plot(*spectrum, SpectrumScale::Of(analyzer, editor));
    if (showPeaks) PaintPeakLabels(editor, drawer, plot);
    if (showStrip) PaintStrip(editor.GetPlotArea(), drawer, plot);
    PaintCurve(editor, drawer, plot);
}

std::optional<YRect> PlaceClearOf(const YRect& wanted, std::span<const YRect> placed, const YRect& area) {
    const auto fits = [&](const YRect& box) {
        return box.top >= area.top && box.bottom <= area.bottom &&
               std::ranges::none_of(placed,
                                    [&](const YRect& other) { return box.Intersects(other.Grown(0, kLabelGap)); });
    };
    // The nearest free place either is the wanted one or touches the gap around another box.
    std::vector<YRect> candidates{wanted};
    for (const YRect& other : placed) {
        candidates.push_back(wanted.Moved({0, other.bottom + kLabelGap + 1 - wanted.top}));
        candidates.push_back(wanted.Moved({0, other.top - kLabelGap - 1 - wanted.bottom}));
    }
    std::optional<YRect> nearest;
    for (const YRect& candidate : candidates) {
        if (!fits(candidate)) continue;
        if (!nearest || std::abs(candidate.top - wanted.top) < std::abs(nearest->top - wanted.top)) nearest = candidate;
    }
    return nearest;
}

std::vector<SpectrumGraph::PeakLabel> SpectrumGraph::LayOutPeakLabels(const YGraphEditor& editor) const {
    if (!spectrum) return {};
    return LayOutPeakLabels(editor, SpectrumPlot(*spectrum, SpectrumScale::Of(analyzer, editor)));
}

std::vector<SpectrumGraph::PeakLabel> SpectrumGraph::LayOutPeakLabels(const YGraphEditor& editor,
                                                                      const SpectrumPlot& plot) const {
    const PlotTransform transform = editor.GetTransform({.x = AudibleRange()});
    const YRect plotArea = editor.GetPlotArea();
    std::vector<PeakLabel> labels;
    std::vector<YRect> boxes;
    for (const int point : FindLabelledPeaks(*spectrum)) {
        const double hertz = EstimateFrequency(plot, point);
        // Normalising brings the highest to 0 dB only within rounding, which must not lift it out of the plot.
        const YPointF exact = transform.ToPixel({std::log10(hertz), plot.HeightOfPoint(point)});
        const YPoint pixel = WholePixel(YPointF{exact.x, exact.y + 1e-3});
        if (!plotArea.Contains(pixel)) continue;

        YString text = FormatFrequency(hertz) + u"\n" + FrequencyToNoteName(hertz);
        const auto [width, height] = MeasureText(editor.GetFont(), text.View());
        const YRect wanted =
            editor.PlaceLabel({pixel.x, pixel.y - kLabelRise}, {width + kLabelPadding, height + kLabelPadding});
        // Peaks close together would stack their labels, each hiding the one before.
        const std::optional<YRect> box = PlaceClearOf(wanted, boxes, plotArea.Shrunk(0, 1));
        if (!box) continue;
        boxes.push_back(*box);
        labels.push_back({pixel, *box, std::move(text)});
    }
    return labels;
}

void SpectrumGraph::PaintPeakLabels(const YGraphEditor& editor, YDrawer& drawer, const SpectrumPlot& plot) const {
    const YColor color = GetColor(drawer);
    const std::uint8_t level = Luminance(color) < 128 ? 255 : 0;
    // Text needs more opacity than a curve does, which is half transparent by default.
    const YColor ink = YColor::FromRgb(level, level, level, static_cast<std::uint8_t>(std::min(2 * color.a, 255)));

    const std::vector<PeakLabel> labels = LayOutPeakLabels(editor, plot);
    // The highest comes last, and so lies on top.
    for (int rank = static_cast<int>(labels.size()) - 1; rank >= 0; --rank)
        PaintPeakLabel(editor, drawer, labels[rank],
                       ScaledAlpha(ink, static_cast<std::uint8_t>(255 - kAlphaLostPerRank * rank)));
}

double SpectrumGraph::EstimateFrequency(const SpectrumPlot& plot, int peak) const {
    std::array<double, 3> frequencies, heights;
    for (int index = 0; index < 3; ++index) {
        frequencies[index] = analyzer.GetPointFrequency(peak - 1 + index);
        heights[index] = plot.HeightOfPoint(peak - 1 + index);
    }
    return EstimatePeakFrequency(frequencies, heights);
}

void SpectrumGraph::PaintStrip(const YRect& area, YDrawer& drawer, const SpectrumPlot& plot) const {
    const YValueToColor colors = analyzer.GetSonogramColors();
    const std::uint8_t alpha = GetColor(drawer).a / (stripFills ? 2 : 1);
    const int height = drawer.ScaleY(kStripHeight);
    const int bottom = area.bottom - stripIndex * height;
    const int top = stripFills ? area.top : bottom - height;

    const YRect clip = drawer.GetClipRect();
    for (int x = clip.left; x <= clip.right; ++x) {
        const YColor color = colors.ColorAt(plot.HeightOfColumn(x - area.left));
        drawer.FillRectangle({x, top, x, bottom}, ScaledAlpha(color, alpha), kBlend);
    }
}

void SpectrumGraph::PaintCurve(const YGraphEditor& editor, YDrawer& drawer, const SpectrumPlot& plot) const {
    const YColor lineColor = GetColor(drawer), fillColor = ScaledAlpha(lineColor, kFillAlpha);
    const AxisTransform rows = editor.GetTransform().y;
    const int baseRow = NearestPixel(rows.ToPixel(0));

    // A line also touches the column beside it, so those next to a partial repaint count too.
    const YRect columns = editor.GetPlotArea().Intersection(drawer.GetClipRect().Grown(2, 2));
    for (int x = columns.left; x <= columns.right; ++x) {
        const double height = Limited(plot.HeightOfColumn(x - editor.GetPlotArea().left), 0.0, 1.0);
        const YPointF pixel{static_cast<double>(x), rows.ToPixel(height)};
        if (drawFill) drawer.FillRectangle({x, NearestPixel(pixel.y), x, baseRow}, fillColor, kBlend);
        if (x == columns.left)
            drawer.MoveToF(pixel);
        else
            drawer.LineToF(pixel, lineColor, kBlend);
    }
}

}  // namespace ondrima
