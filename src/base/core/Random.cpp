/*
 * Draws numbers from two independent process-wide generators, each of which keeps its whole state
 * in one atomic. Relaxed order is enough because no other data is published through a state.
 */
#include "base/core/Random.h"

#include <atomic>

#include "base/core/YDateTime.h"
#include "base/platform/MillisecondClock.h"

namespace ondrima {
namespace {

std::uint64_t LocalMicroseconds() {
    const YDateTime now = YDateTime::Now();
    return now.ToSeconds() * 1'000'000 + now.time.microseconds;
}

template <class State>
State Advance(std::atomic<State>& shared) {
    State state = shared.load(std::memory_order_relaxed);
    while (!shared.compare_exchange_weak(state, NextRandomState(state), std::memory_order_relaxed)) {
    }
    // A failed exchange reloads `state`, and a successful one leaves the replaced value in it, so
    // the step is repeated to get what was stored.
    return NextRandomState(state);
}

std::atomic<std::uint32_t> globalRandomState = platform::MillisecondClock();
std::atomic<std::uint64_t> globalRandomState64 = ScrambleSeed(LocalMicroseconds());

}  // namespace

int NextRandom() {
    return static_cast<int>(Advance(globalRandomState) >> 16);
}

std::uint64_t NextRandom64() {
    return Advance(globalRandomState64);
}

void SetRandomState(std::uint32_t state) {
    globalRandomState = state;
}

void SetRandomState64(std::uint64_t state) {
    globalRandomState64 = state;
}

}  // namespace ondrima
