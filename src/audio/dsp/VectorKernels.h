#pragma once

// Loops over floats, four at a time. Any thread; nothing allocates or locks.
//
// The first span gives the count, and the others are at least as long. An output may be one of the inputs, but may not
// overlap one in any other way. No result depends on where an array lies in memory.

#include <span>

namespace ondrima {

/// Added to spectra, coefficients and filter outputs, so that a decaying signal never reaches the slow denormals.
inline constexpr float kDenormalGuard = 1e-15f;

/// data *= factor
void VectorScale(std::span<float> data, float factor);
/// dst = src * factor
void VectorScaledCopy(std::span<float> dst, std::span<const float> src, float factor);
/// dst += src * factor
void VectorScaledAccumulate(std::span<float> dst, std::span<const float> src, float factor);
/// dst = a * b
void VectorMultiply(std::span<float> dst, std::span<const float> a, std::span<const float> b);
/// dst += a * b
void VectorMultiplyAccumulate(std::span<float> dst, std::span<const float> a, std::span<const float> b);
/// dst = a * weightA + b * weightB
void VectorWeightedSum(std::span<float> dst, std::span<const float> a, float weightA, std::span<const float> b,
                       float weightB);
/// dst += src
void VectorAdd(std::span<float> dst, std::span<const float> src);
/// dst -= src
void VectorSubtract(std::span<float> dst, std::span<const float> src);
/// data += value
void VectorAddScalar(std::span<float> data, float value);
/// data = min(max(data, low), high); NaN gives `low`.
void VectorClamp(std::span<float> data, float low, float high);
/// dst = min(max(src, -limit), limit), where NaN and the infinities give 0.
void VectorCopyFinite(std::span<float> dst, std::span<const float> src, float limit);
/// dst = max(dst, src * factor)
void VectorHoldMaximum(std::span<float> dst, std::span<const float> src, float factor = 1);
/// dst = max(dst * factor + offset, src)
void DecayAndHoldMaximum(std::span<float> dst, std::span<const float> src, float factor, float offset);

/// data = e^data, within 2e-7 of the result. Below -87, and for NaN, it is 0; above 88 it is e^88.
void VectorExp(std::span<float> data);
/// data = ln(max(data, floor)), within a few units of the last place. `floor` is at least 1e-37; NaN gives ln(floor).
void VectorLn(std::span<float> data, float floor);

/// Summed in four lanes, as (lane 0 + lane 2) + (lane 1 + lane 3).
float VectorSum(std::span<const float> src);
float VectorDotProduct(std::span<const float> a, std::span<const float> b);
/// The extremes and the largest magnitude; 0 for no values.
float VectorMin(std::span<const float> src);
float VectorMax(std::span<const float> src);
float VectorPeak(std::span<const float> src);

/// dst = a * b, all three as (real, imaginary) pairs.
void ComplexMultiply(std::span<float> dst, std::span<const float> a, std::span<const float> b);
/// dst[k] = |pair k|; `pairs` is twice as long as dst.
void ComplexMagnitude(std::span<float> dst, std::span<const float> pairs);
/// pair k = magnitudes[k] e^(2 pi i turns[k]), within 3e-7 of the magnitude. The angles are from -1 to 1.
void ComplexFromPolar(std::span<float> pairs, std::span<const float> magnitudes, std::span<const float> turns);
/// pair k = (a[k], b[k])
void Interleave(std::span<float> pairs, std::span<const float> a, std::span<const float> b);

/// dst = src * gain, where the gain begins at `start` and grows by `step` after each sample.
void ApplyGainRamp(std::span<float> dst, std::span<const float> src, float start, float step);
/// Left and right to mid and side.
void HalfSumAndDifference(std::span<float> sum, std::span<float> difference, std::span<const float> a,
                          std::span<const float> b);
/// Mid and side to left and right.
void SumAndDifference(std::span<float> sum, std::span<float> difference, std::span<const float> a,
                      std::span<const float> b);
/// Stretches src over dst by linear interpolation, keeping both ends. The two are separate, and neither is empty.
void ResizeArrayLinear(std::span<float> dst, std::span<const float> src);
/// Maps the range of src onto 0..1. A constant src leaves dst as it was.
void NormalizeToUnitRange(std::span<float> dst, std::span<const float> src);

}  // namespace ondrima
