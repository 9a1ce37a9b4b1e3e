#pragma once

#include <array>
#include <cstddef>

namespace ondrima {

/// One element for each value of an enumeration that counts from 0. Any other value throws.
template <class Enum, class Element, int kCount>
class EnumArray {
public:
    Element& operator[](Enum key) { return elements.at(static_cast<std::size_t>(key)); }
    const Element& operator[](Enum key) const { return elements.at(static_cast<std::size_t>(key)); }

    static constexpr bool Has(Enum key) { return static_cast<std::size_t>(key) < kCount; }

    /// Calls `visit(key, element)` for each, in the order of the enumeration.
    template <class Visitor>
    void ForEach(Visitor visit) {
        for (int index = 0; index < kCount; ++index) visit(static_cast<Enum>(index), elements[index]);
    }

private:
    std::array<Element, kCount> elements{};
};

}  // namespace ondrima
