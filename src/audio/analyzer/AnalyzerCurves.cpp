/*
 * Prepares the analyzer's spectra for painting. `UpdateCommonPeak` sets the smoothing kernel, then
 * takes a fresh reading for each shown curve, lets the held values fall towards it, and derives
 * the drawn spectrum from a copy; scaling to the common peak comes last because it needs all
 * curves finished. The getters for curves hand out pointers to these results, whose contents
 * change with the next refresh. Sonogram rows take a shorter path and are computed on each
 * request.
 */
#include "audio/analyzer/AnalyzerCurves.h"

#include <cmath>
#include <limits>

#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"
#include "audio/dsp/VectorKernels.h"
#include "base/core/Numbers.h"

namespace ondrima {
namespace {

/// By the view type.
constexpr std::array kBandCounts{0, 30, 10};
/// A quieter spectrum is not blown up to full scale.
constexpr float kQuietestNormalizedPeak = 1e-6f;

}  // namespace

AnalyzerCurves::AnalyzerCurves(YSpectralAnalyzerAdvanced& owner) : analyzer(owner) {}

void AnalyzerCurves::UpdateCommonPeak() {
    SetSmoothing(analyzer.settings.smoothness.Get());
    // Counts through both channels: index 5 is channel 1, graph 1, the same layout that `GetCurve`
    // uses. A hidden curve is not updated, so its held values wait and go on falling from there
    // once it is shown again.
    for (int index = 0; index < 2 * kAnalyzerGraphCount; ++index) {
        const int channel = index / kAnalyzerGraphCount;
        const auto graph = static_cast<AnalyzerGraph>(index % kAnalyzerGraphCount);
        curves[index].shown = analyzer.IsShown(channel, graph);
        if (curves[index].shown) UpdateSpectrum(curves[index], analyzer.GetSpectrum(channel, graph));
    }
    Curve& comparison = curves.back();
    comparison.shown = analyzer.settings.comparison.enabled;
    if (comparison.shown) UpdateSpectrum(comparison, analyzer.GetComparison());

    if (analyzer.settings.normalize) NormalizeToCommonPeak();
}

const DisplaySpectrum* AnalyzerCurves::GetCurve(int channel, AnalyzerGraph graph) const {
    return curves[channel * kAnalyzerGraphCount + static_cast<int>(graph)].IfShown();
}

DisplaySpectrum AnalyzerCurves::GetSonogramRow(int row) const {
    DisplaySpectrum spectrum = analyzer.sonogram.GetRow(row);
    analyzer.PostProcess(spectrum);
    ApplyTiltAndGain(spectrum);
    ApplyViewType(spectrum);
    return spectrum;
}

void AnalyzerCurves::SetSmoothing(double smoothness) {
    // Over 1000 points, a smoothness of 0.01 would give a width of 10, while 0.002 gives 2 and so
    // becomes 1, which amounts to no smoothing.
    const double width = RoundHalfUp(smoothness * kDisplayPointCount);
    smoothing.Resize(width <= 2 ? 1 : width);
}

void AnalyzerCurves::UpdateSpectrum(Curve& curve, DisplaySpectrum reading) {
    analyzer.PostProcess(reading);
    // The fall is a factor for each refresh, so its speed depends on how often the curves are
    // painted. A decay of 0.25 gives 0.5: a held value of 1 drops to 0.5 unless the reading is
    // higher.
    DecayAndHoldMaximum(curve.held, reading, static_cast<float>(std::sqrt(analyzer.settings.decay.Get())), 0);
    // Works on a copy, since tilt and gain applied to the held values would add up from one
    // refresh to the next.
    curve.spectrum = curve.held;
    PostProcessSpectrum(curve.spectrum);
}

void AnalyzerCurves::PostProcessSpectrum(DisplaySpectrum& spectrum) {
    ApplyTiltAndGain(spectrum);
    Smooth(spectrum);
    ApplyViewType(spectrum);
}

void AnalyzerCurves::ApplyTiltAndGain(DisplaySpectrum& spectrum) const {
    const double slope = analyzer.settings.slope.Get();
    // The slope becomes a factor from one point to the next: 3 dB an octave at 0.01 octaves a
    // point is 0.03 dB, or about 1.0035. Below the limit the tilt would be too small to see and is
    // skipped.
    if (std::abs(slope) >= 1e-4)
        ApplySpectrumTilt(spectrum, std::pow(10.0, slope * analyzer.GetOctavesPerPoint() / 20));
    VectorScale(spectrum, static_cast<float>(std::pow(10.0, analyzer.settings.gain.Get() / 20)));
}

void AnalyzerCurves::Smooth(DisplaySpectrum& spectrum) {
    if (smoothing.GetHalfLength() <= 1) return;
    if (analyzer.settings.maximizedSmoothing) return smoothing.SmoothSpectrumMaximum(spectrum, spectrum);
    smoothing.SmoothSpectrumConvolve(spectrum, spectrum);
    // A wide kernel goes through the FFT, whose rounding can leave the quietest points below zero.
    VectorClamp(spectrum, 0, std::numeric_limits<float>::max());
}

void AnalyzerCurves::ApplyViewType(DisplaySpectrum& spectrum) const {
    // `Get` limits the view type to 0 to 2, which keeps the index inside the table whatever a
    // document holds.
    GroupIntoBands(spectrum, kBandCounts[analyzer.settings.viewType.Get()]);
}

// One factor for all shown curves keeps their relation: peaks of 0.5 and 0.25 become 1 and 0.5.
// The early return also avoids dividing by zero when everything is silent or nothing is shown.
void AnalyzerCurves::NormalizeToCommonPeak() {
    float commonPeak = 0;
    for (const Curve& curve : curves)
        if (curve.shown) commonPeak = std::max(commonPeak, VectorMax(curve.spectrum));
    if (commonPeak <= kQuietestNormalizedPeak) return;
    for (Curve& curve : curves)
        if (curve.shown) VectorScale(curve.spectrum, 1 / commonPeak);
}

}  // namespace ondrima
