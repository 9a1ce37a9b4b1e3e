#pragma once

// The compiler's vector types, and the ways of moving numbers between their lanes. For this folder's sources only.

#include <cstdint>
#include <cstring>

namespace ondrima::lanes {

using Float4 = float __attribute__((vector_size(16)));
using Float8 = float __attribute__((vector_size(32)));
using Int4 = std::int32_t __attribute__((vector_size(16)));

template <class V>
constexpr int kWidth = sizeof(V) / sizeof(float);

template <class V>
V Load(const float* from) {
    V value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

template <class V>
void Store(float* to, V value) {
    std::memcpy(to, &value, sizeof value);
}

// clang-format off
inline Float4 Evens(Float4 a, Float4 b) { return __builtin_shufflevector(a, b, 0, 2, 4, 6); }
inline Float4 Odds(Float4 a, Float4 b) { return __builtin_shufflevector(a, b, 1, 3, 5, 7); }
inline Float4 ZipLow(Float4 a, Float4 b) { return __builtin_shufflevector(a, b, 0, 4, 1, 5); }
inline Float4 ZipHigh(Float4 a, Float4 b) { return __builtin_shufflevector(a, b, 2, 6, 3, 7); }
inline Float4 Reversed(Float4 a) { return __builtin_shufflevector(a, a, 3, 2, 1, 0); }

// As the processor does, these four treat each half of eight lanes as four lanes on their own.
inline Float8 Evens(Float8 a, Float8 b) { return __builtin_shufflevector(a, b, 0, 2, 8, 10, 4, 6, 12, 14); }
inline Float8 Odds(Float8 a, Float8 b) { return __builtin_shufflevector(a, b, 1, 3, 9, 11, 5, 7, 13, 15); }
inline Float8 ZipLow(Float8 a, Float8 b) { return __builtin_shufflevector(a, b, 0, 8, 1, 9, 4, 12, 5, 13); }
inline Float8 ZipHigh(Float8 a, Float8 b) { return __builtin_shufflevector(a, b, 2, 10, 3, 11, 6, 14, 7, 15); }

inline Float8 LowHalves(Float8 a, Float8 b) { return __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11); }
inline Float8 HighHalves(Float8 a, Float8 b) { return __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15); }
inline Float8 Reversed(Float8 a) { return __builtin_shufflevector(a, a, 7, 6, 5, 4, 3, 2, 1, 0); }
// clang-format on

/// One complex number in each lane.
template <class V>
struct Complex {
    V re, im;

    Complex operator+(const Complex& z) const { return {re + z.re, im + z.im}; }
    Complex operator-(const Complex& z) const { return {re - z.re, im - z.im}; }
    /// By a number for each lane, or by one for all.
    template <class Factor>
    Complex operator*(const Complex<Factor>& z) const {
        return {re * z.re - im * z.im, re * z.im + im * z.re};
    }
};

/// Reads (real, imaginary) pairs. Eight lanes get the pairs 0 1 4 5 2 3 6 7, which saves crossing their halves.
template <class V>
Complex<V> LoadPairs(const float* from) {
    const V a = Load<V>(from), b = Load<V>(from + kWidth<V>);
    return {Evens(a, b), Odds(a, b)};
}

template <class V>
void StorePairs(float* to, const Complex<V>& z) {
    Store(to, ZipLow(z.re, z.im));
    Store(to + kWidth<V>, ZipHigh(z.re, z.im));
}

/// Which pair LoadPairs puts into a lane. It is its own inverse.
constexpr int PairOfLane(int lane, int width) {
    return width == 8 ? (lane & 1) | (lane & 2) << 1 | (lane & 4) >> 1 : lane;
}

}  // namespace ondrima::lanes
