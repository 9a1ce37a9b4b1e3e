#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "audio/plugin/HeldChanges.h"

namespace ondrima {
namespace {

// A change that another thread is noting may show a moment before its note returns. A fast path that found the table
// empty then would apply a newer value at once, and the next take would apply the older held one over it; so whoever
// sees a change held finds the table not empty, and a drop then forgets it. The reader spins on one index at a time,
// which the noter notes into only once the reader watches it, so that the reader looks at the first moment it shows.
TEST(HeldChanges, AChangeThatShowsIsCountedAndADropForgetsIt) {
    constexpr int kRoom = 16;
    constexpr int kTrials = 20000;
    constexpr int kTrialsPerDrop = 50;
    HeldChanges held;
    held.MakeRoom(kRoom);
    std::atomic<int> watched = -1;
    std::thread noter([&] {
        for (int trial = 0; trial < kTrials; ++trial) {
            while (watched.load() < trial) {
            }
            held.Note(trial % kRoom, 0.5);
        }
    });
    int uncounted = 0, kept = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const int index = trial % kRoom;
        watched.store(trial);
        while (!held.Find(index)) {
        }
        if (held.IsEmpty()) ++uncounted;
        // Each trial begins with nothing held: room of the same size forgets the changes, and now and then a drop,
        // which looks at every held message too.
        if (trial % kTrialsPerDrop == 0) {
            held.Drop();
            if (held.Find(index)) ++kept;
        } else {
            held.MakeRoom(kRoom);
        }
    }
    noter.join();
    EXPECT_EQ(uncounted, 0) << "of " << kTrials << " changes showed before they were counted";
    EXPECT_EQ(kept, 0) << "of " << kTrials << " changes were left by a drop";
    EXPECT_TRUE(held.IsEmpty()) << "Each hold is counted once";
}

}  // namespace
}  // namespace ondrima
