#pragma once

#include <functional>
#include <memory>

namespace ondrima::platform {

/// Calls `tick` every so many milliseconds on the thread that started it, from that thread's message loop: the way to
/// reach a host's user-interface thread, which always runs one, from nothing but the thread itself. The same thread
/// destroys it. `tick` must not throw.
class ThreadTimer {
public:
    virtual ~ThreadTimer() = default;

    /// Null if the system refuses, and always in the native build, which has no message loop to run it.
    static std::unique_ptr<ThreadTimer> Start(int milliseconds, std::function<void()> tick);
};

}  // namespace ondrima::platform
