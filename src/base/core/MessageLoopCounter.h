#pragma once

#include <vector>

#include "base/core/YLock.h"
#include "base/platform/SystemThread.h"

namespace ondrima {

/// Counts the window system's nested message loops and calls, and remembers which thread entered the newest of those
/// still running. Any thread.
class MessageLoopCounter {
public:
    /// Counts as one running loop for as long as it lives.
    class Scope {
    public:
        explicit Scope(MessageLoopCounter& counter);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        MessageLoopCounter& counter;
    };

    [[nodiscard]] Scope Enter() { return Scope(*this); }

    /// Throws "MessageLoopCounter not available." while the newest loop still running is another thread's.
    void CheckAvailable() const;

    int Count() const;

private:
    mutable YLock lock;
    std::vector<platform::ThreadId> running;  ///< The thread of each loop still running, oldest first.
};

}  // namespace ondrima
