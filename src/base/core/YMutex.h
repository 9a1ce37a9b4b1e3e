#pragma once

#include "base/core/YSynchronizer.h"
#include "base/platform/SystemLocks.h"

namespace ondrima {

/// A re-entrant lock that, unlike YLock, honours its time-out and can be taken after its holder died.
class YMutex final : public YSynchronizer {
public:
    LockResult Lock(int timeout = kNoTimeout) override { return ResultOf(mutex.Acquire(timeout)); }
    void Unlock() override { mutex.Release(); }

private:
    platform::SystemMutex mutex;
};

}  // namespace ondrima
