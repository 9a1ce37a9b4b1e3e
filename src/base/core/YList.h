#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "base/core/YAllocator.h"

namespace ondrima {

/// Throws the YException "Index out of range.".
[[noreturn]] void ThrowIndexOutOfRange();

/// A growable array with int indexes, which converts to a std::span. A YList<std::unique_ptr<T>> owns its objects and
/// a YList<T*> borrows them. A removed item is destroyed once the list is whole again, so its destructor may look at
/// the list. Not synchronised.
template <class T>
class YList {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    YList() = default;
    YList(std::initializer_list<T> items) : items(items) {}

    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }

    /// These do not check; At throws "Index out of range.".
    T& operator[](int index) { return items[index]; }
    const T& operator[](int index) const { return items[index]; }
    T& First() { return items.front(); }
    const T& First() const { return items.front(); }
    T& Last() { return items.back(); }
    const T& Last() const { return items.back(); }
    T& At(int index) { return items[Checked(index)]; }
    const T& At(int index) const { return items[Checked(index)]; }

    T* begin() { return items.data(); }
    T* end() { return items.data() + items.size(); }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + items.size(); }

    /// The first equal item, or -1. A list of owned objects is searched with a plain pointer.
    template <class Wanted>
    int IndexOf(const Wanted& wanted) const {
        return IndexWhere([&](const T& item) { return Matches(item, wanted); });
    }
    template <class Predicate>
    int IndexWhere(Predicate predicate) const {
        const T* found = std::find_if(begin(), end(), predicate);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    template <class Wanted>
    bool Contains(const Wanted& wanted) const {
        return IndexOf(wanted) >= 0;
    }

    T& Append(T item) { return items.emplace_back(std::move(item)); }
    /// `other` may be this list.
    void AppendCopies(const YList& other) {
        for (int index = 0, count = other.Count(); index < count; ++index) Append(other[index]);
    }
    /// Clamps the index, and returns the one used.
    int Insert(int index, T item) {
        index = std::clamp(index, 0, Count());
        items.insert(items.begin() + index, std::move(item));
        return index;
    }
    /// Moves the last item to the (clamped) index.
    void MoveLast(int index) {
        if (!IsEmpty()) std::rotate(begin() + std::clamp(index, 0, Count() - 1), end() - 1, end());
    }
    void Reserve(int count) { items.reserve(std::max(count, 0)); }
    void Resize(int count) { items.resize(std::max(count, 0)); }

    /// Removes an item and hands it over. Like RemoveAt, throws "Index out of range." and then changes nothing.
    [[nodiscard]] T TakeAt(int index) {
        T item = std::move(At(index));
        items.erase(items.begin() + index);
        return item;
    }
    void RemoveAt(int index) { static_cast<void>(TakeAt(index)); }
    /// Removes the first equal item; false if there is none.
    template <class Wanted>
    bool Remove(const Wanted& wanted) {
        const int index = IndexOf(wanted);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    /// Destroys the items and frees the array.
    void Clear() { Items().swap(items); }

    bool operator==(const YList& other) const { return items == other.items; }

private:
    using Items = std::vector<T, YAllocator<T>>;

    template <class Wanted>
    static bool Matches(const T& item, const Wanted& wanted) {
        if constexpr (requires { item.get() == wanted; })
            return item.get() == wanted;
        else
            return item == wanted;
    }

    int Checked(int index) const {
        if (!IsValidIndex(index)) ThrowIndexOutOfRange();
        return index;
    }

    Items items;
};

}  // namespace ondrima
