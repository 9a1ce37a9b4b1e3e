/*
 * Checks the locks from two sides: the thread that holds one, and another thread that tries it.
 * Trying from elsewhere is essential, since YLock, YMutex and YERWLock let their own holder in
 * again. Time-limited attempts turn waiting into a result that can be tested, while semaphores and
 * sleeps put the threads in the needed order.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "base/core/MessageLoopCounter.h"
#include "base/core/YERWLock.h"
#include "base/core/YLock.h"
#include "base/core/YMutex.h"
#include "base/core/YSemaphore.h"
#include "base/core/YThread.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

template <class Action>
auto OnOtherThread(Action action) {
    // Joining before the return makes the other thread's write visible here; the result type must
    // have a default value.
    decltype(action()) result{};
    std::thread([&] { result = action(); }).join();
    return result;
}

bool OthersCanLock(YSynchronizer& lock) {
    // The temporary locker lets go at the end of the expression, so a success leaves nothing held.
    return OnOtherThread([&] { return bool(YTryLocker(lock)); });
}

bool OthersCanLock(YERWLock& lock, Access access) {
    return OnOtherThread([&] {
        const bool acquired = lock.Acquire(access, 0) == LockResult::Acquired;
        if (acquired) lock.Release(access);
        return acquired;
    });
}

TEST(Locks, StayHeldUntilEveryNestedHoldIsGone) {
    YLock section;
    YMutex mutex;
    for (YSynchronizer* lock : std::initializer_list<YSynchronizer*>{&section, &mutex}) {
        YLocker outer(lock);
        EXPECT_TRUE(YTryLocker(*lock));
        EXPECT_FALSE(OthersCanLock(*lock));
        outer.Release();
        EXPECT_TRUE(OthersCanLock(*lock));
    }
}

TEST(YLock, WaitsPastAPositiveTimeout) {
    YLock lock;
    YLocker holder(lock);
    // The timeout of 1 is over long before the release, yet the attempt succeeds: YLock waits on,
    // unlike YMutex in the next test.
    std::thread waiter([&] { EXPECT_TRUE(YTryLocker(lock, 1)); });
    YSleep(30);
    holder.Release();
    waiter.join();
}

TEST(YLocker, ThrowsWhenTheTimeoutPassesAndIgnoresNull) {
    YMutex mutex;
    const YLocker holder(mutex);
    std::thread([&] { EXPECT_YEXCEPTION(YLocker(mutex, 5), u"Could not acquire mutex."); }).join();
    EXPECT_NO_THROW(YLocker(nullptr));
}

TEST(YSemaphore, GivesOneLockForEachUnlockOfAnyThread) {
    YSemaphore semaphore;
    // A new semaphore holds no unlock, so the first attempt runs out; the two given later serve
    // exactly two locks.
    EXPECT_EQ(semaphore.Lock(5), LockResult::Failed);
    std::thread giver([&] {
        semaphore.Unlock();
        semaphore.Unlock();
    });
    EXPECT_EQ(semaphore.Lock(), LockResult::Acquired);
    EXPECT_EQ(semaphore.Lock(), LockResult::Acquired);
    EXPECT_EQ(semaphore.Lock(0), LockResult::Failed);
    giver.join();
}

TEST(MessageLoopCounter, KeepsOtherThreadsOutOnlyWhileALoopRuns) {
    MessageLoopCounter counter;
    {
        const auto outer = counter.Enter();
        const auto inner = counter.Enter();
        EXPECT_EQ(counter.Count(), 2);
        EXPECT_NO_THROW(counter.CheckAvailable());
        std::thread([&] { EXPECT_YEXCEPTION(counter.CheckAvailable(), u"MessageLoopCounter not available."); }).join();
    }
    std::thread([&] { EXPECT_NO_THROW(counter.CheckAvailable()); }).join();
}

TEST(MessageLoopCounter, GivesAThreadItsLoopsBackWhenAnotherThreadsCallEnds) {
    MessageLoopCounter counter;
    const auto outer = counter.Enter();
    YSemaphore entered, done;
    std::thread other([&] {
        const auto call = counter.Enter();
        EXPECT_NO_THROW(counter.CheckAvailable());
        entered.Unlock();
        done.Lock();
    });
    entered.Lock();
    // The other thread entered last and has the counter to itself until its call ends; the
    // semaphores keep it inside during this check.
    EXPECT_YEXCEPTION(counter.CheckAvailable(), u"MessageLoopCounter not available.");
    done.Unlock();
    other.join();
    EXPECT_EQ(counter.Count(), 1);
    EXPECT_NO_THROW(counter.CheckAvailable());
    std::thread([&] { EXPECT_YEXCEPTION(counter.CheckAvailable(), u"MessageLoopCounter not available."); }).join();
}

TEST(YERWLock, LetsAReaderWriteAndAWriterRead) {
    YERWLock lock;
    auto reading = AcquireGuiLock(&lock, Access::Shared, 0);
    EXPECT_TRUE(OthersCanLock(lock, Access::Shared));
    EXPECT_FALSE(OthersCanLock(lock, Access::Exclusive));
    {
        const auto writing = AcquireGuiLock(&lock, Access::Exclusive, 0);
        // The writer can nest either kind, and giving those up must not end its own exclusive
        // hold.
        AcquireGuiLock(&lock, Access::Shared, 0).Release();
        AcquireGuiLock(&lock, Access::Exclusive, 0).Release();
        EXPECT_FALSE(OthersCanLock(lock, Access::Shared));
    }
    EXPECT_FALSE(OthersCanLock(lock, Access::Exclusive));
    reading.Release();
    EXPECT_TRUE(OthersCanLock(lock, Access::Exclusive));
    AcquireGuiLock(nullptr, Access::Exclusive).Release();
}

TEST(YERWLock, AWriterThatGaveUpNoLongerHoldsReadersBack) {
    YERWLock lock;
    const auto reading = AcquireGuiLock(&lock, Access::Shared);
    std::thread([&] {
        // A waiting writer holds new readers back, so one that gives up has to withdraw its claim.
        EXPECT_YEXCEPTION(AcquireGuiLock(&lock, Access::Exclusive, 5),
                          u"Could not acquire emulated synchronization object.");
    }).join();
    EXPECT_TRUE(OthersCanLock(lock, Access::Shared));
}

TEST(YERWLock, AWaitingWriterHoldsBackNewReadersButNotOldOnes) {
    YERWLock lock;
    bool written = false;
    auto reading = AcquireGuiLock(&lock, Access::Shared);
    std::thread writer([&] {
        const auto writing = AcquireGuiLock(&lock, Access::Exclusive);
        written = true;
    });
    while (OthersCanLock(lock, Access::Shared)) YSleep(1);
    // A thread that already reads gets in past the waiting writer; otherwise the two would wait
    // for each other.
    AcquireGuiLock(&lock, Access::Shared, 0).Release();
    EXPECT_FALSE(written);
    reading.Release();
    // Has to wait for the writer, which was first in line, so written must be true by now.
    const auto readingAgain = AcquireGuiLock(&lock, Access::Shared);
    EXPECT_TRUE(written);
    writer.join();
}

TEST(YERWLock, ReadersThatAllUpgradeTakeTurns) {
    constexpr int kThreads = 3, kRounds = 50;
    YERWLock lock;
    int total = 0;
    std::atomic<int> readers = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&] {
            auto first = AcquireGuiLock(&lock, Access::Shared);
            // Holds each thread until all three have the shared lock, so the upgrades compete and
            // would block each other if none gave way.
            for (++readers; readers < kThreads;) YSleep(1);
            AcquireGuiLock(&lock, Access::Exclusive).Release();
            first.Release();
            for (int round = 0; round < kRounds; ++round) {
                const auto reading = AcquireGuiLock(&lock, Access::Shared);
                // This thread has its own increment still to come, so at most 149 of the 150 can
                // be counted.
                EXPECT_LT(total, kThreads * kRounds);
                const auto writing = AcquireGuiLock(&lock, Access::Exclusive);
                ++total;
            }
        });
    // Destroying the jthreads joins them, so the total is final when it is read.
    threads.clear();
    EXPECT_EQ(total, kThreads * kRounds);
}

}  // namespace
}  // namespace ondrima
