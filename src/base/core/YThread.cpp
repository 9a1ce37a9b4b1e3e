/*
 * Runs a virtual body on a system thread and controls its life from creation to join. Create makes
 * the thread suspended, Start resumes it, Run calls the body and reports its end, and
 * WaitForThread joins it and resets the object for another start. The control methods call each
 * other with `mutex` held, so it must be re-entrant. A stop request reaches the body through an
 * atomic flag and the semaphore.
 */
#include "base/core/YThread.h"

#include <array>

#include "base/core/Guarded.h"
#include "base/core/YException.h"

namespace ondrima {
namespace {

constexpr int kFailedResult = -1;
constexpr std::array kSystemPriorities = {-15, -2, -1, 0, 1, 2, 15};

constinit std::atomic<bool> libraryUnloading = false;

}  // namespace

YThread::~YThread() {
    selfDelete = false;
    Stop();
}

void YThread::Create() {
    const YLocker locker(mutex);
    if (thread) return;
    thread = platform::SystemThread::Create(
        [this] { return Guarded("YThreadProc", kFailedResult, [this] { return Run(); }); });
    if (!thread) throw YException(Translate(u"Could not create system thread."));
    id = thread->Id();
}

void YThread::SetPriority(Priority priority) {
    const YLocker locker(mutex);
    Create();
    if (!thread->SetPriority(kSystemPriorities.at(static_cast<size_t>(priority))))
        throw YException(Translate(u"Could not set thread priority."));
}

void YThread::Start() {
    const YLocker locker(mutex);
    // Run tests this first, so an old request must go before the thread resumes.
    stopRequested = false;
    Create();
    thread->Resume();
}

void YThread::Terminate() {
    stopRequested = true;
    wakeUp.Unlock();
}

bool YThread::WaitForThread(int timeout) {
    if (!Exists()) return true;
    const bool unloading = IsLibraryUnloading();
    {
        const YTryLocker locker(mutex, unloading ? kNoTimeout : timeout);
        if (!locker) return false;
        if (!thread) return true;
        // A thread that has ended may have left its identifier to the caller, so look before refusing.
        if (id == platform::CurrentThreadId() && !thread->Wait(0)) return false;
        if (unloading)
            thread->Kill();
        else if (!thread->Wait(timeout))
            return false;
        ForgetThread();
    }
    // A killed thread never came to delete itself.
    if (unloading && selfDelete.exchange(false)) delete this;
    return true;
}

void YThread::Stop() {
    const YLocker locker(mutex);
    if (!thread) return;
    selfDelete = false;
    Terminate();
    // A thread never started is still suspended and could not end; once resumed, it sees the
    // request and skips the body.
    thread->Resume();
    WaitForThread();
}

int YThread::RepeatUntilStopped(int period, const std::function<void()>& pass) {
    while (!StopRequested()) {
        pass();
        // The semaphore counts, so a wake-up sent during `pass` is kept and ends this rest at
        // once.
        wakeUp.Lock(period);
    }
    return 0;
}

int YThread::Run() {
    if (StopRequested()) return 0;
    const int result = RunBody();
    OnFinished();
    PostCompletion();
    // The exchange lets one side alone delete the object, this one or WaitForThread after a kill.
    // Afterwards only the local `result` may be used.
    if (selfDelete.exchange(false)) delete this;
    return result;
}

int YThread::RunBody() {
    try {
        return exitCode = Thread();
    } catch (const YException&) {
        return kFailedResult;
    }
}

void YThread::PostCompletion() {
    // Read once, so that the test and the use see the same pointer.
    YEventProcessor* const processor = notificationProcessor;
    if (!processor) return;
    OnCompleted.Post(*processor, {this});
    processor->Notify();
}

void YThread::ForgetThread() {
    thread.reset();
    exitCode = kNoExitCode;
    stopRequested = false;
    id = 0;
}

void SetLibraryUnloading(bool unloading) {
    libraryUnloading = unloading;
}

bool IsLibraryUnloading() {
    return libraryUnloading;
}

}  // namespace ondrima
