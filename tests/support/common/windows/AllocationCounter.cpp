#include "support/common/AllocationCounter.h"

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "support/common/windows/AllocationLimit.h"

// Last, because of its macros.
#include <windows.h>

// The library's other forms of new and delete call these.
//
// The counts are in thread-local slots of the system's own. The runtime's thread_local would make a record of
// winpthreads for every thread that allocates, under a lock of its own whose event it makes the first time that two
// threads meet there and keeps for good: a handle that the process gains at some random moment.

namespace {

/// The slot's value as a number, 0 until the thread sets it.
class Slot {
public:
    std::uintptr_t Get() const {
        const DWORD error = GetLastError();  // which TlsGetValue clears, and a caller of new may be about to read
        const auto value = reinterpret_cast<std::uintptr_t>(TlsGetValue(Index()));
        SetLastError(error);
        return value;
    }
    void Set(std::uintptr_t value) { TlsSetValue(Index(), reinterpret_cast<void*>(value)); }

private:
    // New may be called before any static is made, so the index is taken on first use.
    DWORD Index() const {
        const auto allocate = [](INIT_ONCE*, void* index, void**) -> BOOL {
            *static_cast<DWORD*>(index) = TlsAlloc();
            return *static_cast<DWORD*>(index) != TLS_OUT_OF_INDEXES;
        };
        if (!InitOnceExecuteOnce(&made, allocate, &index, nullptr)) std::abort();
        return index;
    }

    mutable INIT_ONCE made = INIT_ONCE_STATIC_INIT;
    mutable DWORD index = TLS_OUT_OF_INDEXES;
};

constinit Slot count;
constinit Slot limit;  ///< The limit plus one, so that 0 stands for none.

void* Counted(void* block) {
    if (!block) throw std::bad_alloc();
    count.Set(count.Get() + 1);
    return block;
}

bool OverLimit(std::size_t size) {
    return size > limit.Get() - 1;
}

}  // namespace

void* operator new(std::size_t size) {
    return Counted(OverLimit(size) ? nullptr : std::malloc(size ? size : 1));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(OverLimit(size) ? nullptr : _aligned_malloc(size ? size : 1, static_cast<std::size_t>(alignment)));
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, std::align_val_t) noexcept {
    _aligned_free(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    _aligned_free(block);
}

long long ondrima::ThreadAllocationCount() {
    return static_cast<long long>(count.Get());
}

ondrima::AllocationLimit::AllocationLimit(std::size_t bytes) {
    limit.Set(bytes + 1);
}

ondrima::AllocationLimit::~AllocationLimit() {
    limit.Set(0);
}
