#pragma once

#include <memory>
#include <utility>

namespace ondrima {

/// A pointer that owns its object if it was made from a std::unique_ptr, and borrows it if made from a plain pointer.
template <class T>
class YAutoPointer {
public:
    YAutoPointer() = default;
    YAutoPointer(T* borrowed) : borrowed(borrowed) {}
    template <class Derived>
    YAutoPointer(std::unique_ptr<Derived> owned) : owned(std::move(owned)) {}

    T* get() const { return owned ? owned.get() : borrowed; }
    T& operator*() const { return *get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool Owns() const { return owned != nullptr; }

    /// Deletes an owned object. A borrowed one stays in place.
    void Reset() { owned.reset(); }

private:
    std::unique_ptr<T> owned;
    T* borrowed = nullptr;
};

}  // namespace ondrima
