#pragma once

#include <array>
#include <string_view>

namespace ondrima {

/// A single-byte encoding. The bytes below 0x80 are ASCII in all of them.
struct CodePage {
    static constexpr int kFirstByte = 0x80;
    static constexpr int kCharacterCount = 128;

    /// The primary name, then the aliases. The slots left over are empty.
    std::array<std::u16string_view, 6> names;
    /// The characters of the bytes from kFirstByte on, with U+FFFD for a byte that has none.
    std::u16string_view characters;
};

inline constexpr int kCodePageCount = 28;
extern const std::array<CodePage, kCodePageCount> kCodePages;

}  // namespace ondrima
