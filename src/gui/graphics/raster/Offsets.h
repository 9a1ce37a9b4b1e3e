#pragma once

// Arithmetic on the distances between coordinates, which need 33 bits.

#include <cstdint>

namespace ondrima {

constexpr std::int64_t Offset(int from, int to) {
    return std::int64_t{to} - from;
}

/// offset x numerator / denominator, truncated towards zero. The product may exceed even 64 bits.
constexpr std::int64_t ScaledOffset(std::int64_t offset, std::int64_t numerator, std::int64_t denominator) {
    return static_cast<std::int64_t>(static_cast<__int128>(offset) * numerator / denominator);
}

/// Where `position` falls, from 0 to period - 1, in a pattern that repeats both ways from `origin`.
constexpr int PhaseInPeriod(int position, int origin, int period) {
    const int remainder = static_cast<int>(Offset(origin, position) % period);
    return remainder < 0 ? remainder + period : remainder;
}

}  // namespace ondrima
