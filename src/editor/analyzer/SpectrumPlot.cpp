/*
 * Turns a spectrum's magnitudes into heights above the decibel floor and looks them up by pixel
 * column. The constructor converts all points once and works out how columns map to points, which
 * leaves HeightOfColumn to choose between interpolating and taking a maximum.
 */
#include "editor/analyzer/SpectrumPlot.h"

#include <numbers>

#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"
#include "audio/dsp/VectorKernels.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {
namespace {

constexpr int kLastPoint = kDisplayPointCount - 1;
constexpr double kDecibelsPerNeper = 20 / std::numbers::ln10;
/// Up to so many points in a column, the two nearest stand for all.
constexpr double kMostPointsForPair = 3;
/// By so much the place of the last column may be rounded past the last point.
constexpr double kPlaceTolerance = 1e-6;

}  // namespace

SpectrumScale SpectrumScale::Of(const YSpectralAnalyzerAdvanced& analyzer, const YGraphEditor& editor) {
    return {.width = editor.GetPlotArea().Width(),
            .visible = editor.GetVisibleWindow().x,
            .coverage = AudibleRange().FractionOf(std::log10(analyzer.GetHighestFrequency())),
            .floor = analyzer.settings.resolutiondB.Get()};
}

SpectrumPlot::SpectrumPlot(const DisplaySpectrum& spectrum, const SpectrumScale& scale) : heights(spectrum) {
    VectorLn(heights, kMagnitudeFloor);
    // With a floor of -90, magnitude 0.1 is -20 dB, which scales to -0.222 and ends at height
    // 0.778. The floor must be negative.
    VectorScale(heights, static_cast<float>(kDecibelsPerNeper / -scale.floor));
    VectorAddScalar(heights, 1);

    // If the points end at 0.8 of the band and all of it is visible, this is 1.25, and the last
    // columns lie past the last point.
    const double shown = scale.visible.Size() / scale.coverage;
    firstPlace = scale.visible.minimum / scale.coverage * kLastPoint;
    placesPerColumn = shown * kLastPoint / std::max(scale.width - 1, 1);
    pointsPerColumn = shown * kDisplayPointCount / std::max(scale.width, 1);
}

double SpectrumPlot::HeightOfColumn(int column) const {
    const double place = firstPlace + column * placesPerColumn;
    if (place > kLastPoint + kPlaceTolerance) return 0;

    // Stopping one short keeps point + 1 in range; a place on the last point then interpolates
    // with fraction 1.
    const int point = std::clamp(static_cast<int>(place), 0, kLastPoint - 1);
    if (pointsPerColumn <= 1) return heights[point] + (place - point) * (heights[point + 1] - heights[point]);
    if (pointsPerColumn <= kMostPointsForPair) return std::max(heights[point], heights[point + 1]);

    // At 7.5 points per column the reach is 3, so seven points compete, or fewer at either end.
    const int reach = static_cast<int>(pointsPerColumn) / 2;
    const int first = std::max(point - reach, 0), last = std::min(point + reach, kLastPoint);
    return *std::max_element(heights.begin() + first, heights.begin() + last + 1);
}

}  // namespace ondrima
