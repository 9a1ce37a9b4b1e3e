#pragma once

#include "base/core/YLocker.h"
#include "base/core/YSynchronizer.h"
#include "base/platform/SystemLocks.h"

namespace ondrima {

/// The everyday lock: re-entrant and free of allocation. A time-out of 0 only tries, which is safe on the audio thread
/// (see YTryLocker); any other time-out waits without limit.
class YLock final : public YSynchronizer {
public:
    LockResult Lock(int timeout = kNoTimeout) override {
        if (timeout == 0) return ResultOf(section.TryEnter());
        section.Enter();
        return LockResult::Acquired;
    }

    void Unlock() override { section.Leave(); }

private:
    platform::CriticalSection section;
};

}  // namespace ondrima
