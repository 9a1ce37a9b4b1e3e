#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace ondrima {

/// Starts every array on a cache line, so that no vector load straddles two.
template <class T>
struct CacheLineAllocator {
    using value_type = T;
    static constexpr std::align_val_t kAlignment{64};

    CacheLineAllocator() = default;
    template <class Other>
    CacheLineAllocator(const CacheLineAllocator<Other>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(::operator new(count * sizeof(T), kAlignment)); }
    void deallocate(T* values, std::size_t) { ::operator delete(values, kAlignment); }
    bool operator==(const CacheLineAllocator&) const = default;
};

/// Samples or spectrum values. The kernels and the FFT take any floats, but are fastest on these.
using FloatBuffer = std::vector<float, CacheLineAllocator<float>>;

}  // namespace ondrima
