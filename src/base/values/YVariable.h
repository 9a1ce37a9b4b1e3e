#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace ondrima {

/// What a YVariable<T> can be linked to: a T, an enumeration seen as its number, or a bool seen as the first two values
/// of an enumeration.
template <class Stored, class T>
concept LinkableAs = std::same_as<Stored, T> ||(std::is_enum_v<Stored>&& std::same_as<T, int>) ||
                     (std::same_as<Stored, bool> && std::is_enum_v<T>);

/// Where a value or a control keeps what it edits: in itself, or linked to a variable of someone else's, which must
/// outlive it. A copy of a link is the same link, so assigning one YVariable to another rebinds it.
///
///     YValuePercents own(0.5, 0, 1);
///     YValuePercents linked(&settings.alpha, 0, 1);  // a double, or a std::atomic<double>
///     YValuePercents guarded({[&] { return filter.Depth(); }, [&](double depth) { filter.SetDepth(depth); }}, 0, 1);
///
/// The YVariable itself belongs to one thread; what it is linked to may be shared with others.
template <class T>
class YVariable {
public:
    /// Holds a T{} of its own, which counts as not assigned.
    YVariable() = default;
    YVariable(T initial) : own(std::move(initial)), assigned(true) {}

    YVariable(std::function<T()> getter, std::function<void(T)> setter)
        : read(std::move(getter)), write(std::move(setter)), assigned(true) {}

    /// Null gives the same as no argument.
    template <LinkableAs<T> Stored>
    YVariable(Stored* outside) {
        if (outside) Link<Stored>(*outside);
    }
    template <LinkableAs<T> Stored>
    YVariable(std::atomic<Stored>* outside) {
        if (outside) Link<Stored>(*outside);
    }
    /// Any other pointer would pass for an initial bool.
    YVariable(const void*) requires std::same_as<T, bool>
    = delete;

    T Get() const { return read ? read() : own; }

    /// Marks the variable as assigned, and stores the value if it differs; true if it did.
    bool Set(const T& value) {
        assigned = true;
        return Overwrite(value);
    }

    /// As Set, but leaves the mark as it is.
    bool Overwrite(const T& value) {
        if (Get() == value) return false;
        if (write)
            write(value);
        else
            own = value;
        return true;
    }

    /// How a control takes what its owner hands it. A link replaces this one's link. A value is stored, through the
    /// link if there is one. An argument that is neither ends the link, and brings the own value back. True if the link
    /// or the value changed.
    bool Bind(const YVariable& given) {
        if (given.assigned && !given.IsLinked()) return Set(given.own);
        assigned = assigned || given.assigned;
        const bool same = given.IsLinked() ? given.address && given.address == address : !IsLinked();
        read = given.read;
        write = given.write;
        address = given.address;
        return !same;
    }

    bool IsLinked() const { return static_cast<bool>(read); }
    bool IsAssigned() const { return assigned; }

private:
    template <class Stored, class Cell>
    void Link(Cell& cell) {
        read = [&cell] { return static_cast<T>(static_cast<Stored>(cell)); };
        write = [&cell](T value) { cell = static_cast<Stored>(std::move(value)); };
        address = &cell;
        assigned = true;
    }

    T own{};
    std::function<T()> read;
    std::function<void(T)> write;
    const void* address = nullptr;  ///< Of what it is linked to; a getter and a setter have none.
    bool assigned = false;
};

}  // namespace ondrima
