#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "base/core/YObject.h"

namespace ondrima {

/// A user value that travels with something else: nothing, a number, a borrowed pointer, or an object that dies with
/// it. Other modules of the framework read it, so its layout is fixed.
class YCallbackArgument {
public:
    enum class Kind : int32_t { Empty = 0, Plain = 1, Owned = 2 };

    YCallbackArgument() = default;
    YCallbackArgument(YCallbackArgument&& other) noexcept
        : kind(std::exchange(other.kind, Kind::Empty)), payload(std::exchange(other.payload, 0)) {}
    YCallbackArgument& operator=(YCallbackArgument&& other) noexcept {
        YCallbackArgument taken(std::move(other));
        std::swap(kind, taken.kind);
        std::swap(payload, taken.payload);
        return *this;
    }
    ~YCallbackArgument() {
        if (kind == Kind::Owned) delete AsPointer<YObject>();
    }

    static YCallbackArgument Integer(int64_t value) { return {Kind::Plain, value}; }
    static YCallbackArgument Borrowed(const void* pointer) { return {Kind::Plain, reinterpret_cast<int64_t>(pointer)}; }
    static YCallbackArgument Owned(std::unique_ptr<YObject> object) {
        return {Kind::Owned, reinterpret_cast<int64_t>(object.release())};
    }

    Kind GetKind() const { return kind; }
    bool IsEmpty() const { return kind == Kind::Empty; }

    /// 0 when empty.
    int64_t AsInteger() const { return payload; }

    /// The borrowed pointer, as the type that it was given as; null when empty.
    template <class T>
    T* AsPointer() const {
        return reinterpret_cast<T*>(payload);
    }

    /// The owned object; null if there is none, or if it is no `T`.
    template <class T = YObject>
    T* AsObject() const {
        return kind == Kind::Owned ? dynamic_cast<T*>(AsPointer<YObject>()) : nullptr;
    }

    void Clear() { *this = {}; }

private:
    YCallbackArgument(Kind kind, int64_t payload) : kind(kind), payload(payload) {}

    Kind kind = Kind::Empty;
    int64_t payload = 0;
};

/// The argument block of a function callback or a module service. Unused cells hold a plain null; what the callee puts
/// into a cell as owned is deleted with the block, last cell first.
struct YCallbackArguments {
    using Cell = YCallbackArgument;

    explicit YCallbackArguments(Cell first = Null(), Cell second = Null(), Cell third = Null(), Cell fourth = Null())
        : cells{std::move(first), std::move(second), std::move(third), std::move(fourth)} {}

    Cell& operator[](size_t index) { return cells[index]; }
    const Cell& operator[](size_t index) const { return cells[index]; }

    void Clear() {
        for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) cell->Clear();
    }

    static Cell Null() { return Cell::Integer(0); }

    std::array<Cell, 4> cells;
};

static_assert(sizeof(YCallbackArguments) == 64);

}  // namespace ondrima
