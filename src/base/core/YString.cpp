/*
 * Builds, edits, searches and converts the text held in the one member `units`. Indexes are
 * checked or clamped before they reach the standard string, which throws for a position past the
 * end. Both replacing methods hand ReplaceAll a search of their own text, and rely on that search
 * to answer -1 when nothing is left to find.
 */
#include "base/core/YString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "base/core/Characters.h"
#include "base/core/Utf8.h"

namespace ondrima {
namespace {

int IndexOrNone(std::size_t position) {
    return position == std::u16string_view::npos ? -1 : static_cast<int>(position);
}

/// Replaces `length` units at every index that `find(start)` gives.
template <class Find>
int ReplaceAll(YString& text, int length, const YString& replacement, Find find) {
    // Built apart, because `find` searches `text` itself and its indexes must stay valid.
    // Replacing '-' in "a-b" by "--": found is 1, "a--" is written, done becomes 2, the next
    // search finds nothing and the tail "b" follows.
    YString result;
    int replaced = 0;
    int done = 0;
    for (int found = find(0); found >= 0; found = find(done)) {
        result.Append(text.View().substr(done, found - done)).Append(replacement);
        done = found + length;
        ++replaced;
    }
    // Without a match the text is not touched, so pointers from Data stay valid.
    if (replaced > 0) text = std::move(result.Append(text.View().substr(done)));
    return replaced;
}

}  // namespace

YString::YString(const char16_t* text) : units(text ? text : u"") {}

YString::YString(const char* text) : YString(FromNarrow(text ? text : "")) {}

YString YString::FromNarrow(std::string_view bytes) {
    YString text;
    text.units.resize(bytes.size());
    std::ranges::transform(bytes, text.units.begin(), Widen);
    return text;
}

YString YString::FromUTF8(std::string_view bytes) {
    YString text;
    Utf8Decoder decoder;
    for (const char byte : bytes) {
        // A character may span several bytes, so one decoder serves the whole text and carries its
        // state from byte to byte.
        for (const char16_t unit : decoder.Feed(byte)) {
            if (unit == 0) return text;
            text += unit;
        }
    }
    return text;
}

YString YString::FromChar(char16_t unit) {
    return std::u16string_view(&unit, unit == 0 ? 0 : 1);
}

YString YString::FromUTF16Block(std::span<const std::byte> bytes) {
    YString text;
    // An odd last byte is ignored. The bytes 3A 04 give 0x3A | 0x04 << 8, which is 0x043A.
    for (; bytes.size() >= 2; bytes = bytes.subspan(2)) {
        const char16_t unit = std::to_integer<int>(bytes[0]) | std::to_integer<int>(bytes[1]) << 8;
        if (unit == 0) break;
        text += unit;
    }
    return text;
}

YString YString::FormatPrintf(const char* format, ...) {
    char buffer[8192] = {};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    // Goes through the constructor for narrow text, so a two-byte UTF-8 character in an argument
    // becomes two units.
    return buffer;
}

YString YString::JoinWithDash(const YString& first, const YString& second) {
    return first.IsEmpty() || second.IsEmpty() ? first + second : first + u" - " + second;
}

void YString::Reserve(int length) {
    // The test also keeps out a negative length, which would turn into a huge unsigned size.
    if (length > Length()) units.reserve(length);
}

YString& YString::Append(std::u16string_view text) {
    units.append(text);
    return *this;
}

YString& YString::Append(char16_t unit) {
    units.push_back(unit);
    return *this;
}

void YString::Insert(int index, std::u16string_view text) {
    units.insert(std::clamp(index, 0, Length()), text);
}

void YString::Delete(int index, int count) {
    // erase itself cuts a count that runs past the end, but throws for such an index.
    if (index >= 0 && index < Length() && count > 0) units.erase(index, count);
}

int YString::ReplaceChar(char16_t unit, const YString& replacement) {
    return ReplaceAll(*this, 1, replacement, [&](int start) { return IndexOf(unit, start); });
}

int YString::ReplaceNoCase(const YString& pattern, const YString& replacement) {
    return ReplaceAll(*this, pattern.Length(), replacement, [&](int start) { return FindNoCase(pattern, start); });
}

void YString::Trim() {
    while (!units.empty() && IsWhiteSpace(units.back())) units.pop_back();
    units.erase(units.begin(), std::ranges::find_if_not(units, IsWhiteSpace));
}

YString YString::SubString(int index, int count) const {
    if (index < 0 || index >= Length() || count <= 0) return {};
    return View().substr(index, count);
}

YString YString::Trimmed() const {
    YString text = *this;
    text.Trim();
    return text;
}

YString YString::ToUpper() const {
    YString text = *this;
    std::ranges::transform(units, text.units.begin(), ToUpperAscii);
    return text;
}

YString YString::ToLower() const {
    YString text = *this;
    std::ranges::transform(units, text.units.begin(), ToLowerAscii);
    return text;
}

int YString::IndexOf(char16_t unit, int start) const {
    return IndexOrNone(units.find(unit, std::max(start, 0)));
}

int YString::LastIndexOf(char16_t unit, int start) const {
    // A negative start would become a huge position, and rfind would then search the whole text.
    return start < 0 ? -1 : IndexOrNone(units.rfind(unit, start));
}

int YString::FindNoCase(std::u16string_view pattern, int start) const {
    // std::search finds an empty pattern at once, where it starts; ReplaceAll and SplitString
    // would then never advance.
    if (pattern.empty()) return -1;
    const char16_t* found = std::search(begin() + std::clamp(start, 0, Length()), end(), pattern.begin(), pattern.end(),
                                        [](char16_t a, char16_t b) { return ToLowerAscii(a) == ToLowerAscii(b); });
    return found == end() ? -1 : static_cast<int>(found - begin());
}

int YString::CompareNoCaseAt(const YString& a, int startA, const YString& b, int startB, int count) {
    const auto from = [](const YString& text, int start) {
        return text.View().substr(std::clamp(start, 0, text.Length()));
    };
    return CompareNoCase(from(a, startA), from(b, startB), count);
}

std::string YString::ToNarrow() const {
    std::string bytes(units.size(), '\0');
    std::ranges::transform(units, bytes.begin(), [](char16_t unit) { return static_cast<char>(BaseCharacter(unit)); });
    return bytes;
}

std::string YString::ToUTF8() const {
    return EncodeUtf8(units);
}

// Taking `a` by value lets a chain such as the one in JoinWithDash reuse the temporary's storage.
YString operator+(YString a, const YString& b) {
    a += b;
    return a;
}

}  // namespace ondrima
