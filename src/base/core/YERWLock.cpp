#include "base/core/YERWLock.h"

#include <algorithm>

#include "base/core/YException.h"
#include "base/platform/MillisecondClock.h"

namespace ondrima {

YERWLock::YERWLock() {
    // Room for all the threads that touch a window, so that locking does not allocate.
    constexpr size_t kExpectedThreads = 8;
    users.reserve(kExpectedThreads);
}

LockResult YERWLock::Acquire(Access access, int timeout) {
    if (AcquireOrWait(access)) return LockResult::Acquired;
    const uint32_t start = platform::MillisecondClock();
    do {
        platform::YieldThread();
        const int64_t waited = platform::MillisecondClock() - start;
        if (timeout != kNoTimeout && waited >= timeout) {
            EndWait(access);
            return LockResult::Failed;
        }
    } while (!AcquireOrWait(access));
    return LockResult::Acquired;
}

void YERWLock::Release(Access access, Handover handover) {
    YLocker locker(lock);
    --CurrentUser().Holds(access);
    ForgetIdleUsers();
    // Nearly every control operation ends here, so the time slice is given away only to somebody who wants the lock.
    const auto holdsNothing = [](const User& user) { return user.reads == 0 && user.writes == 0; };
    const bool onlyWaitersLeft = !users.empty() && std::ranges::all_of(users, holdsNothing);
    locker.Release();
    if (onlyWaitersLeft && handover == Handover::YieldToWaiter) platform::YieldThread();
}

/// Takes a hold, or else leaves the calling thread marked as waiting.
bool YERWLock::AcquireOrWait(Access access) {
    const YLocker locker(lock);
    User& user = CurrentUser();
    const bool granted = CanAcquire(user, access);
    user.Waits(access) = !granted;
    if (granted) ++user.Holds(access);
    return granted;
}

void YERWLock::EndWait(Access access) {
    const YLocker locker(lock);
    CurrentUser().Waits(access) = false;
    ForgetIdleUsers();
}

bool YERWLock::CanAcquire(const User& user, Access access) const {
    if (user.writes > 0 || (access == Access::Shared && user.reads > 0)) return true;
    return std::ranges::none_of(users, [&](const User& other) {
        if (&other == &user) return false;
        if (other.writes > 0) return true;
        if (access == Access::Shared) return other.waitsToWrite;
        // A reader that waits to write is not reading now; counting it would deadlock two such threads.
        return other.reads > 0 && !other.waitsToWrite;
    });
}

YERWLock::User& YERWLock::CurrentUser() {
    const platform::ThreadId thread = platform::CurrentThreadId();
    const auto found = std::ranges::find(users, thread, &User::thread);
    return found != users.end() ? *found : users.emplace_back(User{thread});
}

void YERWLock::ForgetIdleUsers() {
    std::erase_if(users, [](const User& user) {
        return user.reads == 0 && user.writes == 0 && !user.waitsToRead && !user.waitsToWrite;
    });
}

GuiLockGuard::GuiLockGuard(YERWLock* lock, Access access, int timeout, Handover handover)
    : lock(lock), access(access), handover(handover) {
    if (lock && lock->Acquire(access, timeout) != LockResult::Acquired)
        throw YException(u"Could not acquire emulated synchronization object.");
}

}  // namespace ondrima
