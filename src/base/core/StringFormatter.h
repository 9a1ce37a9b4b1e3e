#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/core/FormatReader.h"
#include "base/core/YString.h"

namespace ondrima {

/// Fills the numbered placeholders of a format with arguments, which are given in the order of their numbers. Most
/// callers want Format, below.
///
/// A placeholder is '{', a number from 0 to 31, options and '}':
///
///     x      integers in hexadecimal         "{0x}"       255   -> "FF"
///     +      a sign before positive numbers  "{0+}"       3     -> "+3"
///     0N     integers filled with zeros      "{0:04}"     -42   -> "-0042"
///      N     integers filled with spaces     "{0 4}"      42    -> "  42"
///     .N     decimals (4 if not given)       "{0;.1} dB"  -3.25 -> "-3.3 dB"
///
/// Other characters only separate. "{{" gives '{', and '}' gives the character after it. Of two placeholders with one
/// number the last is filled. Placeholders and arguments that lack their counterpart give nothing.
class StringFormatter {
public:
    /// Throws a YException if the format ends inside a placeholder.
    explicit StringFormatter(const YString& format);

    StringFormatter& ArgString(std::u16string_view text);
    StringFormatter& ArgInt64(std::int64_t value);
    StringFormatter& ArgUInt64(std::uint64_t value);
    StringFormatter& ArgDouble(double value);

    /// Chooses among the above by type. A char16_t is a character.
    template <class T>
    StringFormatter& Arg(const T& value) {
        if constexpr (std::same_as<T, char16_t>)
            return ArgString({&value, 1});
        else if constexpr (std::floating_point<T>)
            return ArgDouble(value);
        else if constexpr (std::signed_integral<T>)
            return ArgInt64(value);
        else if constexpr (std::unsigned_integral<T>)
            return ArgUInt64(value);
        else
            return ArgString(YString(value));
    }

    YString GetResult() const;

private:
    struct Placeholder {
        int argument;
        int position;  ///< In the literal text.
        YString text;
    };

    void ReadPlaceholder(FormatReader& reader);
    FormatOptions NextOptions() const;
    StringFormatter& ArgNumber(const YString& digits, bool positive);

    std::span<Placeholder> Placeholders() { return {placeholders.data(), std::size_t(placeholderCount)}; }
    std::span<const Placeholder> Placeholders() const { return {placeholders.data(), std::size_t(placeholderCount)}; }

    YString literal;
    /// In the order in which they are written, one for each argument at most. Kept in place: a result that fits a
    /// text's own room, as do the arguments' texts, is made without a heap call.
    std::array<Placeholder, kMaxFormatArguments> placeholders;
    int placeholderCount = 0;
    std::array<FormatOptions, kMaxFormatArguments> options;
    int nextArgument = 0;
};

/// Format(u"{0;.1} dB", gain). An argument's type decides its text, so 2 gives "2" and 2.0 gives "2.0000".
template <class... Arguments>
YString Format(const YString& format, const Arguments&... arguments) {
    StringFormatter formatter(format);
    (formatter.Arg(arguments), ...);
    return formatter.GetResult();
}

}  // namespace ondrima
