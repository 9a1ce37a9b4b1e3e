#pragma once

#include <ostream>

#include "base/core/YColor.h"
#include "base/core/YString.h"

namespace ondrima {

// How GoogleTest shows our values. Include this in every test that compares them: the linker keeps one printer for
// each type, and it may be that of a file which did not.

inline std::ostream& operator<<(std::ostream& out, const YString& text) {
    for (const char16_t unit : text) {
        const bool printable = unit >= u' ' && unit <= u'~';
        out << (printable ? YString::FromChar(unit) : u"\\u" + YString::FromUnsigned(unit, 16, 4)).ToNarrow();
    }
    return out;
}

inline void PrintTo(const YString& text, std::ostream* out) {
    *out << '"' << text << '"';
}

inline void PrintTo(const YColor& color, std::ostream* out) {
    *out << "RGBA " << FormatColorHex(color);
}

}  // namespace ondrima
