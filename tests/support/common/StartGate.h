#pragma once

#include <condition_variable>
#include <mutex>

namespace ondrima {

/// Lets a number of threads start together: each that arrives waits until the last has. On a mutex and a condition
/// variable, since under Wine the toolchain's latch, barrier and semaphores lose wakeups.
class StartGate {
public:
    explicit StartGate(int threads) : waiting(threads) {}

    void ArriveAndWait() {
        std::unique_lock lock(mutex);
        if (--waiting == 0) return opened.notify_all();
        opened.wait(lock, [&] { return waiting == 0; });
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    int waiting;
};

}  // namespace ondrima
