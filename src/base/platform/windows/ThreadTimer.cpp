#include "base/platform/ThreadTimer.h"

#include <windows.h>

#include <utility>

namespace ondrima::platform {
namespace {

/// A timer without a window, whose messages the thread's loop hands to Tick.
class WindowsTimer final : public ThreadTimer {
public:
    WindowsTimer(int milliseconds, std::function<void()> tick) : tick(std::move(tick)) {
        AcquireSRWLockExclusive(&lock);
        id = SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), Tick);
        next = std::exchange(first, this);
        ReleaseSRWLockExclusive(&lock);
    }

    ~WindowsTimer() override {
        AcquireSRWLockExclusive(&lock);
        if (id) KillTimer(nullptr, id);
        WindowsTimer** link = &first;
        while (*link != this) link = &(*link)->next;
        *link = next;
        ReleaseSRWLockExclusive(&lock);
    }

    bool IsRunning() const { return id != 0; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
        // Only this thread destroys its timers, so the one found outlives the call, unless its tick ends it.
        WindowsTimer* found = nullptr;
        AcquireSRWLockShared(&lock);
        for (WindowsTimer* timer = first; timer && !found; timer = timer->next)
            if (timer->id == id && timer->thread == GetCurrentThreadId()) found = timer;
        ReleaseSRWLockShared(&lock);
        if (found) found->tick();
    }

    // Every thread's timers, in a list that needs neither memory nor an order of destruction of its own.
    static inline SRWLOCK lock = SRWLOCK_INIT;
    static inline WindowsTimer* first = nullptr;

    std::function<void()> tick;
    const DWORD thread = GetCurrentThreadId();
    UINT_PTR id = 0;
    WindowsTimer* next = nullptr;
};

}  // namespace

std::unique_ptr<ThreadTimer> ThreadTimer::Start(int milliseconds, std::function<void()> tick) {
    auto timer = std::make_unique<WindowsTimer>(milliseconds, std::move(tick));
    if (!timer->IsRunning()) return nullptr;
    return timer;
}

}  // namespace ondrima::platform
