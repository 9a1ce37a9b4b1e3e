#pragma once

#include <cstdint>

namespace ondrima {

/// The step of all the system's linear congruential generators, in 32 or in 64 bits. Stored seeds rely on it.
template <class State>
constexpr State NextRandomState(State state) {
    return state * 214013u + 2531011u;
}

/// Spreads a small seed over a 64-bit state.
constexpr std::uint64_t ScrambleSeed(std::uint64_t seed) {
    return seed * (seed + 1) * 0xABCDEF12u;
}

/// The largest result of NextRandom15.
inline constexpr int kRandom15Max = 0x7fff;

// The process-wide generators, seeded from the clock when the library loads. Any thread; they never wait.

/// 0 to 65535: the upper half of the next 32-bit state.
int NextRandom();
/// 0 to 32767.
inline int NextRandom15() {
    return NextRandom() & kRandom15Max;
}
/// 0 to 1, both included.
inline double NextRandomUnit() {
    return NextRandom15() / double{kRandom15Max};
}
/// Just above -1 to 1.
inline double NextRandomBipolar() {
    return (NextRandom15() - 16383) / 16384.0;
}

/// The next state of the separate 64-bit generator: a seed for a signal generator.
std::uint64_t NextRandom64();

/// Make the draws repeatable.
void SetRandomState(std::uint32_t state);
void SetRandomState64(std::uint64_t state);

}  // namespace ondrima
