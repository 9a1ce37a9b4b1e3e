#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ondrima {

/// A surrogate without its partner is left out.
std::string EncodeUtf8(std::u16string_view text);

/// Turns UTF-8 into UTF-16 byte by byte, and never fails: a stray byte and the byte-order mark give nothing, a sequence
/// that is broken off gives U+0001, and overlong forms are accepted.
class Utf8Decoder {
public:
    /// The units (two at most) that this byte completes; valid until the next call.
    std::u16string_view Feed(std::uint8_t byte);
    /// False amid the bytes of one character.
    bool IsBetweenCharacters() const { return missingBytes == 0; }

private:
    void Begin(std::uint8_t byte);
    void Continue(std::uint8_t byte);
    void Emit(char32_t unit) { output[outputCount++] = static_cast<char16_t>(unit); }

    char32_t codePoint = 0;
    int missingBytes = 0;
    char16_t output[2] = {};
    std::size_t outputCount = 0;
};

}  // namespace ondrima
