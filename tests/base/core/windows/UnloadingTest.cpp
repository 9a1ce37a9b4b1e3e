/*
 * Shows that a join succeeds on a thread whose body never returns once the library is marked as
 * unloading, and that the thread then no longer exists.
 */
#include <gtest/gtest.h>

#include "base/core/YThread.h"

namespace ondrima {
namespace {

TEST(Unloading, AJoinKillsAStuckThread) {
    struct Stuck : YThread {
        int Thread() override {
            running.Unlock();
            for (;;) YSleep(1000);
        }
        YSemaphore running;
    } thread;
    thread.Start();
    thread.running.Lock();
    SetLibraryUnloading(true);
    EXPECT_TRUE(thread.WaitForThread());
    SetLibraryUnloading(false);
    EXPECT_FALSE(thread.Exists());
}

}  // namespace
}  // namespace ondrima
