#include "base/platform/ThreadTimer.h"

#include <windows.h>

#include <utility>

#include "base/platform/PinLibrary.h"

namespace ondrima::platform {
namespace {

/// A timer of the thread that set it, which only that thread can kill. Hosts may destroy an instance on another
/// thread than they made it on, so an entry may outlive its ThreadTimer until its own thread comes round to it.
struct Entry {
    std::function<void()> tick;
    DWORD thread = GetCurrentThreadId();
    UINT_PTR id = 0;
    Entry* next = nullptr;
    bool ticking = false;
    bool abandoned = false;      ///< Its ThreadTimer is gone, and its thread is to kill it at its next turn.
    std::function<void()> then;  ///< What is to follow the tick in progress, once it has returned.
};

// Every thread's timers.
SRWLOCK lock = SRWLOCK_INIT;
Entry* first = nullptr;

/// Under the lock. The caller deletes the entry once it has let go.
void Unlink(Entry* entry) {
    Entry** link = &first;
    while (*link != entry) link = &(*link)->next;
    *link = entry->next;
    if (entry->id) KillTimer(nullptr, entry->id);
}

void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    AcquireSRWLockExclusive(&lock);
    Entry* found = first;
    while (found && (found->id != id || found->thread != GetCurrentThreadId())) found = found->next;
    // A host may run a message loop while we call it, and the same timer must not tick inside its own tick.
    if (!found || found->ticking) return ReleaseSRWLockExclusive(&lock);
    if (found->abandoned) {
        Unlink(found);
        ReleaseSRWLockExclusive(&lock);
        delete found;
        return;
    }
    found->ticking = true;
    ReleaseSRWLockExclusive(&lock);

    found->tick();

    AcquireSRWLockExclusive(&lock);
    found->ticking = false;
    const bool ended = found->abandoned;  // Stopped amid the tick, by the tick itself or by another thread.
    const std::function<void()> then = std::exchange(found->then, nullptr);
    if (ended) Unlink(found);
    ReleaseSRWLockExclusive(&lock);
    if (ended) delete found;
    if (then) then();
}

class WindowsTimer final : public ThreadTimer {
public:
    WindowsTimer(int milliseconds, std::function<void()> tick) : entry(new Entry{.tick = std::move(tick)}) {
        AcquireSRWLockExclusive(&lock);
        entry->id = SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), Tick);
        entry->next = std::exchange(first, entry);
        ReleaseSRWLockExclusive(&lock);
    }

    ~WindowsTimer() override { StopThen(nullptr); }

    bool IsRunning() const { return entry->id != 0; }

protected:
    std::function<void()> StopThen(std::function<void()> then) override {
        Entry* const stopped = std::exchange(entry, nullptr);
        if (!stopped) return then;
        AcquireSRWLockExclusive(&lock);
        const bool ownThread = stopped->thread == GetCurrentThreadId();
        if (ownThread && !stopped->ticking) {
            Unlink(stopped);
            ReleaseSRWLockExclusive(&lock);
            delete stopped;
            return then;
        }
        stopped->abandoned = true;
        if (stopped->ticking) stopped->then = std::exchange(then, nullptr);
        ReleaseSRWLockExclusive(&lock);
        // The timer's own thread has yet to run this library's code: to return from the tick in progress and call
        // `then`, or to kill the timer at its next turn. A host that has ended its instance may unload the library
        // before that, even from inside the tick, in the call that ended it.
        PinThisLibrary();
        return then;
    }

private:
    Entry* entry;  ///< Null once stopped.
};

}  // namespace

std::unique_ptr<ThreadTimer> ThreadTimer::Start(int milliseconds, std::function<void()> tick) {
    auto timer = std::make_unique<WindowsTimer>(milliseconds, std::move(tick));
    if (!timer->IsRunning()) return nullptr;
    return timer;
}

void ThreadTimer::Stop(std::unique_ptr<ThreadTimer> timer, std::function<void()> then) {
    if (timer) then = timer->StopThen(std::move(then));
    timer.reset();
    if (then) then();
}

}  // namespace ondrima::platform
