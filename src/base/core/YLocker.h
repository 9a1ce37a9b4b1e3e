#pragma once

#include <utility>

#include "base/core/YSynchronizer.h"

namespace ondrima {

/// Holds a lock for a scope, or throws "Could not acquire mutex.". A null pointer locks nothing.
class YLocker {
public:
    explicit YLocker(YSynchronizer& lock, int timeout = kNoTimeout) : YLocker(&lock, timeout) {}
    explicit YLocker(YSynchronizer* lock, int timeout = kNoTimeout);
    YLocker(const YLocker&) = delete;
    YLocker& operator=(const YLocker&) = delete;
    ~YLocker() { Release(); }

    /// Unlocks before the scope ends.
    void Release() {
        if (held) std::exchange(held, nullptr)->Unlock();
    }

protected:
    struct AlreadyHeld {};
    YLocker(AlreadyHeld, YSynchronizer* lock) : held(lock) {}

    YSynchronizer* held;
};

/// Holds a lock for a scope if it can be had in time, and never throws. For the audio thread:
///
///     const YTryLocker locker(lock);
///     if (!locker) return;
class YTryLocker : public YLocker {
public:
    explicit YTryLocker(YSynchronizer& lock, int timeout = 0)
        : YLocker(AlreadyHeld{}, lock.Lock(timeout) == LockResult::Acquired ? &lock : nullptr) {}

    explicit operator bool() const { return held != nullptr; }
};

}  // namespace ondrima
