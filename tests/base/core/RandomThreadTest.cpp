/*
 * Checks the shared random generator against known outputs, then its behaviour under two threads.
 * Setting the state first makes the tests independent of earlier draws.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/core/Random.h"

namespace ondrima {
namespace {

TEST(Random, GivesTheWellKnownSequenceOfItsConstants) {
    SetRandomState(1);
    for (const int expected : {41, 18467, 6334, 26500, 19169}) EXPECT_EQ(NextRandom15(), expected);
    SetRandomState(1);
    // NextRandom keeps one bit more than NextRandom15, hence the added 32768.
    for (const int expected : {41, 18467 + 32768}) EXPECT_EQ(NextRandom(), expected);
    // A state with just bit 32 set shows that the upper half takes part in the multiplication.
    SetRandomState64(1ull << 32);
    EXPECT_EQ(NextRandom64(), (214013ull << 32) + 2531011);
}

TEST(Random, LosesNoDrawBetweenThreads) {
    const auto draw = [] {
        for (int count = 0; count < 20000; ++count) NextRandom64();
    };
    SetRandomState64(7);
    draw();
    draw();
    // The state after 40000 steps does not depend on which thread took which step, so one further
    // draw reveals a lost update.
    const std::uint64_t expected = NextRandom64();

    SetRandomState64(7);
    std::thread other(draw);
    draw();
    other.join();
    EXPECT_EQ(NextRandom64(), expected);
}

}  // namespace
}  // namespace ondrima
