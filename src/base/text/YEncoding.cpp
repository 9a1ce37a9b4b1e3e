/*
 * Turns the bytes of UTF-8, UTF-16, ASCII and the table code pages into UTF-16 units and back.
 * FindCodec picks a shared constant codec by name; callers then convert whole blocks, or read and
 * write through buffers. Each codec's ReadText ends in the ReadLine template, which finds line
 * ends and cuts, while the codec supplies the next unit and tells whether the bytes taken are all
 * accounted for. Writing goes through Encode unless a codec overrides WriteText. The codecs keep
 * no state between calls, so a decoder lives within one ReadText.
 */
#include "base/text/YEncoding.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "base/core/Characters.h"
#include "base/core/StringFormatter.h"
#include "base/core/Utf8.h"
#include "base/core/YException.h"
#include "base/streams/YReadBuffer.h"
#include "base/streams/YStream.h"
#include "base/streams/YWriteBuffer.h"
#include "base/text/CodePages.h"

namespace ondrima::YEncoding {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text, bool terminate) {
    // The vector starts filled with zeros, so the extra byte that `terminate` asks for is already
    // the terminator: "ab" gives 3 bytes.
    Bytes bytes(text.size() + terminate);
    std::ranges::copy(text, bytes.begin());
    return bytes;
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

/// Codec::ReadText over a function that gives the next unit, or nothing at the end of the stream, and one that tells
/// whether the units given so far stand for all the bytes taken.
template <class NextUnit, class AllGiven>
bool ReadLine(YString& line, const Codec::LineCut& cut, bool& cutShort, NextUnit next, AllGiven allGiven) {
    line.Clear();
    cutShort = false;
    // A zero unit still makes a filled optional, so it ends the line below and is not taken for
    // the end of the stream.
    while (const std::optional<char16_t> unit = next()) {
        if (*unit == u'\n' || *unit == 0) return true;
        // A carriage return is left out, so no cut follows it: the characters around it may be one token.
        if (*unit == u'\r') continue;
        line += *unit;
        const std::size_t size = line.View().size();
        // With longest 4 and most 8, sizes 4 to 7 are cut only where cut.after accepts the unit,
        // and from 8 on after any unit but a high surrogate, whose other half must stay in the
        // same piece. Without cut.after, nothing is cut before most.
        const bool mayCut = size >= cut.most ? !IsHighSurrogate(*unit) : cut.after && cut.after(*unit);
        if (size >= cut.longest && mayCut && allGiven()) return cutShort = true;
    }
    return !line.IsEmpty();
}

bool AlwaysAllGiven() {
    return true;
}

class UTF8Codec final : public Codec {
public:
    YString GetName() const override { return "utf8"; }

    YString Decode(std::span<const std::uint8_t> bytes) const override {
        return YString::FromUTF8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }

    Bytes Encode(const YString& text, bool terminate) const override { return ToBytes(text.ToUTF8(), terminate); }

    bool ReadText(YReadBuffer& source, YString& line, const LineCut& cut, bool& cutShort) const override {
        // Nothing is carried over to the next line or piece: a line's end is the last unit that its byte gives, and a
        // piece ends only where the units given stand for every byte taken.
        Utf8Decoder decoder;
        std::u16string_view decoded;
        const auto next = [&]() -> std::optional<char16_t> {
            // A byte inside a character gives no unit yet, and one that completes a character
            // beyond U+FFFF gives two, handed out one per call.
            while (decoded.empty()) {
                const auto byte = source.Get();
                if (!byte) return std::nullopt;
                decoded = decoder.Feed(*byte);
            }
            const char16_t unit = decoded.front();
            decoded.remove_prefix(1);
            return unit;
        };
        // A cut while units wait in `decoded`, or while the decoder holds part of a character,
        // would lose them, as both go away with this call.
        return ReadLine(line, cut, cutShort, next, [&] { return decoded.empty() && decoder.IsBetweenCharacters(); });
    }
};

/// Little-endian.
class UTF16Codec final : public Codec {
public:
    YString GetName() const override { return "utf16"; }

    YString Decode(std::span<const std::uint8_t> bytes) const override {
        return YString::FromUTF16Block(std::as_bytes(bytes));
    }

    Bytes Encode(const YString& text, bool terminate) const override {
        const auto* first = reinterpret_cast<const std::uint8_t*>(text.Data());
        // With `terminate` this copies one unit past the text, so it relies on Data() ending in a
        // zero unit.
        return Bytes(first, first + sizeof(char16_t) * (text.View().size() + terminate));
    }

    void ReadHeader(YStream& stream) const override {
        if (stream.ReadNumber<char16_t>() != kByteOrderMark) throw YException("Invalid UTF8 header.");
    }

    void WriteHeader(YStream& stream) const override { stream.WriteNumber<char16_t>(kByteOrderMark); }

    bool ReadText(YReadBuffer& source, YString& line, const LineCut& cut, bool& cutShort) const override {
        return ReadLine(
            line, cut, cutShort,
            [&]() -> std::optional<char16_t> {
                const auto low = source.Get();
                // Low byte first: 0x3D then 0xD8 gives 0xD83D. A single byte left at the end of
                // the stream gives no unit.
                const auto high = low ? source.Get() : std::nullopt;
                if (!high) return std::nullopt;
                return static_cast<char16_t>(*high << 8 | *low);
            },
            AlwaysAllGiven);
    }

private:
    static constexpr char16_t kByteOrderMark = 0xFEFF;
};

/// An encoding with one byte for each character.
class SingleByteCodec : public Codec {
public:
    YString Decode(std::span<const std::uint8_t> bytes) const override {
        YString text;
        for (const std::uint8_t byte : bytes) {
            if (byte == 0) break;
            text += ToCharacter(byte);
        }
        return text;
    }

    bool ReadText(YReadBuffer& source, YString& line, const LineCut& cut, bool& cutShort) const override {
        return ReadLine(
            line, cut, cutShort,
            [&]() -> std::optional<char16_t> {
                if (const auto byte = source.Get()) return ToCharacter(*byte);
                return std::nullopt;
            },
            AlwaysAllGiven);
    }

private:
    virtual char16_t ToCharacter(std::uint8_t byte) const = 0;
};

class ASCIICodec final : public SingleByteCodec {
public:
    YString GetName() const override { return "ascii"; }

    Bytes Encode(const YString& text, bool terminate) const override { return ToBytes(text.ToNarrow(), terminate); }

    /// Unlike Encode, this does not take accents off.
    void WriteText(YWriteBuffer& destination, const YString& text) const override {
        for (const char16_t unit : text) destination.Put(static_cast<std::uint8_t>(unit));
    }

private:
    char16_t ToCharacter(std::uint8_t byte) const override { return Widen(static_cast<char>(byte)); }
};

class TableCodec final : public SingleByteCodec {
public:
    explicit TableCodec(const CodePage& codePage) : page(codePage) {
        for (int index = 0; index < CodePage::kCharacterCount; ++index)
            byCharacter[index] = {page.characters[index], static_cast<std::uint8_t>(CodePage::kFirstByte + index)};
        // ToByte does a binary search here, so the entries must be in order of character. Pairs
        // compare the byte next, so of two bytes with one character, the lower is found.
        std::ranges::sort(byCharacter);
    }

    YString GetName() const override { return page.names[0]; }

    bool HasName(const YString& name) const {
        return std::ranges::any_of(page.names, [&](std::u16string_view own) { return EqualsNoCase(own, name); });
    }

    /// Characters that the code page lacks are left out.
    Bytes Encode(const YString& text, bool terminate) const override {
        Bytes bytes;
        bytes.reserve(text.View().size() + terminate);
        for (const char16_t unit : text)
            if (const auto byte = ToByte(unit)) bytes.push_back(*byte);
        if (terminate) bytes.push_back(0);
        return bytes;
    }

private:
    using Entry = std::pair<char16_t, std::uint8_t>;

    char16_t ToCharacter(std::uint8_t byte) const override {
        // Bytes below kFirstByte stand for the character of the same number; the table holds only
        // those from there on.
        return byte < CodePage::kFirstByte ? byte : page.characters[byte - CodePage::kFirstByte];
    }

    std::optional<std::uint8_t> ToByte(char16_t unit) const {
        if (unit < CodePage::kFirstByte) return static_cast<std::uint8_t>(unit);
        const auto entry = std::ranges::lower_bound(byCharacter, unit, {}, &Entry::first);
        // lower_bound gives the first entry not below the unit, which for a character that the
        // page lacks is a different one or the end.
        if (entry == byCharacter.end() || entry->first != unit) return std::nullopt;
        return entry->second;
    }

    // Referred to, not copied, so the code page must outlive the codec.
    const CodePage& page;
    std::array<Entry, CodePage::kCharacterCount> byCharacter;
};

/// Built on first use. They own no memory, so there is nothing to end at shut-down or to make again after it.
std::span<const TableCodec> TableCodecs() {
    static const auto codecs = []<std::size_t... index>(std::index_sequence<index...>) {
        // TableCodec has no default constructor, so the index pack builds one in place for each
        // code page. The static is initialized once, even when several threads come here first.
        return std::array{TableCodec(kCodePages[index])...};
    }
    (std::make_index_sequence<kCodePageCount>());
    return codecs;
}

constexpr ASCIICodec kAscii;
constexpr UTF8Codec kUtf8;
constexpr UTF16Codec kUtf16;

}  // namespace

void Codec::WriteText(YWriteBuffer& destination, const YString& text) const {
    for (const std::uint8_t byte : Encode(text, false)) destination.Put(byte);
}

void Codec::WriteLine(YWriteBuffer& destination, const YString& text) const {
    WriteText(destination, text);
    // This goes through WriteText again, so that the line feed is encoded as the text is: in
    // UTF-16 it takes the two bytes 0x0A 0x00.
    WriteText(destination, u"\n");
}

const Codec& FindCodec(const YString& name) {
    if (name.IsEmpty()) return kAscii;
    if (EqualsNoCase(name, u"utf8") || EqualsNoCase(name, u"utf-8")) return kUtf8;
    if (EqualsNoCase(name, u"utf16") || EqualsNoCase(name, u"utf-16")) return kUtf16;
    // The code pages come last, so their tables are built only for a name that nothing above
    // matched.
    for (const TableCodec& codec : TableCodecs())
        if (codec.HasName(name)) return codec;
    throw YException(Format("No codec found for encoding {0}.", name));
}

}  // namespace ondrima::YEncoding
