/*
 * Hands out the lock in force: the parent module's if one is set, otherwise the library's own.
 */
#include "base/core/GlobalLock.h"

#include <atomic>

#include "base/core/StaticOrder.h"
#include "base/core/YLock.h"

namespace ondrima {
namespace {

[[gnu::init_priority(kGlobalLockOrder)]] YLock ownLock;
constinit std::atomic<YSynchronizer*> parentLock = nullptr;

}  // namespace

YSynchronizer& GlobalLock() {
    // Read once, so that the test and the result use the same pointer.
    YSynchronizer* const shared = parentLock;
    return shared ? *shared : ownLock;
}

void SetGlobalLock(YSynchronizer* lock) {
    parentLock = lock;
}

}  // namespace ondrima
