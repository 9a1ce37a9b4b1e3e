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
constexpr std::uint8_t kPlateAlpha = 220;
constexpr int kLabelPadding = 4, kLabelRise = 20, kPeakRadius = 2;

/// Where the dot on a peak may touch, which no other label may cover.
YRect DotPlace(YPoint peak) {
    return YRect{peak.x, peak.y, peak.x, peak.y}.Grown(kPeakRadius, kPeakRadius);
}

/// A dot on the peak, and a line from there to the nearer side of the box, with a shadow in the inverse below. It fades
/// with the rank.
void PaintPointer(YDrawer& drawer, const SpectrumGraph::PeakLabel& label, YColor ink, int rank) {
    const YPoint connector{label.peak.x < label.box.left ? label.box.left : label.box.right,
                           (label.box.top + label.box.bottom) / 2};
    const auto alpha = static_cast<std::uint8_t>(255 - kAlphaLostPerRank * rank);
    for (const auto& [offset, color] : {std::pair{YPoint{0, 1}, Inverted(ink)}, {YPoint{}, ink}}) {
        const YColor faded = ScaledAlpha(color, alpha);
        drawer.FillCircle(label.peak + offset, kPeakRadius, faded, kBlend);
        drawer.MoveTo(connector + offset);
        drawer.LineTo(YPoint{(connector.x + label.peak.x) / 2, connector.y} + offset, faded, kBlend);
        drawer.LineTo(label.peak + offset, faded, kBlend);
    }
}

/// The text does not fade, so that every label reads alike.
void PaintPlate(const YGraphEditor& editor, YDrawer& drawer, const SpectrumGraph::PeakLabel& label, YColor ink) {
    // The ink may be the very colour of the plot, or of the curve, the handles or the pointers under it: a plate all
    // but opaque keeps it legible.
    const YColor inverse = Inverted(ink);
    drawer.FillRectangle(label.box, ScaledAlpha(inverse, kPlateAlpha), kBlend);
    DrawLabelBox(drawer, label.text.View(), ink, inverse, editor.GetFont(), label.box);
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
    if (showStrip) PaintStrip(editor.GetPlotArea(), drawer, plot);
    PaintCurve(editor, drawer, plot);
}

std::vector<SpectrumGraph::PeakLabel> SpectrumGraph::LayOutPeakLabels(const YGraphEditor& editor,
                                                                      std::span<const YRect> taken) const {
    std::vector<PeakLabel> found = FindPeakLabels(editor);
    std::vector<YRect> places(taken.begin(), taken.end());
    for (const PeakLabel& label : found) places.push_back(DotPlace(label.peak));
    return PlacePeakLabels(editor, std::move(found), std::move(places));
}

std::vector<SpectrumGraph::PeakLabel> SpectrumGraph::FindPeakLabels(const YGraphEditor& editor) const {
    if (!spectrum) return {};
    const SpectrumPlot plot(*spectrum, SpectrumScale::Of(analyzer, editor));
    const PlotTransform transform = editor.GetTransform({.x = AudibleRange()});
    std::vector<PeakLabel> found;
    for (const int point : FindLabelledPeaks(*spectrum)) {
        const double hertz = EstimateFrequency(plot, point);
        // Normalising brings the highest to 0 dB only within rounding, which must not lift it out of the plot.
        const YPointF exact = transform.ToPixel({std::log10(hertz), plot.HeightOfPoint(point)});
        const YPoint pixel = WholePixel(YPointF{exact.x, exact.y + 1e-3});
        if (editor.GetPlotArea().Contains(pixel))
            found.push_back({pixel, {}, FormatFrequency(hertz) + u"\n" + FrequencyToNoteName(hertz)});
    }
    return found;
}

std::vector<SpectrumGraph::PeakLabel> SpectrumGraph::PlacePeakLabels(const YGraphEditor& editor,
                                                                     std::vector<PeakLabel> found,
                                                                     std::vector<YRect> taken) {
    std::vector<PeakLabel> placed;
    for (PeakLabel& label : found) {
        const auto [width, height] = MeasureText(editor.GetFont(), label.text.View());
        // Peaks close together would stack their labels, and handles or the readout may lie where one would go.
        const std::optional<YRect> box = editor.PlaceLabelClear({label.peak.x, label.peak.y - kLabelRise},
                                                                {width + kLabelPadding, height + kLabelPadding}, taken);
        if (!box) continue;
        taken.push_back(label.box = *box);
        placed.push_back(std::move(label));
    }
    return placed;
}

void SpectrumGraph::AddMarkPlaces(YGraphEditor& editor, std::vector<YRect>& places) {
    labels = showPeaks ? FindPeakLabels(editor) : std::vector<PeakLabel>{};
    // A label over a peak's dot would seem to point there.
    for (const PeakLabel& label : labels) places.push_back(DotPlace(label.peak));
}

void SpectrumGraph::LayOutLabels(YGraphEditor& editor) {
    labels = PlacePeakLabels(editor, std::move(labels), editor.GetTakenPlaces());
    for (const PeakLabel& label : labels) editor.TakePlace(label.box);
}

YColor SpectrumGraph::GetInk(const YDrawer& drawer) const {
    const YColor color = GetColor(drawer);
    const std::uint8_t level = Luminance(color) < 128 ? 255 : 0;
    // Text needs more opacity than a curve does, which is half transparent by default.
    return YColor::FromRgb(level, level, level, static_cast<std::uint8_t>(std::min(2 * color.a, 255)));
}

void SpectrumGraph::PaintLabelPointers(YGraphEditor& editor, YDrawer& drawer) {
    const YColor ink = GetInk(drawer);
    const YClipRectangleSaver clip(drawer, editor.GetPlotArea());
    // The highest comes last, and so its pointer lies on top.
    for (int rank = static_cast<int>(labels.size()) - 1; rank >= 0; --rank)
        PaintPointer(drawer, labels[rank], ink, rank);
}

void SpectrumGraph::PaintLabels(YGraphEditor& editor, YDrawer& drawer) {
    const YColor ink = GetInk(drawer);
    const YClipRectangleSaver clip(drawer, editor.GetPlotArea());
    for (const PeakLabel& label : labels) PaintPlate(editor, drawer, label, ink);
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
