#include "support/common/AllocationCounter.h"

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "support/common/windows/AllocationLimit.h"

// The library's other forms of new and delete call these.

namespace {

thread_local long long count = 0;
thread_local std::size_t limit = SIZE_MAX;

void* Counted(void* block) {
    if (!block) throw std::bad_alloc();
    ++count;
    return block;
}

}  // namespace

void* operator new(std::size_t size) {
    return Counted(size > limit ? nullptr : std::malloc(size ? size : 1));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(size > limit ? nullptr : _aligned_malloc(size ? size : 1, static_cast<std::size_t>(alignment)));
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

ondrima::AllocationLimit::AllocationLimit(std::size_t bytes) {
    limit = bytes;
}

ondrima::AllocationLimit::~AllocationLimit() {
    limit = SIZE_MAX;
}
