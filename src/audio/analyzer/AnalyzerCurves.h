#pragma once

#include "audio/analyzer/AnalyzerSettings.h"
#include "audio/dsp/YSmoothingKernel.h"

namespace ondrima {

class YSpectralAnalyzerAdvanced;

/// The analyzer's spectra as they are drawn: prefiltered, released, tilted, smoothed, grouped and normalised. All
/// values are finite and none is negative. User-interface thread only; the analyzer's locks are held just for reading.
class AnalyzerCurves {
public:
    explicit AnalyzerCurves(YSpectralAnalyzerAdvanced& owner);

    /// Refreshes every curve that is shown, and normalises them to the loudest. Once for each painting.
    void UpdateCommonPeak();

    /// As of the last refresh; null for a curve that is not shown. Channel 1 is the right one of "Left and right".
    const DisplaySpectrum* GetCurve(int channel, AnalyzerGraph graph) const;
    const DisplaySpectrum* GetComparisonCurve() const { return curves.back().IfShown(); }

    /// A row of the sonogram's ring. Unlike a curve it is neither released, smoothed nor normalised.
    DisplaySpectrum GetSonogramRow(int row) const;

private:
    struct Curve {
        const DisplaySpectrum* IfShown() const { return shown ? &spectrum : nullptr; }

        bool shown = false;
        DisplaySpectrum held{};  ///< The readings, falling no faster than the decay lets them.
        DisplaySpectrum spectrum{};
    };

    void SetSmoothing(double smoothness);
    void UpdateSpectrum(Curve& curve, DisplaySpectrum reading);
    void PostProcessSpectrum(DisplaySpectrum& spectrum);
    void ApplyTiltAndGain(DisplaySpectrum& spectrum) const;
    void Smooth(DisplaySpectrum& spectrum);
    void ApplyViewType(DisplaySpectrum& spectrum) const;
    void NormalizeToCommonPeak();

    YSpectralAnalyzerAdvanced& analyzer;
    YSmoothingKernel smoothing;
    /// The graphs of one channel, those of the other, and the comparison.
    std::array<Curve, 2 * kAnalyzerGraphCount + 1> curves;
};

}  // namespace ondrima
