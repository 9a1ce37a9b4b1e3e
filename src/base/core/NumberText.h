#pragma once

#include <cstdint>
#include <string_view>

#include "base/core/YString.h"

namespace ondrima {

// Numbers to text and back, beside YString's FromInteger, FromUnsigned, FromDouble and ToInteger. Nothing here depends
// on the platform or the locale.

/// The number at the start of the text, after any white space: a sign, digits with a '.', an exponent. 0 if there is
/// none, and infinite if it is too large for a double.
double TextToDouble(const YString& text);

/// 0 to 15. Throws a YException for anything but a hexadecimal digit.
int HexDigitValue(char16_t unit);

/// The two largest units: "1 days, 2 hours", "2 hours, 0 min", "0 min, 59 sec".
YString FormatDuration(std::int64_t seconds);

/// Sixteen upper-case digits.
YString PointerToHex(const void* pointer);

YString UInt16ToText(std::uint16_t value);

}  // namespace ondrima
