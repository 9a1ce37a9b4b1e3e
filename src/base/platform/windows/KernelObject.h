#pragma once

#include <windows.h>

namespace ondrima::platform {

/// Owns the handle of a mutex, semaphore or thread; null if the system could not make it.
struct KernelObject {
    explicit KernelObject(HANDLE handle) : handle(handle) {}
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;
    ~KernelObject() {
        if (handle) CloseHandle(handle);
    }

    /// Whether the object was signalled within `timeout` milliseconds (negative: no limit).
    bool Wait(int timeout) const {
        const DWORD result = WaitForSingleObject(handle, timeout < 0 ? INFINITE : static_cast<DWORD>(timeout));
        return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    }

    const HANDLE handle;
};

}  // namespace ondrima::platform
