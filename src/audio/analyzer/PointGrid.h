#pragma once

#include <span>

#include "audio/analyzer/DisplaySpectrum.h"

namespace ondrima {

/// Points on a logarithmic frequency axis, and where they lie among the bins of an FFT.
class PointGrid {
public:
    /// Each of the points sits in the middle of its share of the band from `low` to `high` Hz.
    void Configure(int fftSize, double rate, double low, double high, int pointCount);

    int GetCount() const { return count; }
    float GetFrequency(int point) const { return frequencies[point]; }
    /// From one point to the next, which is the same all along.
    double GetOctavesPerPoint() const { return octavesPerPoint; }

    /// Writes GetCount() values. While points lie closer than bins, they are interpolated geometrically; further up
    /// each takes the largest of the bins since the point before, so that no peak is missed.
    void MapBinsToPoints(std::span<float> points, std::span<const float> magnitudes) const;

private:
    void Interpolate(std::span<float> points, std::span<const float> magnitudes) const;

    std::array<float, kDisplayPointCount> frequencies{};
    std::array<float, kDisplayPointCount> bins{};  ///< With their fractions
    double octavesPerPoint = 0;
    int count = 0;
    int denseCount = 0;  ///< So many points, from the first, are at most a bin apart.
};

}  // namespace ondrima
