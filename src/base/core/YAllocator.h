#pragma once

#include <cstddef>
#include <limits>
#include <new>

namespace ondrima {

/// Throws the YException "Out of memory.", needing no memory for its text.
[[noreturn]] void ThrowOutOfMemory();

/// The allocator of texts, lists and queues. It reports failure as a YException, and refuses more items than an int
/// counts, so that every length and index fits one.
template <class T>
struct YAllocator {
    using value_type = T;

    YAllocator() = default;
    template <class Other>
    constexpr YAllocator(const YAllocator<Other>&) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        if (count > std::size_t{std::numeric_limits<int>::max()}) ThrowOutOfMemory();
        void* block = ::operator new(count * sizeof(T), std::nothrow);
        if (!block) ThrowOutOfMemory();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t) { ::operator delete(block); }

    bool operator==(const YAllocator&) const = default;
};

}  // namespace ondrima
