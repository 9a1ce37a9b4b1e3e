#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ondrima {

/// The identifiers of an enumeration in the order of its values, with a hashed way back from text to value. It never
/// changes, so as a function's `static const` it is built once, on first use, and serves every thread:
///
///     static const EnumNameTable names{u"Sliders", u"Knobs", u"Buttons"};
///     return names.Parse(text, EditorMode::Sliders);
class EnumNameTable {
public:
    /// The characters of the identifiers must outlive the table.
    explicit EnumNameTable(std::span<const std::u16string_view> identifiers);
    EnumNameTable(std::initializer_list<std::u16string_view> identifiers)
        : EnumNameTable(std::span(identifiers.begin(), identifiers.size())) {}

    int Count() const { return static_cast<int>(names.size()); }

    /// The identifier of a value (an enumerator or an int); empty if it is out of range.
    template <class Enum>
    std::u16string_view Name(Enum value) const {
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::u16string_view();
    }

    /// The value whose identifier is the text, in any case. The empty text is never found.
    std::optional<int> Find(std::u16string_view text) const;

    template <class Enum>
    Enum Parse(std::u16string_view text, Enum fallback) const {
        const std::optional<int> value = Find(text);
        return value ? static_cast<Enum>(*value) : fallback;
    }

private:
    std::vector<std::u16string_view> names;
    std::size_t prefixLength;              ///< How many leading units the hash reads.
    std::vector<std::vector<int>> chains;  ///< For each slot, the values whose identifiers hash to it.
};

}  // namespace ondrima
