#include <gtest/gtest.h>

#include <thread>

#include "gui/controls/YContentDataRef.h"

namespace ondrima {
namespace {

TEST(SharedContent, IsCopiedSafelyWhileAnotherThreadChangesOrDropsItsShare) {
    for (int round = 0; round < 200; ++round) {
        YContentDataRef mine = CreateTextContent("shared");
        std::thread other([theirs = mine, round]() mutable {
            if (round % 2 == 0) theirs.Edit().SetText("theirs");
            theirs = {};
        });
        mine.Edit().spacing = round;
        EXPECT_TRUE(mine->GetText() == "shared");
        other.join();
    }
}

}  // namespace
}  // namespace ondrima
