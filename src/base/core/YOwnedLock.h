#pragma once

#include <atomic>

#include "base/core/YSynchronizer.h"
#include "base/platform/SystemLocks.h"
#include "base/platform/SystemThread.h"

namespace ondrima {

/// A YLock that knows which thread holds it, for the checks of a checked build (ONDRIMA_EXPECT) that what it guards
/// is touched under it. Its contract is YLock's: re-entrant and free of allocation; a time-out of 0 only tries, and any
/// other time-out waits without limit.
class YOwnedLock final : public YSynchronizer {
public:
    LockResult Lock(int timeout = kNoTimeout) override {
        if (timeout == 0) {
            if (!section.TryEnter()) return LockResult::Failed;
        } else {
            section.Enter();
        }
        if (depth++ == 0) owner.store(platform::CurrentThreadId(), std::memory_order_relaxed);
        return LockResult::Acquired;
    }

    void Unlock() override {
        if (--depth == 0) owner.store(0, std::memory_order_relaxed);
        section.Leave();
    }

    /// Only the holder's own answer is sure: another thread's may be a moment old.
    bool IsHeldHere() const { return owner.load(std::memory_order_relaxed) == platform::CurrentThreadId(); }

private:
    platform::CriticalSection section;
    std::atomic<platform::ThreadId> owner = 0;
    int depth = 0;  ///< Written by the holder alone
};

}  // namespace ondrima
