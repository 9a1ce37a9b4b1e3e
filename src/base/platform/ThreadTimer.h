#pragma once

#include <functional>
#include <memory>

namespace ondrima::platform {

/// Calls `tick` every so many milliseconds on the thread that started it, from that thread's message loop: the way to
/// reach a host's user-interface thread, which always runs one, from nothing but the thread itself. `tick` must not
/// throw, and never runs inside itself.
///
/// Any thread may stop it, and no tick begins after that. Stopping never waits for a tick in progress, which may be
/// amid a call into a host that waits for the stopping thread; what the tick uses is to be freed by Stop's `then`.
/// A stop that cannot end the timer at once, amid a tick or on another thread, leaves the end to the timer's own
/// thread: after the tick, or at its next turn. From then on the library stays loaded until the process ends, since
/// that thread has yet to run its code, and a host may unload it before, even from inside the tick.
class ThreadTimer {
public:
    /// The same as Stop with nothing to do after.
    virtual ~ThreadTimer() = default;

    /// Null if the system refuses, and always in the native build, which has no message loop to run it.
    static std::unique_ptr<ThreadTimer> Start(int milliseconds, std::function<void()> tick);

    /// Stops `timer`, which may be null, and calls `then` once no tick of it is in progress: at once, or, amid a tick,
    /// on the timer's thread as soon as the tick has returned, also where the tick itself has stopped it.
    static void Stop(std::unique_ptr<ThreadTimer> timer, std::function<void()> then);

protected:
    /// Gives `then` back if it is to be called at once.
    virtual std::function<void()> StopThen(std::function<void()> then) = 0;
};

}  // namespace ondrima::platform
