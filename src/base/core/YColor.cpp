/*
 * Converts colours to and from hexadecimal text.
 */
#include "base/core/YColor.h"

#include "base/core/StringFormatter.h"

namespace ondrima {

YString FormatColorHex(YColor color) {
    return Format(u"{0x;02}{1x;02}{2x;02}{3x;02}", color.r, color.g, color.b, color.a);
}

YColor ParseColorHex(const YString& text) {
    const auto number = static_cast<std::uint32_t>(text.ToInteger(16));
    // Moves the alpha from the lowest byte to the top: 0x11223344 becomes 0x44112233.
    return text.Length() == 8 ? YColor::FromArgb(std::rotr(number, 8)) : YColor::FromArgb(number).WithAlpha(255);
}

}  // namespace ondrima
