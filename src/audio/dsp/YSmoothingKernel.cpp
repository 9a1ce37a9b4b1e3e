/*
 * Smooths an array by extending a copy of it at both ends and passing a bell of weights over that
 * copy, which is why the result may overwrite the source. Short kernels take one pass over the
 * array for each weight, long ones go through the FFT if allowed. The bell is symmetric, so both
 * routes compute the same sum. Resize discards the spectrum of the weights, and the next FFT
 * convolution makes it anew.
 */
#include "audio/dsp/YSmoothingKernel.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "audio/dsp/VectorKernels.h"
#include "base/core/Numbers.h"

namespace ondrima {
namespace {

/// Beyond this, two transforms cost less than a pass for each weight.
constexpr int kLongestDirectHalfLength = 30;

}  // namespace

void YSmoothingKernel::Resize(double width) {
    // A width of zero or less gives a half-length of 0 and the single weight 1; the loop that
    // divides by the width is then not entered.
    const int length = std::max(0, SaturatingInt(std::ceil(width)));
    if (length == halfLength) return;
    weights.assign(2 * length + 1, 1);
    halfLength = length;
    spectrum.clear();

    weightTotal = 1;
    for (int k = 1; k <= length; ++k) {
        // For a width of 2 the weights at distances 1 and 2 are exp(-1) = 0.368 and exp(-4) =
        // 0.018, and the total is about 1.772.
        const double distance = 2 * k / width;
        weights[length - k] = weights[length + k] = static_cast<float>(std::exp(-distance * distance));
        weightTotal += 2 * weights[length + k];
    }
    VectorScale(weights, static_cast<float>(1 / weightTotal));
}

void YSmoothingKernel::SmoothSpectrumConvolve(std::span<float> dst, std::span<const float> src, bool allowFFT) {
    Pad(src, Edges::Held);
    ConvolvePadded(dst, allowFFT);
}

void YSmoothingKernel::SmoothCircular(std::span<float> dst, std::span<const float> src, bool allowFFT) {
    Pad(src, Edges::Periodic);
    ConvolvePadded(dst, allowFFT);
}

void YSmoothingKernel::SmoothSpectrumMaximum(std::span<float> dst, std::span<const float> src) {
    Pad(src, Edges::Held);
    VectorScaledCopy(dst, padded, weights[0]);
    for (std::size_t i = 1; i < weights.size(); ++i) VectorHoldMaximum(dst, std::span(padded).subspan(i), weights[i]);
    // Undoes the normalisation, which brings the centre back to a height of 1: a lone peak of 3
    // stays 3 at its own place.
    VectorScale(dst, static_cast<float>(weightTotal));
}

/// Copies src with a half-length more on each side.
void YSmoothingKernel::Pad(std::span<const float> src, Edges edges) {
    const int count = static_cast<int>(src.size());
    padded.resize(count + 2 * halfLength);
    std::ranges::copy(src, padded.begin() + halfLength);
    for (int k = 0; k < halfLength; ++k) {
        // Held edges repeat the outermost value. Periodic ones wrap: with three values and a
        // half-length of 2, values 1 and 2 go in front and 0 and 1 behind. The remainder covers a
        // half-length greater than the period.
        const int inwards = edges == Edges::Periodic ? k % count : count - 1;
        padded[halfLength - 1 - k] = src[count - 1 - inwards];
        padded[halfLength + count + k] = src[inwards];
    }
}

void YSmoothingKernel::ConvolvePadded(std::span<float> dst, bool allowFFT) {
    if (allowFFT && halfLength > kLongestDirectHalfLength) {
        PrepareSpectrum(std::max<int>(YFFTWorkspace::kMinSize, std::bit_ceil(padded.size())));
        // What lies behind the extended copy cannot reach the values taken below: its influence
        // runs to the end and wraps no further than the first 2 * halfLength values.
        padded.resize(spectrum.size());
        fft.ForwardGuarded(padded);
        MultiplySpectra(padded, spectrum);
        fft.Inverse(padded);
        // Only the values before these have wrapped around.
        std::copy_n(padded.begin() + 2 * halfLength, dst.size(), dst.begin());
        return;
    }
    VectorScaledCopy(dst, padded, weights[0]);
    for (std::size_t i = 1; i < weights.size(); ++i) {
        VectorScaledAccumulate(dst, std::span(padded).subspan(i), weights[i]);
    }
}

void YSmoothingKernel::PrepareSpectrum(int size) {
    // The length of the spectrum tells whether it is current: Resize leaves it at 0, and the FFT
    // changes its size nowhere but here, so equal lengths mean that both are ready.
    if (std::ssize(spectrum) == size) return;
    fft.SetSize(size);
    spectrum.assign(size, 0);
    std::ranges::copy(weights, spectrum.begin());
    fft.ForwardGuarded(spectrum);
}

void ApplySpectrumTilt(std::span<float> spectrum, double factor) {
    if (factor == 1) return;
    // The gain builds up in double precision, so that rounding stays small over a long spectrum. A
    // factor of 0.5 gives gains of 1, 0.5, 0.25 and so on.
    double gain = 1;
    for (float& value : spectrum) {
        value = static_cast<float>(value * gain);
        gain *= factor;
    }
}

}  // namespace ondrima
