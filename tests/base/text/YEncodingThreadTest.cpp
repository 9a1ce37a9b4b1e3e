#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

#include "base/text/YEncoding.h"

namespace ondrima {
namespace {

TEST(YEncoding, SeveralThreadsMayBeTheFirstToUseACodePage) {
    constexpr int kThreadCount = 4;
    std::latch start(kThreadCount);
    std::vector<std::jthread> threads;
    for (int index = 0; index < kThreadCount; ++index) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            EXPECT_EQ(YEncoding::FindCodec("CP1251").Encode(u"\u0416", false), std::vector<std::uint8_t>{0xC6});
        });
    }
}

}  // namespace
}  // namespace ondrima
