#pragma once

#include "base/core/YLocker.h"

namespace ondrima {

/// The re-entrant library-wide lock, which guards all handler lists, connections and event queues. It is the innermost
/// lock: take no other while holding it. It outlives every other static object.
YSynchronizer& GlobalLock();

/// Shares a parent module's lock, before any event exists. Null goes back to the library's own.
void SetGlobalLock(YSynchronizer* lock);

/// Holds the library-wide lock until the result is destroyed or released. Never throws, so destructors may use it.
[[nodiscard]] inline YTryLocker GlobalLockAcquire() {
    return YTryLocker(GlobalLock(), kNoTimeout);
}

}  // namespace ondrima
