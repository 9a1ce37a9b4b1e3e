/*
 * Runs short-lived threads to check starting, stopping, joining and the notices given at the end.
 * Semaphores put the two threads in a known order, so that the checks do not depend on timing. A
 * stop request and an exit code last until a join succeeds, after which the same object can be
 * started again. The completion event is only posted by the thread and runs when the processor is
 * told to execute it.
 */
#include "base/core/YThread.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/core/YException.h"

namespace ondrima {
namespace {

// The destructor has to stop the thread itself: once it is over, body is gone and Thread no longer
// leads to this class.
class Worker : public YThread {
public:
    explicit Worker(std::function<int()> body = {}) : body(std::move(body)) {}
    ~Worker() override { Stop(); }

    using YThread::RepeatUntilStopped;
    using YThread::StopRequested;

    std::function<int()> body;
    int finishes = 0;

private:
    int Thread() override { return body(); }
    void OnFinished() override { ++finishes; }
};

TEST(YThread, StopCutsTheRestShortAndTheThreadCanStartAgain) {
    constexpr int kAnHour = 3'600'000;
    YSemaphore passed;
    Worker worker;
    // The pause between rounds is an hour, so the test only gets on if Stop wakes the thread from
    // it.
    worker.body = [&] { return worker.RepeatUntilStopped(kAnHour, [&] { passed.Unlock(); }); };
    worker.Terminate();  // Withdrawn by the start.
    for (int run = 1; run <= 3; ++run) {
        worker.SetPriority(YThread::Priority::Low);
        worker.Start();
        // Waits until the body has run once, so that Stop meets a thread that is in its loop.
        passed.Lock();
        worker.Stop();
        EXPECT_FALSE(worker.Exists());
        EXPECT_EQ(worker.finishes, run);
        while (passed.Lock(0) == LockResult::Acquired) continue;
    }
}

TEST(YThread, ANeverStartedThreadEndsWithoutRunningItsBody) {
    bool ran = false;
    {
        Worker worker([&] { return ran = true; });
        worker.SetPriority(YThread::Priority::Normal);
        EXPECT_FALSE(worker.WaitForThread(10));
    }
    EXPECT_FALSE(ran);
}

TEST(YThread, ATimedOutJoinKeepsTheThreadAndItsStopRequest) {
    YSemaphore running, mayEnd;
    Worker worker([&] {
        running.Unlock();
        // Holds the thread in its body, so the join with a timeout of 0 is certain to fail.
        mayEnd.Lock();
        return 0;
    });
    worker.Start();
    running.Lock();
    worker.Terminate();
    EXPECT_FALSE(worker.WaitForThread(0));
    EXPECT_TRUE(worker.Exists());
    EXPECT_TRUE(worker.StopRequested());
    mayEnd.Unlock();
    EXPECT_TRUE(worker.WaitForThread());
    // The successful join has withdrawn the request, ready for the next start.
    EXPECT_FALSE(worker.StopRequested());
}

TEST(YThread, PostsItsCompletionAndKeepsTheExitCodeUntilTheJoin) {
    YSemaphore woken;
    YEventProcessor processor;
    processor.SetWakeUp([&] { woken.Unlock(); });
    YEventTarget target;
    YThread* completed = nullptr;
    Worker worker([] { return 7; });
    worker.SetNotificationProcessor(&processor);
    worker.OnCompleted.Connect(&target, [&](const YOnThreadNotifyParams& params) { completed = params.thread; });
    worker.Start();
    // The event is in the queue by now, but the handler has not run, as completed is still null.
    woken.Lock();
    EXPECT_EQ(completed, nullptr);
    processor.ExecutePendingEvents();
    EXPECT_EQ(completed, &worker);
    EXPECT_EQ(worker.ExitCode(), 7);
    worker.WaitForThread();
    EXPECT_EQ(worker.ExitCode(), YThread::kNoExitCode);
}

TEST(YThread, KeepsExceptionsInAndFinishesOnlyAfterItsOwnKind) {
    Worker ours([]() -> int { throw YException(u"Failed."); });
    // An exception of another type is also kept inside the thread, but OnFinished is not called
    // after it.
    Worker foreign([]() -> int { throw std::runtime_error("failed"); });
    for (Worker* worker : {&ours, &foreign}) {
        worker->Start();
        EXPECT_TRUE(worker->WaitForThread());
    }
    EXPECT_EQ(ours.finishes, 1);
    EXPECT_EQ(foreign.finishes, 0);
}

TEST(YThread, DeletesItselfWithoutJoiningItself) {
    // Its destructor runs after that of YThread, so the semaphore is released only when the thread
    // part has been destroyed without hanging.
    struct Farewell {
        ~Farewell() { gone.Unlock(); }
        YSemaphore& gone;
    };
    // The first base is destroyed last.
    struct SelfDeleting : Farewell, YThread {
        explicit SelfDeleting(YSemaphore& gone) : Farewell{gone} { SetSelfDelete(true); }
    };
    // Static, because the other thread may still be inside Unlock when Lock returns here and the
    // test ends.
    static YSemaphore gone;
    // While the library unloads, a join kills the thread, which must not be the caller itself.
    for (const bool unloading : {false, true}) {
        SetLibraryUnloading(unloading);
        (new SelfDeleting(gone))->Start();
        EXPECT_EQ(gone.Lock(60'000), LockResult::Acquired) << unloading;
    }
    SetLibraryUnloading(false);
}

}  // namespace
}  // namespace ondrima
