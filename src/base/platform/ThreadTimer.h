#pragma once

#include <functional>
#include <memory>

namespace ondrima::platform {

/// Calls `tick` every so many milliseconds on the thread that started it, from that thread's message loop: the way to
/// reach a host's user-interface thread, which always runs one, from nothing but the thread itself. `tick` must not
/// throw, and never runs inside itself.
///
/// Any thread may destroy it, and no tick begins after that. On another thread the destruction waits for a tick in
/// progress, and the timer's own thread ends the timer at its next turn, for which the library stays loaded.
class ThreadTimer {
public:
    virtual ~ThreadTimer() = default;

    /// Null if the system refuses, and always in the native build, which has no message loop to run it.
    static std::unique_ptr<ThreadTimer> Start(int milliseconds, std::function<void()> tick);
};

}  // namespace ondrima::platform
