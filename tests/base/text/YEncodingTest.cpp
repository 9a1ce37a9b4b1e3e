/*
 * Runs the codecs that FindCodec returns in both directions, bytes to text and text to bytes, and
 * compares the results with literal values. Most tests walk a table, so the loop body states the
 * rule and a row adds a case. The same rows go through Decode and ReadText, which have to agree on
 * a single line. Rows with a zero among their bytes carry the sv suffix, since a plain literal
 * would be measured only up to that zero.
 */
#include "base/text/YEncoding.h"

#include <gtest/gtest.h>

#include "base/streams/YMemoryStream.h"
#include "base/streams/YReadBuffer.h"
#include "base/streams/YWriteBuffer.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

using namespace std::literals;
using YEncoding::FindCodec;

// Gives a view of the same memory without a copy, so the characters must outlive the span. A plain
// literal loses its terminator on the way: "\xFF" becomes one byte.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

struct Conversion {
    const char* encoding;
    std::string_view bytes;
    YString text;
};

TEST(YEncoding, FindsCodecsByAnyNameInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "ascii"},
        {"UTF-8", "utf8"},
        {"Utf-16", "utf16"},
        {"LATIN2", "ISO-8859-2"},
        {"iso-ir-127", "ISO-8859-6"},
        {"iso-8859-1", "windows-1252"},
    };
    for (const auto& [name, primaryName] : cases) EXPECT_EQ(FindCodec(name).GetName(), YString(primaryName));
    // A reported name is not necessarily one to search by: the empty name gives a codec called
    // ascii, yet looking up "ascii" throws.
    for (const YString name : {"ascii", "latin1"})
        EXPECT_YEXCEPTION(FindCodec(name), "No codec found for encoding " + name + ".", YErrorCode::General);
}

TEST(YEncoding, DecodesBlocksAndLinesAlike) {
    // A zero character ends the text, so the b behind it is missing. In UTF-8 the lead byte C3
    // before a quote becomes U+0001 and the quote survives, while the stray 80 and the unfinished
    // E2 82 leave nothing. In UTF-16 the bytes 0A 01 are the one unit U+010A, not a line feed, and
    // an odd last byte is dropped.
    const Conversion cases[] = {
        {"", "a\xE9\0b"sv, u"a\uFFE9"},
        {"utf8", "\xEF\xBB\xBF\xC3\xA9\xF0\x9F\x98\x80\0b"sv, u"\u00E9\U0001F600"},
        {"utf8", "\xC3\"\x80z\xE2\x82", u"\x01\"z"},
        {"utf16", "\x0A\x01z\0\0\0y\0"sv, u"\u010Az"},
        {"utf16", "z\0y"sv, u"z"},
        {"ISO-8859-1", "A\x80\x81\0b"sv, u"A\u20AC\uFFFD"},
    };
    for (const auto& [encoding, bytes, text] : cases) {
        EXPECT_EQ(FindCodec(encoding).Decode(AsBytes(bytes)), text);
        YMemoryStream stream(AsBytes(bytes));
        YReadBuffer buffer(stream);
        // Starts filled, so a ReadText that appended to the line instead of replacing it would
        // fail.
        YString line = "old";
        EXPECT_TRUE(FindCodec(encoding).ReadText(buffer, line));
        EXPECT_EQ(line, text);
    }
}

TEST(YEncoding, EncodesWithATerminatorOfOneCharacter) {
    const Conversion cases[] = {
        {"", "Angstrom \xDF\0"sv, u"\u00C5ngstr\u00F6m \u00DF"},
        {"utf8", "\xF4\x8F\xB8\xA2\"\0"sv, u"\U0010FE22\xD800\""},
        {"utf16", "a\0\xAC\x20\0\0"sv, u"a\u20AC"},
        {"latin2", "a\xAE\0"sv, u"a\u20AC\u017D"},
    };
    for (const auto& [encoding, bytes, text] : cases) {
        const auto encoded = FindCodec(encoding).Encode(text, true);
        EXPECT_EQ(std::string(encoded.begin(), encoded.end()), bytes);
    }
}

TEST(YEncoding, WritesAHeaderAndALine) {
    const Conversion cases[] = {
        {"", "a\xE9\n", u"a\u00E9"},
        {"utf8", "a\xC3\xA9\n", u"a\u00E9"},
        {"utf16", "\xFF\xFEz\0\n\0"sv, u"z"},
    };
    for (const auto& [encoding, bytes, text] : cases) {
        YMemoryStream stream;
        YWriteBuffer buffer(stream);
        FindCodec(encoding).WriteHeader(stream);
        FindCodec(encoding).WriteLine(buffer, text);
        // The header went straight to the stream but the line is still in the buffer, so the
        // comparison needs this flush.
        buffer.Flush();
        EXPECT_EQ(stream.Chars(), bytes);
        stream.Rewind();
        EXPECT_NO_THROW(FindCodec(encoding).ReadHeader(stream));
    }

    // Both bytes of a mark in the wrong order are read and then refused, while a single byte
    // already fails as a short read.
    YMemoryStream bigEndian(AsBytes("\xFE\xFF")), cutShort(AsBytes("\xFF"));
    EXPECT_YEXCEPTION(FindCodec("utf16").ReadHeader(bigEndian), u"Invalid UTF8 header.");
    EXPECT_YEXCEPTION(FindCodec("utf16").ReadHeader(cutShort), u"Could not read required data from stream.");
}

TEST(YEncoding, EndsLinesAtALineFeedOrZeroEvenInsideABrokenSequence) {
    YMemoryStream stream(AsBytes("a\r\n\nz\xC3\ny\0x\n\r"sv));
    YReadBuffer buffer(stream);
    YString lines;
    // A zero ends one line and the next call goes on behind it, which is how y and x become
    // separate lines. The lone carriage return at the end makes no further line.
    for (YString line; FindCodec("utf8").ReadText(buffer, line);) lines += line + u'|';
    EXPECT_EQ(lines, u"a||z\x01|y|x|");
}

TEST(YEncoding, CutsALongLineOnlyAfterACharacterThatAllowsItAndAllItsBytes) {
    struct Case {
        const char* encoding;
        std::string_view bytes;
        std::u16string pieces;
    };
    // With the cut below, a space ends a piece from the third unit on: "ab " is cut, but "i j" has
    // its space second and stays whole. The last UTF-16 row is split into two literals because the
    // escape \xDD would otherwise swallow the d after it.
    const Case cases[] = {
        {"utf8", "ab cd\xC3 e\xC3\xA9 fg h\ni j", u"ab |cd\x01 |e\u00E9 |fg |h/|i |j/"},
        {"utf16", "a\0b\0 \0c\0d\0\n\0e\0"sv, u"ab |cd/|e/"},
        {"windows-1250", "ab c\x8A d", u"ab |c\u0160 |d/"},
        // A carriage return is left out, so no cut follows it.
        {"utf8", "ab\rc e\r\nf", u"abc |e/|f/"},
        // At four characters, a cut follows any but the first half of a pair, and no byte of a character is left.
        {"utf8", "abcdefg \xF0\x9D\x84\x9Ex\ny", u"abcd|efg |\U0001D11Ex/|y/"},
        {"utf8", "abc\xF0\x9D\x84\x9Exyz", u"abc\U0001D11E|xyz/"},
        {"utf16",
         "a\0b\0c\0\x34\xD8\x1E\xDD"
         "d\0"sv,
         u"abc\U0001D11E|d/"},
    };
    for (const auto& [encoding, bytes, pieces] : cases) {
        YMemoryStream stream(AsBytes(bytes));
        YReadBuffer buffer(stream);
        std::u16string read;
        bool cutShort = false;
        // The lambda also accepts the U+0001 that replaces a broken sequence, yet in the first row
        // the cut comes after the space behind it.
        const YEncoding::Codec::LineCut cut{2, [](char16_t unit) { return unit <= u' '; }, 4};
        // A slash marks a piece that reached the end of its line, and a bare bar marks one that
        // was cut.
        for (YString line; FindCodec(encoding).ReadText(buffer, line, cut, cutShort);)
            read += std::u16string(line.View()) + (cutShort ? u"|" : u"/|");
        EXPECT_EQ(read, pieces + u'|') << encoding;
    }
}

}  // namespace
}  // namespace ondrima
