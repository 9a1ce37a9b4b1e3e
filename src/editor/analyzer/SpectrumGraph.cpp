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
// At size 1 of the style; they grow with it as the labels' text does.
constexpr int kLabelPadding = 4, kLabelRise = 20, kPeakRadius = 2;

/// Where the dot on a peak may touch, which no other label may cover.
YRect DotPlace(const YGraphEditor& editor, YPoint peak) {
    const int radius = editor.ScaleMark(kPeakRadius);
    return YRect{peak.x, peak.y, peak.x, peak.y}.Grown(radius, radius);
}

/// From the middle of the box's side nearer the peak, level for half the way, and then straight to the peak.
std::array<YPoint, 3> PointerOf(YPoint peak, const YRect& box) {
    const YPoint connector{peak.x < box.left ? box.left : box.right, (box.top + box.bottom) / 2};
    return {connector, {(connector.x + peak.x) / 2, connector.y}, peak};
}

/// A dot on the peak, and the line from there to the box, with a shadow in the inverse below. It fades with the rank.
void PaintPointer(const YGraphEditor& editor, YDrawer& drawer, const SpectrumGraph::PeakLabel& label, YColor ink,
                  int rank) {
    const auto [connector, knee, peak] = PointerOf(label.peak, label.box);
    const int radius = editor.ScaleMark(kPeakRadius);
    const auto alpha = static_cast<std::uint8_t>(255 - kAlphaLostPerRank * rank);
    for (const auto& [offset, color] : {std::pair{YPoint{0, 1}, Inverted(ink)}, {YPoint{}, ink}}) {
        const YColor faded = ScaledAlpha(color, alpha);
        drawer.FillCircle(peak + offset, radius, faded, kBlend);
        drawer.MoveTo(connector + offset);
        drawer.LineTo(knee + offset, faded, kBlend);
        drawer.LineTo(peak + offset, faded, kBlend);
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

/// Whether the pointers of two labels there cross or touch, or either runs under the other's box, where it would seem
/// to belong to that label.
bool PointersMeet(YPoint peak, const YRect& box, YPoint otherPeak, const YRect& otherBox) {
    const std::array<YPoint, 3> one = PointerOf(peak, box), other = PointerOf(otherPeak, otherBox);
    for (std::size_t a = 0; a < 2; ++a) {
        if (SegmentMeetsRect(one[a], one[a + 1], otherBox) || SegmentMeetsRect(other[a], other[a + 1], box))
            return true;
        for (std::size_t b = 0; b < 2; ++b)
            if (SegmentsMeet(one[a], one[a + 1], other[b], other[b + 1])) return true;
    }
    return false;
}

}  // namespace

/// Boxes for as many labels as there is room for, the higher ranks first: each clear of what is taken and of the other
/// labels, all in their peaks' order from left to right, and with pointers that cross no other pointer nor run under
/// another label. Peaks close together would stack their labels, and the order of a stack that leaves every pointer
/// free depends on how the peaks lie, so that each label tries a few of its nearest places. The search has a bound, and
/// keeps the best it has found.
class SpectrumGraph::PeakLabelSearch {
public:
    PeakLabelSearch(const YGraphEditor& editor, std::span<const PeakLabel> labels, const LabelPlaces& taken)
        : editor(editor), labels(labels), taken(taken), boxes(labels.size()), best(labels.size()) {
        const int padding = editor.ScaleMark(kLabelPadding);
        for (const PeakLabel& label : labels)
            sizes.push_back(MeasureLabelBox(editor.GetFont(), label.text.View(), padding));
        Try(0, 0);
    }

    std::optional<YRect> GetBox(std::size_t rank) const { return best[rank]; }

private:
    static constexpr std::size_t kPlacesEach = 3;
    static constexpr int kMostSteps = 64;

    /// Of the ranks from `rank` on, as bits of a mask in which the highest rank weighs most.
    unsigned RanksFrom(std::size_t rank) const { return (1u << (labels.size() - rank)) - 1; }

    void Try(std::size_t rank, unsigned placed) {
        if ((placed | RanksFrom(rank)) <= bestPlaced || steps == kMostSteps) return;
        if (rank == labels.size()) {
            best = boxes;
            bestPlaced = placed;
            return;
        }
        ++steps;
        const PeakLabel& label = labels[rank];
        std::vector<YRect> others;
        for (const std::optional<YRect>& box : boxes)
            if (box) others.push_back(*box);
        const auto fits = [&](const YRect& box) { return Fits(rank, box); };
        const YPoint anchor{label.peak.x, label.peak.y - editor.ScaleMark(kLabelRise)};
        for (const YRect& box : editor.FindLabelPlaces(anchor, sizes[rank], taken, others, fits, kPlacesEach)) {
            boxes[rank] = box;
            Try(rank + 1, placed | 1u << (labels.size() - 1 - rank));
            boxes[rank].reset();
        }
        Try(rank + 1, placed);
    }

    bool Fits(std::size_t rank, const YRect& box) const {
        const YPoint peak = labels[rank].peak;
        const auto [connector, knee, end] = PointerOf(peak, box);
        if (taken.CrossesLines(connector, knee) || taken.CrossesLines(knee, end) || taken.CoversLines(box))
            return false;
        for (std::size_t other = 0; other < rank; ++other) {
            if (!boxes[other]) continue;
            const YPoint otherPeak = labels[other].peak;
            const int apart = connector.x - PointerOf(otherPeak, *boxes[other])[0].x;
            // The place where a pointer meets its box tells the order, since texts differ in width.
            if ((peak.x > otherPeak.x && apart < 0) || (peak.x < otherPeak.x && apart > 0)) return false;
            if (PointersMeet(peak, box, otherPeak, *boxes[other])) return false;
        }
        return true;
    }

    const YGraphEditor& editor;
    std::span<const PeakLabel> labels;
    const LabelPlaces& taken;
    std::vector<YSize> sizes;
    std::vector<std::optional<YRect>> boxes, best;
    unsigned bestPlaced = 0;
    int steps = 0;
};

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
    LabelPlaces places(editor.GetPlotArea(), taken);
    for (const PeakLabel& label : found) places.Take(DotPlace(editor, label.peak));
    return PlacePeakLabels(editor, std::move(found), places);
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
                                                                     std::vector<PeakLabel> found, LabelPlaces& taken) {
    PeakLabelSearch search(editor, found, taken);
    std::vector<PeakLabel> placed;
    for (std::size_t rank = 0; rank < found.size(); ++rank) {
        const std::optional<YRect> box = search.GetBox(rank);
        if (!box) continue;
        PeakLabel& label = placed.emplace_back(std::move(found[rank]));
        taken.TakeBarrier(label.box = *box);
        const auto [connector, knee, peak] = PointerOf(label.peak, label.box);
        taken.TakeLine(connector, knee);
        taken.TakeLine(knee, peak);
    }
    return placed;
}

void SpectrumGraph::AddHandlePlaces(YGraphEditor& editor, LabelPlaces& places) {
    // A strip shows the levels as they come, which the readout must not hide; one over the whole plot is a backdrop.
    if (spectrum && showStrip && !stripFills) places.Take(GetStrip(editor.GetPlotArea(), editor.ScaleY(kStripHeight)));
}

void SpectrumGraph::AddMarkPlaces(YGraphEditor& editor, LabelPlaces& places) {
    labels = showPeaks ? FindPeakLabels(editor) : std::vector<PeakLabel>{};
    // A label over a peak's dot would seem to point there.
    for (const PeakLabel& label : labels) places.Take(DotPlace(editor, label.peak));
}

void SpectrumGraph::LayOutLabels(YGraphEditor& editor) {
    labels = PlacePeakLabels(editor, std::move(labels), editor.GetTakenPlaces());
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
        PaintPointer(editor, drawer, labels[rank], ink, rank);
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

YRect SpectrumGraph::GetStrip(const YRect& area, int scaledHeight) const {
    const int bottom = area.bottom - stripIndex * scaledHeight;
    return {area.left, stripFills ? area.top : bottom - scaledHeight, area.right, bottom};
}

void SpectrumGraph::PaintStrip(const YRect& area, YDrawer& drawer, const SpectrumPlot& plot) const {
    const YValueToColor colors = analyzer.GetSonogramColors();
    const std::uint8_t alpha = GetColor(drawer).a / (stripFills ? 2 : 1);
    const YRect strip = GetStrip(area, drawer.ScaleY(kStripHeight));

    const YRect clip = drawer.GetClipRect();
    for (int x = clip.left; x <= clip.right; ++x) {
        const YColor color = colors.ColorAt(plot.HeightOfColumn(x - area.left));
        drawer.FillRectangle({x, strip.top, x, strip.bottom}, ScaledAlpha(color, alpha), kBlend);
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
