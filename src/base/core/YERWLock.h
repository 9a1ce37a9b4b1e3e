#pragma once

#include <utility>
#include <vector>

#include "base/core/YLock.h"
#include "base/platform/SystemThread.h"

namespace ondrima {

enum class Access { Shared, Exclusive };

/// Whether giving up a lock's last hold offers the processor to a thread that waits for it.
enum class Handover { YieldToWaiter, KeepRunning };

/// The reader/writer lock of a top-level window. Holds of both kinds nest, a writer may read, and a reader may become a
/// writer without letting go. New readers wait behind waiting writers. Waiting spins and yields. Any thread.
class YERWLock {
public:
    YERWLock();

    /// `timeout` is in milliseconds. After a failure the thread holds what it held before.
    [[nodiscard]] LockResult Acquire(Access access, int timeout = kNoTimeout);

    /// Gives up one hold of the calling thread.
    void Release(Access access, Handover handover = Handover::YieldToWaiter);

private:
    /// A thread that holds the lock or waits for it.
    struct User {
        platform::ThreadId thread;
        int reads = 0;
        int writes = 0;
        bool waitsToRead = false;
        bool waitsToWrite = false;

        int& Holds(Access access) { return access == Access::Shared ? reads : writes; }
        bool& Waits(Access access) { return access == Access::Shared ? waitsToRead : waitsToWrite; }
    };

    bool AcquireOrWait(Access access);
    void EndWait(Access access);
    bool CanAcquire(const User& user, Access access) const;
    User& CurrentUser();
    void ForgetIdleUsers();

    YLock lock;
    std::vector<User> users;
};

/// One hold of a YERWLock, for a scope. Made by AcquireGuiLock.
class [[nodiscard]] GuiLockGuard {
public:
    GuiLockGuard(YERWLock* lock, Access access, int timeout, Handover handover);
    GuiLockGuard(const GuiLockGuard&) = delete;
    GuiLockGuard& operator=(const GuiLockGuard&) = delete;
    ~GuiLockGuard() { Release(); }

    /// Lets go before the scope ends.
    void Release() {
        if (lock) std::exchange(lock, nullptr)->Release(access, handover);
    }

private:
    YERWLock* lock;
    Access access;
    Handover handover;
};

/// Takes `lock`, or throws "Could not acquire emulated synchronization object.". A null lock, that of a control which
/// is in no window yet, locks nothing.
inline GuiLockGuard AcquireGuiLock(YERWLock* lock, Access access, int timeout = kNoTimeout,
                                   Handover handover = Handover::YieldToWaiter) {
    return GuiLockGuard(lock, access, timeout, handover);
}

}  // namespace ondrima
