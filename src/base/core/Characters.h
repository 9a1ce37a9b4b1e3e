#pragma once

#include <cstdint>
#include <optional>

namespace ondrima {

// The classes and cases of single UTF-16 units. Only A to Z count as letters, whatever the locale.

/// The space and every control character below it.
constexpr bool IsWhiteSpace(char16_t unit) {
    return unit <= u' ';
}
constexpr bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}
constexpr char16_t ToLowerAscii(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
}
constexpr char16_t ToUpperAscii(char16_t unit) {
    return unit >= u'a' && unit <= u'z' ? unit - (u'a' - u'A') : unit;
}
constexpr bool IsLetter(char16_t unit) {
    return ToLowerAscii(unit) != ToUpperAscii(unit);
}

/// The value of a digit in a radix of up to 16, in either case.
constexpr std::optional<int> DigitValue(char16_t unit, int radix) {
    const char16_t lower = ToLowerAscii(unit);
    const int value = IsDigit(unit) ? unit - u'0' : lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : radix;
    return value < radix ? std::optional(value) : std::nullopt;
}

/// Widens with the sign: 0xE9 becomes 0xFFE9, not U+00E9. The order of stored attributes depends on it.
constexpr char16_t Widen(char byte) {
    return static_cast<char16_t>(static_cast<signed char>(byte));
}

/// What a unit gives to the hash of a name: the low byte of its lower case, widened with its sign.
constexpr std::uint32_t HashByte(char16_t unit) {
    return static_cast<std::int8_t>(ToLowerAscii(unit));
}

/// The character without its accents (U+00E9 gives 'e'), or the unit itself if it has none.
char16_t BaseCharacter(char16_t unit);

}  // namespace ondrima
