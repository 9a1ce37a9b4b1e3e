#include "audio/dsp/FFTKernel.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace ondrima {
namespace {

using namespace lanes;

constexpr int kFirstRadix = 8;
constexpr int kMiddleRadix = 4;
constexpr int kLargestLastRadix = 8;

/// e^(-2 pi i k / n)
Complex<float> Root(int k, int n) {
    const double angle = -2 * std::numbers::pi * k / n;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

/// Appends a block of `factorOf(0)` to `factorOf(width - 1)`, in the lanes where LoadPairs puts their points.
void AppendBlock(FloatBuffer& table, int width, auto factorOf) {
    const std::size_t start = table.size();
    table.resize(start + 2 * width);
    for (int lane = 0; lane < width; ++lane) {
        const Complex<float> factor = factorOf(PairOfLane(lane, width));
        table[start + lane] = factor.re;
        table[start + width + lane] = factor.im;
    }
}

/// Calls `step` with 0 to count - 1 in straight-line code, which keeps small arrays in registers.
template <int count>
void Unrolled(auto step) {
    [&]<int... i>(std::integer_sequence<int, i...>) {
        (step(i), ...);
    }
    (std::make_integer_sequence<int, count>());
}

template <class V>
Complex<V> LoadBlock(const float* from) {
    return {Load<V>(from), Load<V>(from + kWidth<V>)};
}

template <class V>
void StoreBlock(float* to, const Complex<V>& z) {
    Store(to, z.re);
    Store(to + kWidth<V>, z.im);
}

/// Exchanging real and imaginary parts before and after a forward transform makes it the inverse one.
template <FFTDirection direction, class V>
Complex<V> Oriented(const Complex<V>& z) {
    return direction == FFTDirection::Forward ? z : Complex<V>{z.im, z.re};
}

template <class V>
Complex<V> TimesMinusI(const Complex<V>& z) {
    return {z.im, -z.re};
}

template <class V>
Complex<V> TimesEighthRoot(const Complex<V>& z) {
    constexpr float kHalfRoot2 = std::numbers::sqrt2_v<float> / 2;
    return {(z.re + z.im) * kHalfRoot2, (z.im - z.re) * kHalfRoot2};
}

template <class V>
void Butterfly(std::array<Complex<V>, 4>& z) {
    const Complex<V> evenSum = z[0] + z[2], evenDifference = z[0] - z[2];
    const Complex<V> oddSum = z[1] + z[3], oddDifference = TimesMinusI(z[1] - z[3]);
    z = {evenSum + oddSum, evenDifference + oddDifference, evenSum - oddSum, evenDifference - oddDifference};
}

template <class V>
void Butterfly(std::array<Complex<V>, 8>& z) {
    std::array even{z[0] + z[4], z[1] + z[5], z[2] + z[6], z[3] + z[7]};
    std::array odd{z[0] - z[4], TimesEighthRoot(z[1] - z[5]), TimesMinusI(z[2] - z[6]),
                   TimesMinusI(TimesEighthRoot(z[3] - z[7]))};
    Butterfly(even);
    Butterfly(odd);
    z = {even[0], odd[0], even[1], odd[1], even[2], odd[2], even[3], odd[3]};
}

/// Transposes four vectors of four lanes, or both halves of eight.
template <class V>
std::array<V, 4> Transposed(V a, V b, V c, V d) {
    const V acLow = ZipLow(a, c), bdLow = ZipLow(b, d), acHigh = ZipHigh(a, c), bdHigh = ZipHigh(b, d);
    return {ZipLow(acLow, bdLow), ZipHigh(acLow, bdLow), ZipLow(acHigh, bdHigh), ZipHigh(acHigh, bdHigh)};
}

/// Each lane holds one butterfly's eight results, which belong side by side in memory. Stores one part of them.
template <class V>
void StoreAcrossLanes(float* to, const std::array<Complex<V>, 8>& z, V Complex<V>::*part) {
    const auto result = [&](int lane) { return z[PairOfLane(lane, kWidth<V>)].*part; };
    const auto low = Transposed(result(0), result(1), result(2), result(3));
    const auto high = Transposed(result(4), result(5), result(6), result(7));
    Unrolled<4>([&](int lane) {
        if constexpr (kWidth<V> == 4) {
            Store(to + 16 * lane, low[lane]);
            Store(to + 16 * lane + 8, high[lane]);
        } else {
            Store(to + 16 * PairOfLane(lane, 8), LowHalves(low[lane], high[lane]));
            Store(to + 16 * PairOfLane(lane + 4, 8), HighHalves(low[lane], high[lane]));
        }
    });
}

/// From pairs to blocks: leaves eight interleaved transforms to do, enough to fill the lanes of every later pass.
template <class V, FFTDirection direction>
void FirstPass(int points, const float* twiddles, const float* from, float* to) {
    constexpr int kBlock = 2 * kWidth<V>;
    const int leg = 2 * points / kFirstRadix;
    for (int at = 0; at < leg; at += kBlock) {
        std::array<Complex<V>, kFirstRadix> z;
        Unrolled<kFirstRadix>([&](int k) { z[k] = Oriented<direction>(LoadPairs<V>(from + at + k * leg)); });
        Butterfly(z);
        Unrolled<kFirstRadix - 1>([&](int k) { z[k + 1] = z[k + 1] * LoadBlock<V>(twiddles + k * kBlock); });
        StoreAcrossLanes(to, z, &Complex<V>::re);
        StoreAcrossLanes(to + kWidth<V>, z, &Complex<V>::im);
        twiddles += (kFirstRadix - 1) * kBlock;
        to += kFirstRadix * kBlock;
    }
}

/// Splits each of the interleaved transforms of `length` points into four. Returns the next pass's twiddles.
template <class V>
const Complex<float>* MiddlePass(int points, int length, const Complex<float>* twiddles, const float* from, float* to) {
    const int leg = 2 * points / kMiddleRadix, row = 2 * points / length;
    for (int p = 0; p < length / kMiddleRadix; ++p) {
        const Complex<float> w1 = twiddles[0], w2 = twiddles[1], w3 = twiddles[2];
        for (int at = 0; at < row; at += 2 * kWidth<V>) {
            std::array<Complex<V>, kMiddleRadix> z;
            Unrolled<kMiddleRadix>([&](int k) { z[k] = LoadBlock<V>(from + at + k * leg); });
            Butterfly(z);
            z = {z[0], z[1] * w1, z[2] * w2, z[3] * w3};
            Unrolled<kMiddleRadix>([&](int k) { StoreBlock(to + at + k * row, z[k]); });
        }
        twiddles += kMiddleRadix - 1;
        from += row;
        to += kMiddleRadix * row;
    }
    return twiddles;
}

/// From blocks back to pairs. It writes where it has read, so `from` may be `to`.
template <class V, FFTDirection direction, int radix>
void LastPass(int points, const float* from, float* to) {
    const int leg = 2 * points / radix;
    for (int at = 0; at < leg; at += 2 * kWidth<V>) {
        std::array<Complex<V>, radix> z;
        Unrolled<radix>([&](int k) { z[k] = LoadBlock<V>(from + at + k * leg); });
        Butterfly(z);
        Unrolled<radix>([&](int k) { StorePairs(to + at + k * leg, Oriented<direction>(z[k])); });
    }
}

template <class V, FFTDirection direction>
void ComplexTransform(const FFTTables& tables, float* data, float* work) {
    FirstPass<V, direction>(tables.points, tables.first.data(), data, work);

    float *from = work, *to = data;
    const Complex<float>* twiddles = tables.middle.data();
    int length = tables.points / kFirstRadix;
    for (; length > kLargestLastRadix; length /= kMiddleRadix) {
        twiddles = MiddlePass<V>(tables.points, length, twiddles, from, to);
        std::swap(from, to);
    }

    if (length == 8) {
        LastPass<V, direction, 8>(tables.points, from, data);
    } else {
        LastPass<V, direction, 4>(tables.points, from, data);
    }
}

/// Between the spectrum of the pairs and that of the real signal. Bin k and its mirror, points - k, make each other:
/// their sum holds the even samples' spectrum and their difference the odd samples'.
template <class V, FFTDirection direction>
void Untangle(const FFTTables& tables, float* data) {
    constexpr int kBlock = 2 * kWidth<V>;
    constexpr bool kForward = direction == FFTDirection::Forward;
    constexpr float kScale = kForward ? 0.5f : 1.0f;

    const float first = data[0], second = data[1];
    data[0] = first + second;
    data[1] = first - second;

    const float* twiddles = tables.untangle.data();
    for (float *low = data + 2, *high = data + 2 * tables.points - kBlock; low < high; low += kBlock, high -= kBlock) {
        const Complex<V> bin = LoadPairs<V>(low), backwards = LoadPairs<V>(high), w = LoadBlock<V>(twiddles);
        const Complex<V> mirror{Reversed(backwards.re), -Reversed(backwards.im)};
        const Complex<V> even = bin + mirror;
        const Complex<V> odd = (bin - mirror) * Complex<V>{w.re, kForward ? w.im : -w.im};
        StorePairs<V>(low, {(even.re + odd.re) * kScale, (even.im + odd.im) * kScale});
        StorePairs<V>(high, {Reversed((even.re - odd.re) * kScale), Reversed((odd.im - even.im) * kScale)});
        twiddles += kBlock;
    }
}

template <class V>
void Transform(const FFTTables& tables, FFTDirection direction, float* data, float* work) {
    if (direction == FFTDirection::Forward) {
        ComplexTransform<V, FFTDirection::Forward>(tables, data, work);
        Untangle<V, FFTDirection::Forward>(tables, data);
    } else {
        Untangle<V, FFTDirection::Inverse>(tables, data);
        ComplexTransform<V, FFTDirection::Inverse>(tables, data, work);
    }
}

}  // namespace

FFTTables::FFTTables(int size, int width) : points(size / 2) {
    for (int p = 0; p < points / kFirstRadix; p += width) {
        for (int k = 1; k < kFirstRadix; ++k)
            AppendBlock(first, width, [&](int i) { return Root(k * (p + i), points); });
    }
    for (int length = points / kFirstRadix; length > kLargestLastRadix; length /= kMiddleRadix) {
        for (int p = 0; p < length / kMiddleRadix; ++p) {
            for (int k = 1; k < kMiddleRadix; ++k) middle.push_back(Root(k * p, length));
        }
    }
    for (int k = 1; k <= points / 2; k += width) {
        AppendBlock(untangle, width, [&](int i) { return TimesMinusI(Root(k + i, size)); });
    }
}

[[gnu::flatten]] void TransformSSE2(const FFTTables& tables, FFTDirection direction, float* data, float* work) {
    Transform<Float4>(tables, direction, data, work);
}

// Flattening compiles all that this calls for AVX2, here and nowhere else.
[[gnu::flatten, gnu::target("avx2")]] void TransformAVX2(const FFTTables& tables, FFTDirection direction, float* data,
                                                         float* work) {
    Transform<Float8>(tables, direction, data, work);
}

}  // namespace ondrima
