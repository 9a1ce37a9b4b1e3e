#pragma once

#include <memory>
#include <utility>

#include "base/core/YERWLock.h"

namespace ondrima {

/// One hold of a window's GUI lock, for a scope; see YControl::LockShared. It keeps the lock alive, so that a handler
/// may destroy the window meanwhile.
class [[nodiscard]] ControlLock {
public:
    /// A null lock locks nothing.
    ControlLock(std::shared_ptr<YERWLock> windowLock, Access access)
        : lock(std::move(windowLock)), guard(AcquireGuiLock(lock.get(), access)) {}

private:
    std::shared_ptr<YERWLock> lock;
    GuiLockGuard guard;
};

}  // namespace ondrima
