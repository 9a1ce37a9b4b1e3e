/*
 * Turns numbers into text and text into numbers. Formatting of integers and pointers ends in one
 * loop over an unsigned magnitude, while doubles have their sign split off and get their digits
 * from Decimal. Parsing takes white space and sign off the front itself and leaves the rest to
 * from_chars, which reports a number out of range without saying on which side, so the digits are
 * then examined for that.
 */
#include "base/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/core/Characters.h"
#include "base/core/Decimal.h"
#include "base/core/StringFormatter.h"
#include "base/core/YException.h"

namespace ondrima {
namespace {

constexpr int kMostFixedDecimals = 9;

/// Of a number beyond the range of a double, written without a sign: whether it is huge rather than tiny.
bool IsHuge(std::string_view number) {
    const std::size_t mark = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, mark);
    // Without a point, the end of the mantissa counts as its place.
    const auto point = static_cast<double>(std::min(mantissa.find('.'), mark));
    const auto firstDigit = static_cast<double>(mantissa.find_first_not_of("0."));

    // A double, because an exponent of many digits would overflow an integer.
    double exponent = 0;
    for (const char unit : number.substr(mark))
        if (IsDigit(unit)) exponent = exponent * 10 + (unit - '0');
    if (number.find('-') != std::string_view::npos) exponent = -exponent;
    // The distance from the first nonzero digit to the point, shifted by the exponent: 1e400 gives
    // 1 - 0 + 400, which is huge, and 0.001e-400 gives 1 - 4 - 400, which is tiny.
    return point - firstDigit + exponent > 0;
}

// Accepts "5" and ".5" but not a lone "." or an empty text.
bool StartsWithNumber(std::string_view text) {
    if (text.starts_with('.')) text.remove_prefix(1);
    return !text.empty() && IsDigit(text.front());
}

double ReadMagnitude(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc::result_out_of_range) return value;
    // Only the part that from_chars matched is passed on, since a digit or '-' in the text behind
    // it would distort the exponent.
    return IsHuge({text.data(), end}) ? std::numeric_limits<double>::infinity() : 0;
}

}  // namespace

YString YString::FromUnsigned(std::uint64_t value, int radix, int width, char16_t fill) {
    radix = std::clamp(radix, 2, 16);
    YString text;
    do {
        text += u"0123456789ABCDEF"[value % radix];
        value /= radix;
    } while (value != 0);
    // The digits are still in reverse here, so filling at the end puts the fill in front once they
    // are turned round.
    if (text.Length() < width) text.units.resize(width, fill);
    std::ranges::reverse(text.units);
    return text;
}

// The width covers the digits alone: -42 with width 4 and zeros gives "-0042". Negating the
// unsigned bits also works for the smallest value, whose magnitude no int64 can hold.
YString YString::FromInteger(std::int64_t value, int radix, int width, char16_t fill) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? u'-' + FromUnsigned(-bits, radix, width, fill) : FromUnsigned(bits, radix, width, fill);
}

YString YString::FromDouble(double value, int decimals) {
    if (std::isnan(value)) return u"nan";
    // Unlike a comparison with 0, signbit also sees the minus of -0.0.
    const YString sign = std::signbit(value) ? u"-" : u"";
    if (std::isinf(value)) return sign + u"inf";

    const Decimal number(value);
    decimals = std::clamp(decimals, 0, 99);
    return sign + FromNarrow(decimals <= kMostFixedDecimals ? number.Fixed(decimals) : number.General(decimals));
}

std::int64_t YString::ToInteger(int radix, int* used) const {
    const bool negative = StartsWith(u"-");
    int index = negative ? 1 : 0;
    std::uint64_t magnitude = 0;
    // Unsigned, so that too many digits wrap modulo 2^64 instead of being undefined.
    for (; const std::optional<int> digit = DigitValue(units[index], radix); ++index)
        magnitude = magnitude * radix + *digit;
    // Includes the minus sign, so a '-' without digits after it counts as 1 used.
    if (used) *used = index;
    return static_cast<std::int64_t>(negative ? -magnitude : magnitude);
}

double TextToDouble(const YString& text) {
    const std::string bytes = text.ToNarrow();
    std::string_view number = bytes;
    number.remove_prefix(std::min(number.find_first_not_of(" \t\n\v\f\r"), number.size()));
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+')) number.remove_prefix(1);
    // from_chars would also take a second sign, "inf" and "nan".
    if (!StartsWithNumber(number)) return 0;
    return negative ? -ReadMagnitude(number) : ReadMagnitude(number);
}

int HexDigitValue(char16_t unit) {
    if (const std::optional<int> value = DigitValue(unit, 16)) return *value;
    throw YException(Translate(u"Invalid character to be converted to a number."));
}

YString FormatDuration(std::int64_t seconds) {
    const std::int64_t days = seconds / 86400;
    const std::int64_t rest = seconds % 86400;
    const std::int64_t hours = rest / 3600;
    if (days > 0) return Format(Translate(u"{0} days, {1} hours"), days, hours);
    // 7265 seconds leave 65 after 2 whole hours, which gives 1 min.
    if (hours > 0) return Format(Translate(u"{0} hours, {1} min"), hours, rest % 3600 / 60);
    return Format(Translate(u"{0} min, {1} sec"), rest / 60, rest % 60);
}

YString PointerToHex(const void* pointer) {
    return YString::FromUnsigned(reinterpret_cast<std::uintptr_t>(pointer), 16, 16);
}

YString UInt16ToText(std::uint16_t value) {
    return YString::FromUnsigned(value);
}

}  // namespace ondrima
