#pragma once

#include <memory>

namespace ondrima {

class YERWLock;
enum class Access;

/// One hold of a window's GUI lock, for a scope; see YControl::LockShared. It keeps the lock alive, so that a handler
/// may destroy the window meanwhile.
class [[nodiscard]] ControlLock {
public:
    /// A null lock locks nothing.
    ControlLock(std::shared_ptr<YERWLock> lock, Access access);
    ControlLock(const ControlLock&) = delete;
    ControlLock& operator=(const ControlLock&) = delete;
    ~ControlLock();

private:
    std::shared_ptr<YERWLock> lock;
    Access access;
};

}  // namespace ondrima
