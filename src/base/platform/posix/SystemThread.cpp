#include "base/platform/SystemThread.h"

#include <pthread.h>

#include <chrono>
#include <system_error>
#include <thread>

#include "base/platform/SystemLocks.h"

namespace ondrima::platform {
namespace {

class PosixThread final : public SystemThread {
public:
    explicit PosixThread(std::function<int()> body)
        : thread([signals = signals, body = std::move(body)] {
              signals->resumed.Acquire(-1);
              body();
              signals->ended.Release();
          }),
          id(thread.native_handle()) {}

    ~PosixThread() override {
        if (thread.joinable()) thread.detach();
    }

    ThreadId Id() const override { return id; }
    void Resume() override { signals->resumed.Release(); }

    // Threads of the ordinary scheduling policy all have the same priority.
    bool SetPriority(int) override { return true; }

    bool Wait(int timeout) override {
        if (thread.joinable() && signals->ended.Acquire(timeout)) thread.join();
        return !thread.joinable();
    }

    // POSIX cannot kill a thread, and has no loader lock that keeps one from ending.
    void Kill() override {
        Resume();
        Wait(-1);
    }

private:
    struct Signals {
        SystemSemaphore resumed;
        SystemSemaphore ended;
    };

    // Shared with the thread, whose body may destroy this object.
    std::shared_ptr<Signals> signals = std::make_shared<Signals>();
    std::thread thread;
    ThreadId id;
};

}  // namespace

ThreadId CurrentThreadId() {
    return pthread_self();
}

void YieldThread() {
    std::this_thread::yield();
}

void SleepThread(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::unique_ptr<SystemThread> SystemThread::Create(std::function<int()> body) {
    try {
        return std::make_unique<PosixThread>(std::move(body));
    } catch (const std::system_error&) {
        return nullptr;
    }
}

}  // namespace ondrima::platform
