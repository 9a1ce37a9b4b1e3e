#pragma once

#include "base/core/YLock.h"
#include "base/platform/SystemThread.h"

namespace ondrima {

/// Counts the window system's nested message loops and calls, and remembers the thread that runs them. Any thread.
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

    /// Throws "MessageLoopCounter not available." while another thread runs a loop.
    void CheckAvailable() const;

    int Count() const;

private:
    mutable YLock lock;
    int count = 0;
    platform::ThreadId owner = 0;
};

}  // namespace ondrima
