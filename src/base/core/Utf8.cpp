/*
 * Converts between UTF-16 and UTF-8. Encoding walks the text once and remembers the previous unit
 * to join surrogate pairs. Decoding is a state machine: Begin takes a lead byte, Continue adds six
 * bits for each byte after it, and missingBytes carries the state from one call to the next.
 */
#include "base/core/Utf8.h"

namespace ondrima {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstOfPairs = 0x10000;
constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr char32_t kBrokenSequence = 0x0001;

bool IsHighSurrogate(char16_t unit) {
    return (unit & 0xFC00) == kHighSurrogates;
}
bool IsLowSurrogate(char16_t unit) {
    return (unit & 0xFC00) == kLowSurrogates;
}

void AppendCodePoint(std::string& bytes, char32_t codePoint) {
    static constexpr std::uint8_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead. U+20AC passes two of the comparisons, so it becomes E2 82
    // AC.
    const int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= kFirstOfPairs);
    bytes += static_cast<char>(kLeads[following] | codePoint >> 6 * following);
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6)
        bytes += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
}

}  // namespace

std::string EncodeUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    char16_t previous = 0;
    for (const char16_t unit : text) {
        if (!IsHighSurrogate(unit) && !IsLowSurrogate(unit))
            AppendCodePoint(bytes, unit);
        else if (IsHighSurrogate(previous) && IsLowSurrogate(unit))
            AppendCodePoint(bytes, kFirstOfPairs + ((previous - kHighSurrogates) << 10) + (unit - kLowSurrogates));
        // Remembered even for a unit that was left out, so a high surrogate pairs only with the
        // low one directly after it.
        previous = unit;
    }
    return bytes;
}

std::u16string_view Utf8Decoder::Feed(std::uint8_t byte) {
    outputCount = 0;
    if (missingBytes > 0 && (byte & 0xC0) == 0x80) {
        Continue(byte);
    } else {
        // The byte that breaks a sequence still counts: it may be a closing quote or the end of a line.
        if (missingBytes > 0) Emit(kBrokenSequence);
        Begin(byte);
    }
    return {output, outputCount};
}

void Utf8Decoder::Begin(std::uint8_t byte) {
    // A stray continuation byte, or one from F8 up, matches no lead pattern and so starts no
    // sequence.
    missingBytes = (byte & 0xE0) == 0xC0 ? 1 : (byte & 0xF0) == 0xE0 ? 2 : (byte & 0xF8) == 0xF0 ? 3 : 0;
    codePoint = byte & (0x3F >> missingBytes);
    if (byte < 0x80) Emit(byte);
}

void Utf8Decoder::Continue(std::uint8_t byte) {
    codePoint = codePoint << 6 | (byte & 0x3F);
    // The byte-order mark is dropped wherever it stands, not just at the start.
    if (--missingBytes > 0 || codePoint == kByteOrderMark) return;
    if (codePoint < kFirstOfPairs) {
        Emit(codePoint);
    } else {
        Emit(kHighSurrogates + ((codePoint - kFirstOfPairs) >> 10));
        // Needs no subtraction, because the low ten bits of 0x10000 are zero.
        Emit(kLowSurrogates + (codePoint & 0x3FF));
    }
}

}  // namespace ondrima
