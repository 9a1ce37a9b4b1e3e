#pragma once

#include <string>

namespace ondrima::platform {

// On Windows wchar_t and char16_t are the same UTF-16 unit under two names.

inline const wchar_t* AsWide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

/// For a call that writes into the text.
inline wchar_t* AsWideBuffer(std::u16string& text) {
    return reinterpret_cast<wchar_t*>(text.data());
}

inline std::u16string FromWide(std::wstring_view text) {
    return {text.begin(), text.end()};
}

}  // namespace ondrima::platform
