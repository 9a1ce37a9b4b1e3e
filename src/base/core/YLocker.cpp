/*
 * Takes the lock; if that throws, no destructor runs, so nothing is unlocked.
 */
#include "base/core/YLocker.h"

#include "base/core/YException.h"

namespace ondrima {

YLocker::YLocker(YSynchronizer* lock, int timeout) : held(lock) {
    if (lock && lock->Lock(timeout) != LockResult::Acquired) throw YException(u"Could not acquire mutex.");
}

}  // namespace ondrima
