#pragma once

#include "base/core/YSynchronizer.h"
#include "base/platform/SystemLocks.h"

namespace ondrima {

/// A count that starts at 0 and belongs to no thread: Unlock adds one, Lock waits to take one.
class YSemaphore final : public YSynchronizer {
public:
    LockResult Lock(int timeout = kNoTimeout) override { return ResultOf(semaphore.Acquire(timeout)); }
    void Unlock() override { semaphore.Release(); }

private:
    platform::SystemSemaphore semaphore;
};

}  // namespace ondrima
