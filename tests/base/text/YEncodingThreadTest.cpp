/*
 * Releases four threads together, so that their lookups of CP1251 and their encoding of one letter
 * overlap.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "base/text/YEncoding.h"
#include "support/common/StartGate.h"

namespace ondrima {
namespace {

TEST(YEncoding, SeveralThreadsMayBeTheFirstToUseACodePage) {
    constexpr int kThreadCount = 4;
    StartGate start(kThreadCount);
    // Declared after the gate, so the threads are joined before the gate they refer to is
    // destroyed.
    std::vector<std::jthread> threads;
    for (int index = 0; index < kThreadCount; ++index) {
        threads.emplace_back([&] {
            start.ArriveAndWait();
            EXPECT_EQ(YEncoding::FindCodec("CP1251").Encode(u"\u0416", false), std::vector<std::uint8_t>{0xC6});
        });
    }
}

}  // namespace
}  // namespace ondrima
