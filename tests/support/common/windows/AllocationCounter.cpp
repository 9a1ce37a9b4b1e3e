#include "support/common/AllocationCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

// The library's other forms of new and delete call these.

namespace {

thread_local long long count = 0;

void* Counted(void* block) {
    if (!block) throw std::bad_alloc();
    ++count;
    return block;
}

}  // namespace

void* operator new(std::size_t size) {
    return Counted(std::malloc(size ? size : 1));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(_aligned_malloc(size ? size : 1, static_cast<std::size_t>(alignment)));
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
    return count;
}
