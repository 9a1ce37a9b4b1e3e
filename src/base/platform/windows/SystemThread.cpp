#include "base/platform/SystemThread.h"

#include <algorithm>

#include "base/platform/windows/KernelObject.h"

namespace ondrima::platform {
namespace {

class WindowsThread final : public SystemThread {
public:
    explicit WindowsThread(std::function<int()> body)
        : body(std::move(body)), thread(CreateThread(nullptr, 0, Run, this, CREATE_SUSPENDED, nullptr)) {}

    bool Exists() const { return thread.handle != nullptr; }

    ThreadId Id() const override { return GetThreadId(thread.handle); }
    void Resume() override { ResumeThread(thread.handle); }
    bool SetPriority(int priority) override { return SetThreadPriority(thread.handle, priority); }
    bool Wait(int timeout) override { return thread.Wait(timeout); }

    void Kill() override {
        constexpr DWORD kKilledExitCode = 0xFFFFFFFF;
        constexpr int kLongestDeath = 1000;
        // TerminateThread only starts the thread's end, and its code is about to be unmapped.
        if (TerminateThread(thread.handle, kKilledExitCode)) thread.Wait(kLongestDeath);
    }

private:
    static DWORD WINAPI Run(void* self) {
        // The body may destroy this object.
        const auto body = std::move(static_cast<WindowsThread*>(self)->body);
        return static_cast<DWORD>(body());
    }

    std::function<int()> body;
    KernelObject thread;
};

}  // namespace

ThreadId CurrentThreadId() {
    return GetCurrentThreadId();
}

void YieldThread() {
    SwitchToThread();
}

void SleepThread(int milliseconds) {
    Sleep(static_cast<DWORD>(std::max(milliseconds, 0)));
}

std::unique_ptr<SystemThread> SystemThread::Create(std::function<int()> body) {
    auto thread = std::make_unique<WindowsThread>(std::move(body));
    return thread->Exists() ? std::move(thread) : nullptr;
}

}  // namespace ondrima::platform
