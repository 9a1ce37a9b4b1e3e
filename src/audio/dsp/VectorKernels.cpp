/*
 * Runs arithmetic over float arrays four lanes at a time, with plain loops where each step depends
 * on the one before. Most functions only choose a formula on vectors and hand it to Map for
 * element-wise results, to Reduce for a single number or to MapToPairs for interleaved output.
 * These helpers also send the leftover elements through the vector formula, so a value is treated
 * alike wherever it falls in the array. Nothing is kept between calls.
 */
#include "audio/dsp/VectorKernels.h"

#include <xmmintrin.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <functional>

#include "audio/dsp/Lanes.h"

namespace ondrima {
namespace {

using namespace lanes;

// A gain step or a value range below this counts as zero.
constexpr float kNegligible = 1e-20f;

Float4 Splat(float value) {
    return Float4{value, value, value, value};
}

/// These two give `b` where either is NaN.
Float4 Max(Float4 a, Float4 b) {
    // The order of the operands therefore matters to callers: data goes first where a NaN should
    // give way to a limit.
    return _mm_max_ps(a, b);
}

Float4 Min(Float4 a, Float4 b) {
    return _mm_min_ps(a, b);
}

/// dst[i] = formula(inputs[i]...). The last few elements go through the same formula, one at a time.
void Map(std::span<float> dst, auto formula, auto... inputs) {
    ((inputs = inputs.first(dst.size())), ...);
    // Ten elements give 8 here, leaving the last two to the single-element loop.
    const std::size_t whole = dst.size() / 4 * 4;
#pragma GCC unroll 4
    // Each step loads all its inputs before it stores, which is what lets dst be one of them.
    for (std::size_t i = 0; i < whole; i += 4)
        Store<Float4>(dst.data() + i, formula(Load<Float4>(inputs.data() + i)...));
    for (std::size_t i = whole; i < dst.size(); ++i) dst[i] = formula(Splat(inputs[i])...)[0];
}

/// Combines `start` and term(inputs[i]...) for every i. What is left over after whole vectors goes to lane 0.
float Reduce(std::size_t count, float start, auto combine, auto term, auto... inputs) {
    ((inputs = inputs.first(count)), ...);
    // Every lane begins with `start`, so it must not change the result however often it is
    // combined: 0 for a sum, or one of the elements for an extreme.
    Float4 total = Splat(start);
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) total = combine(total, term(Load<Float4>(inputs.data() + i)...));
    for (; i < count; ++i) total[0] = combine(total, term(Splat(inputs[i])...))[0];
    // Folds the upper two lanes onto the lower two, then lane 1 onto lane 0. Summing 1 to 6 leaves
    // the lanes 12, 2, 3, 4, as 5 and 6 went to lane 0; the fold gives 15 and 6, then 21.
    const Float4 halves = combine(total, __builtin_shufflevector(total, total, 2, 3, 0, 1));
    return combine(halves, Splat(halves[1]))[0];
}

// ln 2 as a short head, which an exponent multiplies without rounding, and the rest.
constexpr float kLn2Head = 0.693359375f, kLn2Tail = -2.12194440e-4f;
constexpr int kMantissaBits = 23, kExponentBias = 127;

/// e^x = 2^k e^r with |r| <= ln(2) / 2, where seven terms of Taylor's series are enough.
Float4 Exp(Float4 x) {
    constexpr float kLowest = -87, kHighest = 88;
    // Within these limits the biased exponent below stays from 1 to 254, the range of normal
    // floats. A NaN becomes the lowest value here, so the conversion to an integer is always
    // defined.
    const Float4 limited = Min(Max(x, Splat(kLowest)), Splat(kHighest));
    // The sum is positive, so truncating it after adding a half rounds x / ln 2 to the nearest
    // integer. For x = 1 it is 128.94, which gives 128 and k = 1; r is then 0.307, and 2 e^0.307 =
    // 2.718.
    const Int4 biased = __builtin_convertvector(limited * 1.44269504f + (kExponentBias + 0.5f), Int4);
    const Float4 k = __builtin_convertvector(biased - kExponentBias, Float4);
    const Float4 r = limited - k * kLn2Head - k * kLn2Tail;
    const Float4 rest = 1 / 2.f + r * (1 / 6.f + r * (1 / 24.f + r * (1 / 120.f + r * (1 / 720.f + r * (1 / 5040.f)))));
    // Shifting the biased exponent into place builds 2^k directly from its bits.
    const Float4 result = (1 + (r + r * r * rest)) * std::bit_cast<Float4>(biased << kMantissaBits);
    // Compares the original x, since the limited one no longer shows what was too low; NaN fails
    // the comparison too and gives 0.
    return x >= kLowest ? result : Float4{};
}

/// ln x = k ln 2 + ln m with m within a factor of sqrt(2) of 1, and ln m = 2 artanh((m - 1) / (m + 1)).
Float4 Ln(Float4 x) {
    // Reads the exponent straight from the bits, so x has to be positive and normal.
    const Int4 bits = std::bit_cast<Int4>(x);
    // Measured from the bits of sqrt(1/2), the arithmetic shift rounds down to the k that puts m
    // between 0.707 and 1.414. For x = 1.5, k is 1 and m is 0.75; for x = 0.5, k is -1 and m is 1.
    const Int4 exponent = (bits - std::bit_cast<std::int32_t>(0.70710678f)) >> kMantissaBits;
    const Float4 m = std::bit_cast<Float4>(bits - exponent * (1 << kMantissaBits));
    const Float4 k = __builtin_convertvector(exponent, Float4);
    const Float4 s = (m - 1) / (m + 1), s2 = s * s;
    const Float4 lnM = s * (2 + s2 * (2 / 3.f + s2 * (2 / 5.f + s2 * (2 / 7.f + s2 * (2 / 9.f)))));
    return k * kLn2Head + (k * kLn2Tail + lnM);
}

/// sin(2 pi x) for |x| up to a quarter, where six terms of Taylor's series are enough.
Float4 SineOfTurns(Float4 x) {
    const Float4 a = x * 6.28318531f, s = a * a;
    return a + a * s * (-1 / 6.f + s * (1 / 120.f + s * (-1 / 5040.f + s * (1 / 362880.f + s * (-1 / 39916800.f)))));
}

Complex<Float4> FromPolar(Float4 magnitude, Float4 turns) {
    const Float4 x = turns - _mm_cvtepi32_ps(_mm_cvtps_epi32(turns));  // Now within half a turn of 0.
    // cos(2 pi x) = sin(2 pi (1/4 - |x|)), which brings the argument within the quarter turn that
    // SineOfTurns can take.
    const Float4 cosine = SineOfTurns(0.25f - Max(-x, x));
    // Folds the outer quarters back, as the sine is symmetric about a quarter turn on either side:
    // x = 0.4 becomes 0.1. For turns = 0.75, x is -0.25, giving cosine 0 and sine -1.
    const Float4 sine = SineOfTurns(Max(Min(x, 0.5f - x), -0.5f - x));
    return {magnitude * cosine, magnitude * sine};
}

/// pair k = formula(a[k], b[k])
void MapToPairs(std::span<float> pairs, auto formula, std::span<const float> a, std::span<const float> b) {
    // The pairs must lie apart from a and b: the first step writes eight floats but has read only
    // four of each input.
    const std::size_t count = pairs.size() / 2;
    std::size_t k = 0;
    for (; k + 4 <= count; k += 4) StorePairs(&pairs[2 * k], formula(Load<Float4>(&a[k]), Load<Float4>(&b[k])));
    for (; k < count; ++k) {
        const Complex<Float4> z = formula(Splat(a[k]), Splat(b[k]));
        pairs[2 * k] = z.re[0];
        pairs[2 * k + 1] = z.im[0];
    }
}

void ScaledSumAndDifference(std::span<float> sum, std::span<float> difference, std::span<const float> a,
                            std::span<const float> b, float factor) {
    // The second parameter only names the type, so that one body serves four lanes and single
    // floats. Both inputs are loaded before either store, so the outputs may replace a and b.
    const auto step = [&]<class V>(std::size_t i, V) {
        const V x = Load<V>(&a[i]), y = Load<V>(&b[i]);
        Store<V>(&sum[i], (x + y) * factor);
        Store<V>(&difference[i], (x - y) * factor);
    };
    std::size_t i = 0;
    for (; i + 4 <= sum.size(); i += 4) step(i, Float4{});
    for (; i < sum.size(); ++i) step(i, float{});
}

}  // namespace

void VectorScale(std::span<float> data, float factor) {
    VectorScaledCopy(data, data, factor);
}

void VectorScaledCopy(std::span<float> dst, std::span<const float> src, float factor) {
    const auto formula = [=](Float4 x) { return x * factor; };
    Map(dst, formula, src);
}

void VectorScaledAccumulate(std::span<float> dst, std::span<const float> src, float factor) {
    const auto formula = [=](Float4 total, Float4 x) { return total + x * factor; };
    // Passing dst as the first input as well makes it the running total.
    Map(dst, formula, dst, src);
}

void VectorMultiply(std::span<float> dst, std::span<const float> a, std::span<const float> b) {
    Map(dst, std::multiplies(), a, b);
}

void VectorMultiplyAccumulate(std::span<float> dst, std::span<const float> a, std::span<const float> b) {
    const auto formula = [](Float4 total, Float4 x, Float4 y) { return total + x * y; };
    Map(dst, formula, dst, a, b);
}

void VectorWeightedSum(std::span<float> dst, std::span<const float> a, float weightA, std::span<const float> b,
                       float weightB) {
    const auto formula = [=](Float4 x, Float4 y) { return x * weightA + y * weightB; };
    Map(dst, formula, a, b);
}

void VectorAdd(std::span<float> dst, std::span<const float> src) {
    Map(dst, std::plus(), dst, src);
}

void VectorSubtract(std::span<float> dst, std::span<const float> src) {
    Map(dst, std::minus(), dst, src);
}

void VectorAddScalar(std::span<float> data, float value) {
    const auto formula = [=](Float4 x) { return x + value; };
    Map(data, formula, data);
}

void VectorClamp(std::span<float> data, float low, float high) {
    // The upper limit is applied last, so `high` wins if the limits are crossed.
    const auto formula = [=](Float4 x) { return Min(Max(x, Splat(low)), Splat(high)); };
    Map(data, formula, data);
}

void VectorCopyFinite(std::span<float> dst, std::span<const float> src, float limit) {
    const auto formula = [=](Float4 x) {
        // Clearing the sign bit leaves the magnitude. NaN and the infinities fail the comparison,
        // and their all-zero mask turns the result into 0; the limits alone would make them -limit
        // or limit.
        const Int4 finite = std::bit_cast<Float4>(std::bit_cast<Int4>(x) & 0x7FFFFFFF) <= FLT_MAX;
        return std::bit_cast<Float4>(std::bit_cast<Int4>(Min(Max(x, Splat(-limit)), Splat(limit))) & finite);
    };
    Map(dst, formula, src);
}

void VectorHoldMaximum(std::span<float> dst, std::span<const float> src, float factor) {
    // The held value comes second, so a NaN in src leaves it as it was.
    const auto formula = [=](Float4 held, Float4 x) { return Max(x * factor, held); };
    Map(dst, formula, dst, src);
}

void DecayAndHoldMaximum(std::span<float> dst, std::span<const float> src, float factor, float offset) {
    // Here the new value comes second, so a NaN held in dst gives way to it.
    const auto formula = [=](Float4 held, Float4 x) { return Max(held * factor + offset, x); };
    Map(dst, formula, dst, src);
}

void VectorExp(std::span<float> data) {
    const auto formula = [](Float4 x) { return Exp(x); };
    Map(data, formula, data);
}

void VectorLn(std::span<float> data, float floor) {
    // The floor has to come before Ln, which cannot take zero, negative numbers or denormals.
    const auto formula = [=](Float4 x) { return Ln(Max(x, Splat(floor))); };
    Map(data, formula, data);
}

float VectorSum(std::span<const float> src) {
    return Reduce(src.size(), 0, std::plus(), std::identity(), src);
}

float VectorDotProduct(std::span<const float> a, std::span<const float> b) {
    return Reduce(a.size(), 0, std::plus(), std::multiplies(), a, b);
}

float VectorMin(std::span<const float> src) {
    // Starting from an element rather than 0 keeps the minimum of all-positive values right, but
    // needs the check for an empty span.
    return src.empty() ? 0 : Reduce(src.size(), src[0], Min, std::identity(), src);
}

float VectorMax(std::span<const float> src) {
    return src.empty() ? 0 : Reduce(src.size(), src[0], Max, std::identity(), src);
}

float VectorPeak(std::span<const float> src) {
    // Magnitudes are not negative, so Reduce can start from 0, which is also the answer for an
    // empty span.
    const auto magnitude = [](Float4 x) { return Max(-x, x); };
    return Reduce(src.size(), 0, Max, magnitude, src);
}

void ComplexMultiply(std::span<float> dst, std::span<const float> a, std::span<const float> b) {
    std::size_t i = 0;
    for (; i + 8 <= dst.size(); i += 8) StorePairs(&dst[i], LoadPairs<Float4>(&a[i]) * LoadPairs<Float4>(&b[i]));
    // Up to three pairs are left for scalar arithmetic, with the same formula: (1, 2) times (3, 4)
    // is (-5, 10).
    for (; i + 2 <= dst.size(); i += 2) {
        const Complex<float> product = Complex<float>{a[i], a[i + 1]} * Complex<float>{b[i], b[i + 1]};
        dst[i] = product.re;
        dst[i + 1] = product.im;
    }
}

void ComplexMagnitude(std::span<float> dst, std::span<const float> pairs) {
    std::size_t k = 0;
    for (; k + 4 <= dst.size(); k += 4) {
        const Complex<Float4> z = LoadPairs<Float4>(&pairs[2 * k]);
        Store<Float4>(&dst[k], _mm_sqrt_ps(z.re * z.re + z.im * z.im));
    }
    for (; k < dst.size(); ++k) dst[k] = std::sqrt(pairs[2 * k] * pairs[2 * k] + pairs[2 * k + 1] * pairs[2 * k + 1]);
}

void ComplexFromPolar(std::span<float> pairs, std::span<const float> magnitudes, std::span<const float> turns) {
    const auto formula = [](Float4 magnitude, Float4 angle) { return FromPolar(magnitude, angle); };
    MapToPairs(pairs, formula, magnitudes, turns);
}

void Interleave(std::span<float> pairs, std::span<const float> a, std::span<const float> b) {
    const auto formula = [](Float4 x, Float4 y) { return Complex<Float4>{x, y}; };
    MapToPairs(pairs, formula, a, b);
}

void ApplyGainRamp(std::span<float> dst, std::span<const float> src, float start, float step) {
    // A constant gain can use the vector loop, and a gain of 1 in place needs no work at all.
    if (std::abs(step) < kNegligible) {
        if (start != 1 || dst.data() != src.data()) VectorScaledCopy(dst, src, start);
        return;
    }
    // The gain is built up by addition, one sample after another. From 0 with a step of 0.25, four
    // samples get 0, 0.25, 0.5 and 0.75; the gain of 1 is where a following block would start.
    float gain = start;
    for (std::size_t i = 0; i < dst.size(); ++i, gain += step) dst[i] = src[i] * gain;
}

void HalfSumAndDifference(std::span<float> sum, std::span<float> difference, std::span<const float> a,
                          std::span<const float> b) {
    // The half makes SumAndDifference the inverse: 1 and 0 become 0.5 and 0.5, whose sum and
    // difference are 1 and 0 again.
    ScaledSumAndDifference(sum, difference, a, b, 0.5f);
}

void SumAndDifference(std::span<float> sum, std::span<float> difference, std::span<const float> a,
                      std::span<const float> b) {
    ScaledSumAndDifference(sum, difference, a, b, 1);
}

void ResizeArrayLinear(std::span<float> dst, std::span<const float> src) {
    // A single source value has no right neighbour to blend with, and a single destination value
    // would make the ratio divide by zero.
    if (src.size() == 1 || dst.size() == 1) {
        std::ranges::fill(dst, src.front());
        return;
    }
    // The distance in src between neighbours in dst. Stretching 0, 10, 20 over five values gives
    // 0.5, and so 0, 5, 10, 15, 20.
    const double ratio = static_cast<double>(src.size() - 1) / (dst.size() - 1);
    double position = 0;
    for (float& value : dst.first(dst.size() - 1)) {
        const auto left = static_cast<std::size_t>(position);
        const double fraction = position - left;
        value = static_cast<float>((1 - fraction) * src[left] + fraction * src[left + 1]);
        position += ratio;
    }
    // Set directly, since src[left + 1] would lie past the end here and the added-up position may
    // be slightly off.
    dst.back() = src.back();
}

void NormalizeToUnitRange(std::span<float> dst, std::span<const float> src) {
    // Only the values that will be mapped count towards the range.
    src = src.first(dst.size());
    const float lowest = VectorMin(src), range = VectorMax(src) - lowest;
    // Also keeps 1 / range finite, and returns for empty spans, whose extremes are both 0.
    // Otherwise 2, 4, 6 has the range 4 and becomes 0, 0.5, 1.
    if (range < kNegligible) return;
    const auto formula = [=, factor = 1 / range](Float4 x) { return (x - lowest) * factor; };
    Map(dst, formula, src);
}

}  // namespace ondrima
