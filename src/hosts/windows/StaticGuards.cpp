// The C++ runtime's guards of function-local statics, on the system's own lock and condition.
//
// The runtime's own guards wait on a condition of winpthreads, whose two semaphores are made on first use and never
// closed, so that every load of the library would leave them behind. These need no handle and nothing made at all.

#include <windows.h>

#include <atomic>
#include <cstdint>

namespace {

SRWLOCK guardLock = SRWLOCK_INIT;
CONDITION_VARIABLE guardDone = CONDITION_VARIABLE_INIT;

/// The compiler reads byte 0 without a call, as done; byte 1 says that a thread is initialising.
struct GuardBytes {
    explicit GuardBytes(std::int64_t* guard) : bytes(reinterpret_cast<std::uint8_t*>(guard)) {}

    std::atomic_ref<std::uint8_t> Done() const { return std::atomic_ref(bytes[0]); }
    std::uint8_t& Busy() const { return bytes[1]; }

    std::uint8_t* bytes;
};

void Finish(std::int64_t* guard, bool done) {
    const GuardBytes bytes(guard);
    AcquireSRWLockExclusive(&guardLock);
    bytes.Busy() = 0;
    if (done) bytes.Done().store(1, std::memory_order_release);
    ReleaseSRWLockExclusive(&guardLock);
    WakeAllConditionVariable(&guardDone);
}

}  // namespace

/// 1 if the caller is to initialise the static, 0 if another thread already has.
extern "C" int __cxa_guard_acquire(std::int64_t* guard) {
    const GuardBytes bytes(guard);
    if (bytes.Done().load(std::memory_order_acquire)) return 0;
    AcquireSRWLockExclusive(&guardLock);
    while (bytes.Busy()) SleepConditionVariableSRW(&guardDone, &guardLock, INFINITE, 0);
    const bool first = !bytes.Done().load(std::memory_order_relaxed);
    if (first) bytes.Busy() = 1;
    ReleaseSRWLockExclusive(&guardLock);
    return first;
}

extern "C" void __cxa_guard_release(std::int64_t* guard) {
    Finish(guard, true);
}

/// The initialisation threw: the next thread to come tries again.
extern "C" void __cxa_guard_abort(std::int64_t* guard) {
    Finish(guard, false);
}
