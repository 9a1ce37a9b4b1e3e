/*
 * Spreads points evenly over the logarithm of the frequency and reads FFT magnitudes at them.
 * Configure finds each point's place among the bins and the count of points that lie densely;
 * MapBinsToPoints needs both, to interpolate up to there and take maxima beyond.
 */
#include "audio/analyzer/PointGrid.h"

#include <algorithm>
#include <cmath>

#include "audio/dsp/VectorKernels.h"

namespace ondrima {

void PointGrid::Configure(int fftSize, double rate, double low, double high, int pointCount) {
    count = pointCount;
    const double logLow = std::log10(low), step = (std::log10(high) - logLow) / count;
    octavesPerPoint = std::log2(high / low) / count;
    // One hertz short of half the rate keeps the places below bin fftSize / 2: at 48000 Hz and
    // 2048 they end at 1023.96.
    const double highest = rate / 2 - 1;
    for (int i = 0; i < count; ++i) {
        frequencies[i] = static_cast<float>(std::pow(10.0, logLow + (i + 0.5) * step));
        bins[i] = static_cast<float>(std::min<double>(frequencies[i], highest) * fftSize / rate);
    }
    // The first point always counts as dense, so the maxima further up have a point before them.
    denseCount = 1;
    while (denseCount < count && bins[denseCount] - 1 <= bins[denseCount - 1]) ++denseCount;
}

void PointGrid::MapBinsToPoints(std::span<float> points, std::span<const float> magnitudes) const {
    Interpolate(points.first(denseCount), magnitudes);
    for (int i = denseCount; i < count; ++i) {
        // Points held below half the rate have no bins of their own, and read 0.
        const int from = static_cast<int>(bins[i - 1]), to = static_cast<int>(bins[i]);
        // From place 10.4 to 12.1 this takes bins 10 and 11, and leaves bin 12 to the next point.
        points[i] = VectorMax(magnitudes.subspan(from, to - from));
    }
}

/// below^(1 - f) above^f, as below (above / below)^f, which needs one logarithm a point and keeps silence silent.
void PointGrid::Interpolate(std::span<float> points, std::span<const float> magnitudes) const {
    DisplaySpectrum below, fractions;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto bin = static_cast<std::size_t>(bins[i]);
        below[i] = magnitudes[bin];
        fractions[i] = bins[i] - bin;
        // A silent lower bin must not divide. Its ratio of 1 is multiplied by 0 at the end.
        points[i] = below[i] > 0 ? magnitudes[std::min(bin + 1, magnitudes.size() - 1)] / below[i] : 1;
    }
    // The floor keeps the logarithm of a ratio of 0 finite, as minus infinity times a fraction of
    // 0 would be NaN.
    VectorLn(points, 1e-37f);
    VectorMultiply(points, points, fractions);
    VectorExp(points);
    VectorMultiply(points, points, below);
}

}  // namespace ondrima
