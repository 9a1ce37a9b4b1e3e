#pragma once

#include <array>

namespace ondrima {

class YXmlStore;

inline constexpr int kDisplayPointCount = 1024;
/// The band that is shown, in Hz.
inline constexpr double kLowestFrequency = 20, kHighestFrequency = 20000;

/// Linear magnitudes at points spread evenly over the logarithm of the frequency. A full-scale sine reads 0.5.
using DisplaySpectrum = std::array<float, kDisplayPointCount>;

/// The values' bytes as the element's hexadecimal text. Text of another length loads as all zeros, and a value that is
/// no magnitude as 0. A bad digit throws, and leaves the spectrum as it was.
void StoreAnalyzerSpectrum(DisplaySpectrum& spectrum, YXmlStore store);

/// Gives every point the largest value of its band.
void GroupIntoBands(DisplaySpectrum& spectrum, int bandCount);

/// Where between its neighbours a peak really lies, from the frequencies and heights of three points in a row. The
/// middle one is the highest.
double EstimatePeakFrequency(const std::array<double, 3>& frequencies, const std::array<double, 3>& heights);

}  // namespace ondrima
