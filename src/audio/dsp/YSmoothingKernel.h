#pragma once

#include <span>

#include "audio/dsp/YFFTWorkspace.h"

namespace ondrima {

/// A bell of weights, exp(-(2k / width)^2) for |k| up to the half-length, and the ways of smoothing an array with it.
///
/// In each of them dst and src are equally long and not empty, and may be the same array. Smoothing uses the kernel's
/// buffers, so one thread at a time; arrays of the same length as before allocate nothing.
class YSmoothingKernel {
public:
    YSmoothingKernel() { Resize(1); }

    /// The half-length becomes ceil(width). A width that leaves it as it is changes nothing.
    void Resize(double width);
    int GetHalfLength() const { return halfLength; }

    /// The weighted mean around each value, with src continued by its first and last value.
    void SmoothSpectrumConvolve(std::span<float> dst, std::span<const float> src, bool allowFFT = true);
    /// The same for one period of a periodic signal.
    void SmoothCircular(std::span<float> dst, std::span<const float> src, bool allowFFT = true);
    /// The largest neighbour of each value, each counting with the bell's height at its distance.
    void SmoothSpectrumMaximum(std::span<float> dst, std::span<const float> src);

private:
    enum class Edges { Held, Periodic };

    void Pad(std::span<const float> src, Edges edges);
    void ConvolvePadded(std::span<float> dst, bool allowFFT);
    void PrepareSpectrum(int size);

    int halfLength = -1;
    FloatBuffer weights;     ///< They add up to 1.
    double weightTotal = 0;  ///< What they added up to with 1 at the centre.
    FloatBuffer padded;
    FloatBuffer spectrum;  ///< Of the weights; empty until it is needed.
    YFFTWorkspace fft;
};

/// Multiplies value k by factor^k.
void ApplySpectrumTilt(std::span<float> spectrum, double factor);

}  // namespace ondrima
