// The timer of a thread's message loop, as the host's user-interface thread runs it, and as hosts end instances.

#include "base/platform/ThreadTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Last, because of its macros.
#include <windows.h>

namespace ondrima::platform {
namespace {

constexpr int kPeriod = 10;  // Milliseconds

/// Runs the calling thread's messages until `done` answers true or ten seconds have passed, which a timer's turn takes
/// only on a machine that is very busy.
template <class Done>
void PumpUntil(Done done) {
    const ULONGLONG end = GetTickCount64() + 10000;
    while (!done() && GetTickCount64() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(1);
    }
}

void PumpFor(int milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    PumpUntil([&] { return GetTickCount64() >= end; });
}

/// Runs the calling thread's messages until it has run a timer's, or some seconds have passed. A busy machine may
/// let a timer's period pass many times over before the thread runs again.
void PumpUntilATimerHasCome() {
    const ULONGLONG end = GetTickCount64() + 5000;
    for (MSG message; GetTickCount64() < end; Sleep(1))
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
            if (message.message == WM_TIMER) return;
        }
}

/// Without running the messages.
template <class Done>
void WaitUntil(Done done) {
    while (!done()) Sleep(1);
}

/// Whether the system still has a timer of this thread that comes due within a few periods. Without running the
/// messages.
bool TimerStillRuns() {
    const ULONGLONG end = GetTickCount64() + 10 * kPeriod;
    for (MSG message; GetTickCount64() < end; Sleep(1))
        if (PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE)) return true;
    return false;
}

TEST(ThreadTimer, DestroyedOnAnotherThreadTicksNoMoreAndIsEndedByItsOwn) {
    std::atomic<int> ticks = 0;
    std::atomic<bool> destroyed = false;
    std::unique_ptr<ThreadTimer> timer;
    int ticksWhenDestroyed = 0, ticksAfter = 0;
    bool runsAfter = true;
    std::thread owner([&] {
        timer = ThreadTimer::Start(kPeriod, [&] { ++ticks; });
        PumpUntil([&] { return ticks > 0; });
        WaitUntil([&] { return destroyed.load(); });  // Not pumping meanwhile, so no tick is in progress.
        ticksWhenDestroyed = ticks;
        PumpUntilATimerHasCome();  // Its next turn, which ends it.
        PumpFor(10 * kPeriod);
        ticksAfter = ticks;
        runsAfter = TimerStillRuns();
    });
    WaitUntil([&] { return ticks > 0; });
    timer.reset();
    destroyed = true;
    owner.join();

    EXPECT_GT(ticksWhenDestroyed, 0);
    EXPECT_EQ(ticksAfter, ticksWhenDestroyed);
    EXPECT_FALSE(runsAfter);
}

// The tick may be amid a call into a host that waits for the thread that stops it.
TEST(ThreadTimer, StoppedOnAnotherThreadAmidATickWaitsForNothingAndEndsWhatTheTickUsesAfterIt) {
    std::atomic<bool> inTick = false, leaveTick = false;
    std::atomic<DWORD> endedOn = 0, ownerId = 0;
    bool tickEndedFirst = false;
    std::unique_ptr<ThreadTimer> timer;
    std::thread owner([&] {
        ownerId = GetCurrentThreadId();
        timer = ThreadTimer::Start(kPeriod, [&] {
            inTick = true;
            WaitUntil([&] { return leaveTick.load(); });
        });
        PumpUntil([&] { return endedOn != 0; });
    });
    WaitUntil([&] { return inTick.load(); });
    ThreadTimer::Stop(std::move(timer), [&] {
        tickEndedFirst = leaveTick;
        endedOn = GetCurrentThreadId();
    });
    EXPECT_EQ(endedOn, 0u) << "amid the tick";
    leaveTick = true;
    owner.join();
    EXPECT_TRUE(tickEndedFirst);
    EXPECT_EQ(endedOn, ownerId);
}

TEST(ThreadTimer, ATickThatEndsItsOwnTimerIsTheLast) {
    int ticks = 0;
    bool ended = false, endedAmidTheTick = true;
    std::unique_ptr<ThreadTimer> timer = ThreadTimer::Start(kPeriod, [&] {
        ++ticks;
        ThreadTimer::Stop(std::move(timer), [&] { ended = true; });
        endedAmidTheTick = ended;
    });
    ASSERT_TRUE(timer);
    PumpUntil([&] { return ended; });
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(endedAmidTheTick);
    EXPECT_FALSE(TimerStillRuns());
}

// As a host that shows a dialog while we tell it of something.
TEST(ThreadTimer, ATickThatRunsTheMessagesIsNotEnteredAgain) {
    int depth = 0, deepest = 0, ticks = 0;
    const std::unique_ptr<ThreadTimer> timer = ThreadTimer::Start(kPeriod, [&] {
        deepest = std::max(deepest, ++depth);
        if (++ticks == 1) PumpFor(10 * kPeriod);
        --depth;
    });
    ASSERT_TRUE(timer);
    PumpUntil([&] { return ticks >= 3; });
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(deepest, 1);
}

}  // namespace
}  // namespace ondrima::platform
