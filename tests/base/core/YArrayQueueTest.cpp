/*
 * Tests the sample queue as a delay line and as a growing first-in, first-out buffer. Write
 * exchanges samples in place and keeps the count, while Append and Read change it. A standard
 * deque serves as the reference for order.
 */
#include <gtest/gtest.h>

#include <deque>
#include <numeric>
#include <random>

#include "base/core/YArrayQueue.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

using Samples = std::vector<float>;

TEST(YArrayQueue, DelaysInPlaceWithoutGrowing) {
    for (const int delay : {0, 1, 3, 4, 64}) {
        YArrayQueue<float> queue;
        // Starting with two zeros makes SetDelay shorten the queue for delays 0 and 1 and lengthen
        // it for the larger ones.
        queue.AppendZeros(2);
        queue.SetDelay(delay);
        const int capacity = queue.Capacity();
        Samples signal(100);
        std::iota(signal.begin(), signal.end(), 1.0f);
        // Input and output are the same memory, and blocks of 20 are both longer and shorter than
        // the delays tried.
        for (int start = 0; start < 100; start += 20) queue.Write(&signal[start], &signal[start], 20);

        // Sample index started as index + 1. With delay 3, indexes 0 to 2 become 0 and index 3
        // gets the first sample, 1.
        for (int index = 0; index < 100; ++index) ASSERT_EQ(signal[index], std::max(index + 1 - delay, 0)) << delay;
        EXPECT_EQ(queue.Count(), delay);
        EXPECT_EQ(queue.Capacity(), capacity);
    }
}

TEST(YArrayQueue, KeepsItsOrderWhileItWrapsAndGrows) {
    YArrayQueue<float> queue;
    std::deque<float> model;
    std::minstd_rand random(1);
    for (int round = 0; round < 300; ++round) {
        // Blocks hold 0 to 11 samples and reads ask for at most 10, so the queue slowly gains
        // length while its ends keep moving. Starting at round times 100 gives different blocks
        // different values.
        Samples block(random() % 12);
        std::iota(block.begin(), block.end(), round * 100.0f);
        queue.Append(block.data(), std::ssize(block));
        model.insert(model.end(), block.begin(), block.end());

        block.resize(std::min<std::size_t>(random() % 11, model.size()));
        queue.Read(block.data(), std::ssize(block));
        ASSERT_EQ(block, Samples(model.begin(), model.begin() + block.size()));
        model.erase(model.begin(), model.begin() + block.size());
    }
}

// Negative counts are ignored silently, but asking for too much throws before anything is copied.
// INT32_MAX zeros on top of the two present would exceed the 32-bit count.
TEST(YArrayQueue, BadCountsChangeNothing) {
    YArrayQueue<float> queue;
    queue.AppendZeros(2);
    Samples block{1, 2, 3};
    EXPECT_YEXCEPTION(queue.Read(block.data(), 3), u"Not enough data in the queue.");
    queue.Read(block.data(), -1);
    queue.Write(block.data(), block.data(), -1);
    queue.Append(block.data(), -1);
    queue.AppendZeros(-1);
    EXPECT_YEXCEPTION(queue.AppendZeros(INT32_MAX), u"Out of memory.");
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(block, (Samples{1, 2, 3}));
}

}  // namespace
}  // namespace ondrima
