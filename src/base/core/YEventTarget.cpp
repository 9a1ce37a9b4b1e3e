#include "base/core/YEventTarget.h"

#include "base/core/GlobalLock.h"
#include "base/core/YEventBase.h"

namespace ondrima {

YEventTarget::~YEventTarget() {
    DisconnectAll();
}

void YEventTarget::DisconnectAll() {
    YEventBase::Handlers removed;  // Declared first, so that what the handlers captured dies outside the lock.
    const auto locker = GlobalLockAcquire();
    while (!connections.empty()) connections.back()->TakeHandlersOf(this, removed);
}

}  // namespace ondrima
