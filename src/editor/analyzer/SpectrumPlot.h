#pragma once

#include "audio/analyzer/DisplaySpectrum.h"
#include "gui/graphs/PlotTransform.h"

namespace ondrima {

class YGraphEditor;
class YSpectralAnalyzerAdvanced;

/// The band that the analyzer's plot shows from edge to edge, as log10 of hertz.
inline GraphRange AudibleRange() {
    return {std::log10(kLowestFrequency), std::log10(kHighestFrequency)};
}

/// All that decides at which column and how high a spectrum's points show.
struct SpectrumScale {
    static SpectrumScale Of(const YSpectralAnalyzerAdvanced& analyzer, const YGraphEditor& editor);
    bool operator==(const SpectrumScale&) const = default;

    int width = 0;        ///< Of the plot, in pixels.
    GraphRange visible;   ///< The fractions of the audible range at its first and last column.
    double coverage = 1;  ///< The fraction at which the points end.
    int floor = -90;      ///< The decibels of height 0; height 1 is 0 dB.
};

/// A spectrum as heights over the columns of a plot. Where a column covers several points it takes the highest, so no
/// peak drops out of a narrow plot. What lies below the floor has a negative height.
class SpectrumPlot {
public:
    SpectrumPlot(const DisplaySpectrum& spectrum, const SpectrumScale& scale);

    double HeightOfPoint(int point) const { return heights[point]; }
    /// Columns count from the plot's left edge. Beyond the last point the height is 0.
    double HeightOfColumn(int column) const;

private:
    DisplaySpectrum heights;
    // Places count points, and have a fraction between two.
    double firstPlace, placesPerColumn;
    double pointsPerColumn;
};

}  // namespace ondrima
