#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/core/StringCompare.h"
#include "base/core/YAllocator.h"

namespace ondrima {

class YStringList;

/// The text value of the whole system: UTF-16 units, always followed by a zero. Not synchronised.
///
/// The operators, IndexOf, StartsWith and EndsWith compare units exactly. Whatever ignores something says so in its
/// name; names are compared with EqualsNoCase and CompareNoCase (StringCompare.h).
///
/// Searches answer -1 for "not found", and indexes and counts out of range are clamped, except by operator[].
class YString {
public:
    YString() = default;
    YString(std::u16string_view text) : units(text) {}
    YString(const std::u16string& text) : YString(std::u16string_view(text)) {}
    /// Null gives the empty text.
    YString(const char16_t* text);
    /// For ASCII literals; see FromNarrow. Null gives the empty text.
    YString(const char* text);

    /// One unit for each byte, widened with its sign. This decodes nothing: other texts go through a codec.
    static YString FromNarrow(std::string_view bytes);
    /// Decodes as Utf8Decoder does, up to the first zero.
    static YString FromUTF8(std::string_view bytes);
    /// The unit 0 gives the empty text.
    static YString FromChar(char16_t unit);
    /// Little-endian units, up to the first zero one.
    static YString FromUTF16Block(std::span<const std::byte> bytes);
    /// Upper-case digits in a radix of 2 to 16, filled on the left to `width`. The sign stands before the fill.
    static YString FromInteger(std::int64_t value, int radix = 10, int width = 0, char16_t fill = u'0');
    static YString FromUnsigned(std::uint64_t value, int radix = 10, int width = 0, char16_t fill = u'0');
    /// Below 10, `decimals` fixed decimals; from 10 on, that many significant digits at most ("0.1", "1e+020"). Ties
    /// round away from zero. The same on every platform and in every locale.
    static YString FromDouble(double value, int decimals);
    /// At most 8191 characters. Not for fractions, which the C libraries write differently: see FromDouble.
    [[gnu::format(printf, 1, 2)]] static YString FormatPrintf(const char* format, ...);
    /// "first - second", or the one that is not empty.
    static YString JoinWithDash(const YString& first, const YString& second);

    int Length() const { return static_cast<int>(units.size()); }
    bool IsEmpty() const { return units.empty(); }
    /// Zero-terminated; valid until the text changes.
    const char16_t* Data() const { return units.c_str(); }
    std::u16string_view View() const { return units; }
    operator std::u16string_view() const { return units; }
    /// From 0 to Length(), where the terminating zero stands.
    char16_t operator[](int index) const { return units[index]; }
    const char16_t* begin() const { return units.data(); }
    const char16_t* end() const { return units.data() + units.size(); }

    void Clear() { units.clear(); }
    /// Makes room for `length` units without changing the text.
    void Reserve(int length);
    /// Gives back the room beyond the text.
    void ShrinkToFit() { units.shrink_to_fit(); }
    YString& Append(std::u16string_view text);
    YString& Append(const char* text) { return Append(YString(text)); }
    YString& Append(char16_t unit);
    YString& AppendNewLine() { return Append(u'\n'); }
    YString& operator+=(std::u16string_view text) { return Append(text); }
    YString& operator+=(const char* text) { return Append(text); }
    YString& operator+=(char16_t unit) { return Append(unit); }
    void Insert(int index, std::u16string_view text);
    /// A negative index deletes nothing.
    void Delete(int index, int count = kWholeText);
    /// Both return the number of replacements, and never search what they have put in.
    int ReplaceChar(char16_t unit, const YString& replacement);
    /// Searches as FindNoCase does.
    int ReplaceNoCase(const YString& pattern, const YString& replacement);
    /// Removes spaces and control characters at both ends.
    void Trim();

    /// A negative index gives the empty text.
    [[nodiscard]] YString SubString(int index, int count = kWholeText) const;
    [[nodiscard]] YString Trimmed() const;
    /// Both change A to Z only.
    [[nodiscard]] YString ToUpper() const;
    [[nodiscard]] YString ToLower() const;

    int IndexOf(char16_t unit, int start = 0) const;
    int LastIndexOf(char16_t unit, int start = kWholeText) const;
    bool Contains(char16_t unit) const { return IndexOf(unit) >= 0; }
    bool StartsWith(std::u16string_view text) const { return View().starts_with(text); }
    bool EndsWith(std::u16string_view text) const { return View().ends_with(text); }
    /// Ignores the case of A to Z but, unlike CompareNoCase, not accents. The empty pattern is never found.
    int FindNoCase(std::u16string_view pattern, int start = 0) const;
    /// CompareNoCase of what follows two indexes.
    static int CompareNoCaseAt(const YString& a, int startA, const YString& b, int startB, int count = kWholeText);

    /// ",a,,b," gives "a", "" and "b"; the empty text gives one empty part. Needs YStringList.h; see also SplitString.
    YStringList Split(char16_t separator) const;

    /// The number at the very start: an optional '-' and digits, wrapping at 64 bits; 0 if there is none. `used`
    /// receives the number of units read.
    std::int64_t ToInteger(int radix = 10, int* used = nullptr) const;
    /// One byte for each unit: the low eight bits of its base character.
    std::string ToNarrow() const;
    /// A surrogate without its partner is left out.
    std::string ToUTF8() const;

    friend bool operator==(const YString& a, const YString& b) { return a.View() == b.View(); }
    template <std::convertible_to<std::u16string_view> Text>
    friend bool operator==(const YString& a, const Text& b) {
        return a.View() == std::u16string_view(b);
    }
    friend std::strong_ordering operator<=>(const YString& a, const YString& b) { return a.View() <=> b.View(); }

private:
    std::basic_string<char16_t, std::char_traits<char16_t>, YAllocator<char16_t>> units;
};

YString operator+(YString a, const YString& b);

// Templates, so that a number is not taken for a character.
YString operator+(YString text, std::same_as<char16_t> auto unit) {
    text.Append(unit);
    return text;
}
YString operator+(std::same_as<char16_t> auto unit, const YString& text) {
    return YString::FromChar(unit) + text;
}

}  // namespace ondrima
