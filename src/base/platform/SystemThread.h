#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace ondrima::platform {

/// Tells the running threads apart; never 0.
using ThreadId = uint64_t;

ThreadId CurrentThreadId();

/// Offers the rest of the time slice to another thread that is ready to run.
void YieldThread();

void SleepThread(int milliseconds);

/// A thread of the system. Destroying the object lets go of the thread without stopping it.
class SystemThread {
public:
    virtual ~SystemThread() = default;

    /// Makes a suspended thread whose exit code is the result of `body`; null if the system refuses.
    static std::unique_ptr<SystemThread> Create(std::function<int()> body);

    virtual ThreadId Id() const = 0;
    /// Lets the thread run; does nothing if it runs already or has ended.
    virtual void Resume() = 0;
    /// `priority` is on Windows' scale, from -15 to 15.
    virtual bool SetPriority(int priority) = 0;
    /// Whether the thread ended within `timeout` milliseconds (negative: no limit).
    virtual bool Wait(int timeout) = 0;
    /// Ends the thread wherever it is. Only for the loader lock, under which no thread can end by itself.
    virtual void Kill() = 0;
};

}  // namespace ondrima::platform
