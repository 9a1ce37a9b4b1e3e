#pragma once

#include <atomic>

namespace ondrima {

/// An atomic for a field of a record that is copied now and then. A copy takes the value of the moment.
template <class T>
struct CopyableAtomic : std::atomic<T> {
    CopyableAtomic(T value = {}) : std::atomic<T>(value) {}
    CopyableAtomic(const CopyableAtomic& other) : std::atomic<T>(other.load()) {}

    CopyableAtomic& operator=(const CopyableAtomic& other) { return *this = other.load(); }
    CopyableAtomic& operator=(T value) {
        this->store(value);
        return *this;
    }
};

}  // namespace ondrima
