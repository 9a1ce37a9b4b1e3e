#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "base/core/EnumNameTable.h"

namespace ondrima {

/// An enumeration that documents spell out by name. Its values count from 0, and beside it stands
///
///     const EnumNameTable& NamesOf(YCaptionType);  // returns a function's static table
///
/// which is all that the functions below and YValueEnum need. Any thread.
template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    { NamesOf(value) } -> std::same_as<const EnumNameTable&>;
};

/// What a text that names nothing stands for. Overloaded beside an enumeration where that is not the first value.
template <NamedEnum Enum>
constexpr Enum FallbackOf(Enum) {
    return Enum{};
}

/// Empty for a value outside the enumeration.
template <NamedEnum Enum>
std::u16string_view GetEnumName(Enum value) {
    return NamesOf(value).Name(value);
}

/// The value of that name, in any case, or else the enumeration's fallback.
template <NamedEnum Enum>
Enum ParseEnum(std::u16string_view text) {
    return NamesOf(Enum{}).Parse(text, FallbackOf(Enum{}));
}

[[noreturn]] void ThrowInvalidIdentifier(std::u16string_view enumName, std::u16string_view text);

/// Only the empty text gives the fallback; any other unknown one throws a YException that quotes `enumName`.
template <NamedEnum Enum>
Enum ParseEnumStrictly(std::u16string_view text, std::u16string_view enumName) {
    if (text.empty()) return FallbackOf(Enum{});
    if (const std::optional<int> value = NamesOf(Enum{}).Find(text)) return static_cast<Enum>(*value);
    ThrowInvalidIdentifier(enumName, text);
}

}  // namespace ondrima
