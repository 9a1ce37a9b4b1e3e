#pragma once

#include <concepts>
#include <span>

namespace ondrima {

enum class FilterType {
    Peak,
    LowShelf,
    HighShelf,
    LowPass,
    HighPass,
    LowPass6,   ///< First order
    HighPass6,  ///< First order
    BandPass,
    Notch,
    AllPass,
    AllPass6,  ///< First order
};

/// What a section remembers of one signal; all zero for silence. It carries on when the section is designed anew.
struct FilterState {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

/// One filter of at most second order, with coefficients of type float or double:
///
///     y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] + a1 y[n-1] + a2 y[n-2]
template <std::floating_point Real>
struct FilterSection {
    /// The second-order types follow the Audio EQ Cookbook. The gain, in dB, serves peaks and shelves; the frequency
    /// and the rate are in Hz. Throws for an invalid type.
    static FilterSection Design(FilterType type, double gain, double frequency, double sampleRate, double q);

    /// Filters `dst.size()` samples, computing in double precision. dst may be src.
    void Process(FilterState& state, std::span<float> dst, std::span<const float> src) const;

    Real b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

}  // namespace ondrima
