#include "base/platform/SystemLocks.h"

#include <pthread.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

namespace ondrima::platform {
namespace {

void InitializeRecursive(pthread_mutex_t* mutex, int robustness) {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutexattr_setrobust(&attributes, robustness);
    pthread_mutex_init(mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

pthread_mutex_t* Mutex(std::byte* storage) {
    return std::launder(reinterpret_cast<pthread_mutex_t*>(storage));
}

// By the wall clock, because ThreadSanitizer does not know pthread_mutex_clocklock.
int LockWithin(pthread_mutex_t* mutex, int timeout) {
    using namespace std::chrono;
    const nanoseconds end = system_clock::now().time_since_epoch() + milliseconds(timeout);
    const timespec deadline{duration_cast<seconds>(end).count(), (end % seconds(1)).count()};
    return pthread_mutex_timedlock(mutex, &deadline);
}

}  // namespace

CriticalSection::CriticalSection() {
    static_assert(sizeof(pthread_mutex_t) <= sizeof storage);
    InitializeRecursive(new (storage) pthread_mutex_t, PTHREAD_MUTEX_STALLED);
}

CriticalSection::~CriticalSection() {
    pthread_mutex_destroy(Mutex(storage));
}

void CriticalSection::Enter() {
    pthread_mutex_lock(Mutex(storage));
}

bool CriticalSection::TryEnter() {
    return pthread_mutex_trylock(Mutex(storage)) == 0;
}

void CriticalSection::Leave() {
    pthread_mutex_unlock(Mutex(storage));
}

struct SystemMutex::State {
    pthread_mutex_t mutex;
};

SystemMutex::SystemMutex() : state(std::make_unique<State>()) {
    InitializeRecursive(&state->mutex, PTHREAD_MUTEX_ROBUST);
}

SystemMutex::~SystemMutex() {
    pthread_mutex_destroy(&state->mutex);
}

bool SystemMutex::Acquire(int timeout) {
    const int error = timeout < 0 ? pthread_mutex_lock(&state->mutex) : LockWithin(&state->mutex, timeout);
    if (error == EOWNERDEAD) return pthread_mutex_consistent(&state->mutex) == 0;
    return error == 0;
}

void SystemMutex::Release() {
    pthread_mutex_unlock(&state->mutex);
}

struct SystemSemaphore::State {
    std::mutex mutex;
    std::condition_variable released;
    long count = 0;
};

SystemSemaphore::SystemSemaphore() : state(std::make_unique<State>()) {}
SystemSemaphore::~SystemSemaphore() = default;

bool SystemSemaphore::Acquire(int timeout) {
    std::unique_lock lock(state->mutex);
    const auto available = [this] { return state->count > 0; };
    if (timeout < 0)
        state->released.wait(lock, available);
    else if (!state->released.wait_for(lock, std::chrono::milliseconds(timeout), available))
        return false;
    --state->count;
    return true;
}

void SystemSemaphore::Release() {
    const std::lock_guard lock(state->mutex);
    ++state->count;
    state->released.notify_one();
}

}  // namespace ondrima::platform
