/*
 * Turns the magnitude of a double into decimal text in two layouts. The constructor takes 17
 * digits and an exponent from std::to_chars and drops the sign of the number. Fixed and General
 * then round a copy to the digits they need, and Write lays it out by powers of ten.
 */
#include "base/core/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace ondrima {
namespace {

constexpr int kSmallestPlainExponent = -4;
constexpr std::size_t kExponentDigits = 3;

std::string ExponentText(int exponent) {
    const std::string digits = std::to_string(std::abs(exponent));
    return (exponent < 0 ? "e-" : "e+") + std::string(kExponentDigits - digits.size(), '0') + digits;
}

}  // namespace

Decimal::Decimal(double value) {
    char text[32] = {};  // "1.2500000000000000e+01"
    std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific, kSignificantDigits - 1);
    digits[0] = text[0];
    std::copy_n(text + 2, kSignificantDigits - 1, digits.begin() + 1);
    count = kSignificantDigits;
    // The first digit, the point and 16 more digits fill places 0 to 17 and the 'e' is at 18, so
    // the sign is at 19. It is skipped because from_chars does not accept a plus.
    const char* sign = text + kSignificantDigits + 2;
    std::from_chars(sign + 1, std::end(text), exponent);
    if (*sign == '-') exponent = -exponent;
}

std::string Decimal::Fixed(int decimals) const {
    // There are exponent + 1 digits before the point. For 0.006 with two decimals that leaves 0
    // digits to keep, yet the dropped 6 still rounds up to "0.01".
    return RoundedTo(exponent + 1 + decimals).Write(decimals);
}

std::string Decimal::General(int significantDigits) const {
    Decimal rounded = RoundedTo(significantDigits);
    std::string suffix;
    // Tested after rounding, which can raise the exponent: 99999.5 with five digits becomes 1 with
    // exponent 5, and so "1e+005".
    if (rounded.exponent < kSmallestPlainExponent || rounded.exponent >= significantDigits) {
        suffix = ExponentText(rounded.exponent);
        rounded.exponent = 0;
    }
    // For zero no digit is left, the decimals come to -1, and Write still gives "0".
    int neededDigits = rounded.count;
    while (neededDigits > 0 && rounded.digits[neededDigits - 1] == '0') --neededDigits;
    return rounded.Write(neededDigits - 1 - rounded.exponent) + suffix;
}

Decimal Decimal::RoundedTo(int digitCount) const {
    Decimal rounded = *this;
    int& kept = rounded.count;
    kept = std::min(kept, std::clamp(digitCount, 0, kSignificantDigits));
    // Looks at the first dropped digit in the unrounded number. Places outside the digits read as
    // '0', so a negative count or one above 16 never rounds up.
    if (DigitAtPower(exponent - digitCount) < '5') return rounded;

    while (kept > 0 && rounded.digits[kept - 1] == '9') --kept;
    // Trailing nines are dropped rather than set to zero, since places past `count` read as '0':
    // 1.996 to three digits becomes a lone 2. If nothing is left, the carry makes a new first
    // digit.
    if (kept == 0) {
        rounded.digits[kept++] = '1';
        ++rounded.exponent;
    } else {
        ++rounded.digits[kept - 1];
    }
    return rounded;
}

char Decimal::DigitAtPower(int power) const {
    const int index = exponent - power;
    return index >= 0 && index < count ? digits[index] : '0';
}

std::string Decimal::Write(int decimals) const {
    std::string text;
    for (int power = std::max(exponent, 0); power >= 0; --power) text += DigitAtPower(power);
    if (decimals > 0) text += '.';
    for (int power = -1; power >= -decimals; --power) text += DigitAtPower(power);
    return text;
}

}  // namespace ondrima
