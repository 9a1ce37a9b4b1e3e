#include "base/platform/SystemLocks.h"

#include <new>

#include "base/platform/windows/KernelObject.h"

namespace ondrima::platform {
namespace {

CRITICAL_SECTION* Section(std::byte* storage) {
    return std::launder(reinterpret_cast<CRITICAL_SECTION*>(storage));
}

}  // namespace

CriticalSection::CriticalSection() {
    static_assert(sizeof(CRITICAL_SECTION) <= sizeof storage);
    InitializeCriticalSection(new (storage) CRITICAL_SECTION);
}

CriticalSection::~CriticalSection() {
    DeleteCriticalSection(Section(storage));
}

void CriticalSection::Enter() {
    EnterCriticalSection(Section(storage));
}

bool CriticalSection::TryEnter() {
    return TryEnterCriticalSection(Section(storage));
}

void CriticalSection::Leave() {
    LeaveCriticalSection(Section(storage));
}

struct SystemMutex::State : KernelObject {
    State() : KernelObject(CreateMutexW(nullptr, FALSE, nullptr)) {}
};

SystemMutex::SystemMutex() : state(std::make_unique<State>()) {}
SystemMutex::~SystemMutex() = default;

bool SystemMutex::Acquire(int timeout) {
    return !state->handle || state->Wait(timeout);
}

void SystemMutex::Release() {
    if (state->handle) ReleaseMutex(state->handle);
}

struct SystemSemaphore::State : KernelObject {
    State() : KernelObject(CreateSemaphoreW(nullptr, 0, MAXLONG, nullptr)) {}
};

SystemSemaphore::SystemSemaphore() : state(std::make_unique<State>()) {}
SystemSemaphore::~SystemSemaphore() = default;

bool SystemSemaphore::Acquire(int timeout) {
    return state->Wait(timeout);
}

void SystemSemaphore::Release() {
    ReleaseSemaphore(state->handle, 1, nullptr);
}

}  // namespace ondrima::platform
