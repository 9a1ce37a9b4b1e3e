#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "base/core/YEvent.h"
#include "base/core/YMutex.h"
#include "base/core/YObject.h"
#include "base/core/YSemaphore.h"
#include "base/platform/SystemThread.h"

namespace ondrima {

class YThread;

struct YOnThreadNotifyParams {
    YThread* thread = nullptr;
};

/// A thread whose body is a virtual function. It can be started again once it has been joined. Any thread may control
/// it. A subclass calls Stop in its own destructor, because its members are gone by the time this one runs.
class YThread : public YObject {
public:
    enum class Priority { Idle, Lowest, Low, Normal, High, Highest, Critical };

    static constexpr int kNoExitCode = -2;

    YThread() = default;
    ~YThread() override;

    /// Makes the system thread, suspended, unless it exists.
    void Create();
    /// Creates the thread if need be, without starting it.
    void SetPriority(Priority priority);
    /// Withdraws a stop request and lets the thread run. Does nothing for a thread that has ended but is not joined.
    void Start();
    /// Asks the body to stop and wakes it; does not wait.
    void Terminate();
    /// Joins the thread. False if it still runs after `timeout` milliseconds, or if called by the thread itself. While
    /// the library is unloading, kills the thread instead.
    bool WaitForThread(int timeout = kNoTimeout);
    /// Terminates and joins, even a thread that was never started.
    void Stop();

    /// True from creation until the join.
    bool Exists() const { return id != 0; }
    /// The body's result, from its return until the join.
    int ExitCode() const { return exitCode; }

    /// Has the object delete itself when its body has run. Nobody may then join it.
    void SetSelfDelete(bool on) { selfDelete = on; }
    /// Where OnCompleted is posted; with null, it is not.
    void SetNotificationProcessor(YEventProcessor* processor) { notificationProcessor = processor; }

    YEvent<YOnThreadNotifyParams> OnCompleted;

protected:
    /// The body; its result is the exit code. Its exceptions never leave the thread.
    virtual int Thread() { return 0; }
    /// Called on the thread after the body, also if that threw a YException.
    virtual void OnFinished() {}

    bool StopRequested() const { return stopRequested; }

    /// The usual body: runs `pass`, rests for `period` milliseconds, and so on. A stop request cuts the rest short.
    int RepeatUntilStopped(int period, const std::function<void()>& pass);

private:
    int Run();
    int RunBody();
    void PostCompletion();
    void ForgetThread();

    /// Serialises creating, starting and joining, and guards `thread`.
    YMutex mutex;
    std::unique_ptr<platform::SystemThread> thread;
    YSemaphore wakeUp;
    std::atomic<platform::ThreadId> id = 0;
    std::atomic<int> exitCode = kNoExitCode;
    std::atomic<bool> stopRequested = false;
    std::atomic<bool> selfDelete = false;
    std::atomic<YEventProcessor*> notificationProcessor = nullptr;
};

/// Suspends the calling thread.
inline void YSleep(int milliseconds) {
    platform::SleepThread(milliseconds);
}

/// Set while the system detaches the library. It holds the loader lock then, which a thread needs in order to end.
void SetLibraryUnloading(bool unloading);
bool IsLibraryUnloading();

}  // namespace ondrima
