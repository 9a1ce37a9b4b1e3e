#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

#include "base/values/YLocale.h"
#include "support/common/StartGate.h"

namespace ondrima {
namespace {

// The table of names is built on first use, which here is by all threads at once.
TEST(EnumNames, AreBuiltOnceWhenManyThreadsParseFirst) {
    constexpr int kThreads = 6;
    std::array<YLocale::Country, kThreads> found{};
    std::array<const EnumNameTable*, kThreads> tables{};
    {
        StartGate start(kThreads);
        std::vector<std::jthread> threads;
        for (int index = 0; index < kThreads; ++index) {
            threads.emplace_back([&, index] {
                start.ArriveAndWait();
                found[index] = ParseCountry(u"ZIMBABWE");
                tables[index] = &NamesOf(YLocale::Country{});
            });
        }
    }
    for (int index = 0; index < kThreads; ++index) {
        EXPECT_EQ(static_cast<int>(found[index]), 240);
        EXPECT_EQ(tables[index], tables[0]);
    }
}

}  // namespace
}  // namespace ondrima
