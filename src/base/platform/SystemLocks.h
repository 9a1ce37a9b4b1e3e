#pragma once

// The system's own synchronisation objects. MinGW's standard ones allocate on first use and wait by the wall clock,
// which suits neither an audio thread nor a library that is unloaded. Time-outs are in milliseconds; a negative one
// waits without limit.

#include <cstddef>
#include <memory>

namespace ondrima::platform {

/// A re-entrant lock that never allocates and enters the kernel only to wait.
class CriticalSection {
public:
    CriticalSection();
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
    ~CriticalSection();

    void Enter();
    bool TryEnter();
    void Leave();

private:
    alignas(8) std::byte storage[48];
};

/// A re-entrant lock with a time-out. One that a thread held when it ended can be taken.
class SystemMutex {
public:
    SystemMutex();
    ~SystemMutex();

    bool Acquire(int timeout);
    void Release();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// A counting semaphore that starts at 0.
class SystemSemaphore {
public:
    SystemSemaphore();
    ~SystemSemaphore();

    bool Acquire(int timeout);
    void Release();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace ondrima::platform
