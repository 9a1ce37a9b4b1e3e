/*
 * Covers the placeholder language from both sides: Format writes arguments into a pattern, and
 * StringScanner cuts a text apart by one. A placeholder holds an optional index followed by
 * options such as sign, hexadecimal, width and decimals. Bad indexes and options are ignored, but
 * a placeholder without its closing brace throws. The scanner counts the placeholders it has
 * passed, and its readers then fetch the pieces in index order.
 */
#include <gtest/gtest.h>

#include "base/core/StringFormatter.h"
#include "base/core/StringScanner.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

constexpr std::u16string_view kUnfinished = u"Formatting string ends in an argument specification.";

// A double without a decimal count gets four. The plus is left out for zero, and 1e-21 counts as
// zero at this point. Fill goes between sign and digits, and a width is a minimum that 123 may
// exceed. Hexadecimal and width have no effect on doubles.
TEST(Format, ShapesNumbersByTheirOptions) {
    EXPECT_EQ(Format(u"{0;.1} dB", -3.25), u"-3.3 dB");
    EXPECT_EQ(Format(u"{+0.2} dB", 1.5f), u"+1.50 dB");
    EXPECT_EQ(Format(u"{0+.2} {1+.2}", 0.0, 1e-21), u"0.00 0.00");
    EXPECT_EQ(Format(u"{0} {1.12} {2x;05.1}", 2.5, 1e20, 2.25), u"2.5000 1e+020 2.3");
    EXPECT_EQ(Format(u"{0 5}|{1:05}|{2x}|{3:02}", -42, -42, -255, 123), u"-   42|-00042|-FF|123");
    EXPECT_EQ(Format(u"{0+} {1+} {2+} {3+}", 0, 3, 0u, UINT64_MAX), u"0 +3 0 +18446744073709551615");
    // Without an index the next argument is taken. Unknown option letters are skipped; U+0178 acts
    // as x because its low byte is 0x78, the code of x.
    EXPECT_EQ(Format(u"{ 5}|{1;abc}|{2\u0178}", 1, 2, 255), u"    1|2|FF");
}

TEST(Format, MakesTheTextsThatStoredDocumentsAndDisplaysUse) {
    EXPECT_EQ(Format(u"{0;.1} dB|{1.1}%|{2} Hz", 12.0, 99.95, 2.5), u"12.0 dB|100.0%|2.5000 Hz");
    EXPECT_EQ(Format(u"{0x;02}{1x;02}{2x;02}{3x;02}", 255u, 0u, 10u, 128u), u"FF000A80");
    EXPECT_EQ(Format(u"{0:04}-{1:02}-{2:02}", 2024, 3, 7), u"2024-03-07");
    EXPECT_EQ(Format(u"{0}{1} ({2+} cents)", u"A", 4, 12), u"A4 (+12 cents)");
}

TEST(Format, TakesTextsAsTheyAre) {
    const char* nothing = nullptr;
    // Width does not pad texts, a null pointer adds nothing, and braces inside an argument are not
    // expanded again.
    EXPECT_EQ(Format(u"{0 10}{1}{2}{3}{4}", "a", u"{1}", YString(u"c"), u'd', nothing), u"a{1}cd");
}

// An argument named twice appears at its last placeholder, so {0}-{0} gives -A. Placeholders
// without an argument become empty, as do those whose index is negative or above 31.
TEST(Format, PlacesArgumentsAndIgnoresWhatCannotBe) {
    const std::pair<YString, YString> cases[] = {{u"", u""},
                                                 {u"{{}}}x", u"{}x"},
                                                 {u"{}", u"A"},
                                                 {u"{1}{0}", u"BA"},
                                                 {u"{0}-{0}", u"-A"},
                                                 {u"{01}", u"B"},
                                                 {u"{1} and {2}", u"B and "},
                                                 {u"<{32}{-1}{999}{0}>", u"<A>"},
                                                 {u"{0}}", u"A"}};
    for (const auto& [format, result] : cases) EXPECT_EQ(Format(format, u"A", u"B"), result) << format;
    // Negative or excessive widths and decimals fall back to the defaults.
    EXPECT_EQ(Format(u"{0 -5}|{1 99}|{2.-1}", 1, 2, 3.0), u"1|2|3.0000");

    StringFormatter formatter(u"{31}");
    // There are 32 places, 0 to 31; the eight further arguments must be dropped without disturbing
    // the last place.
    for (int argument = 0; argument < 40; ++argument) formatter.ArgInt64(argument);
    EXPECT_EQ(formatter.GetResult(), u"31");
}

TEST(Format, RefusesAnUnfinishedPlaceholder) {
    // Even an index that would be ignored, as in the last pattern, does not excuse the missing
    // brace.
    for (const YString format : {u"abc{", u"{0", u"{0 5", u"{99;.1"}) {
        EXPECT_YEXCEPTION(Format(format), kUnfinished, YErrorCode::General) << format;
        EXPECT_YEXCEPTION(StringScanner(format, u"abcd"), kUnfinished) << format;
    }
}

// A blank in the pattern matches a run of white space but needs at least one unit, so a7 fails
// against the pattern with a blank. Placeholders with unusable indexes consume their piece without
// being counted. The unfinished pattern does not throw here, because the text already differs at
// its first letter.
TEST(StringScanner, CutsPiecesUntilTextAndPatternPart) {
    // Tells a variable that no reader wrote from one set to 0. With {0}:{2} the count is 2, so
    // reading index 1 gives 0; with one placeholder passed, the second variable stays as it was.
    constexpr int kUntouched = 77;
    const struct {
        YString pattern, text;
        int passed;
        std::int64_t first, second;
    } cases[] = {
        {u"{0:04}-{1:02}", u"2024-03 rest", 2, 2024, 3},
        {u"{1}:{0x}", u"10:-ff", 2, -255, 10},
        {u"a  {0} {1}", u"a\t7   8", 2, 7, 8},
        {u"{{{0}}}{1}", u"{4}5", 2, 4, 5},
        {u"{0}:{2}", u"1:2", 2, 1, 0},
        {u"{0}.{1}", u"56", 1, 56, kUntouched},
        {u"{0}", u"  12", 1, 0, kUntouched},
        {u"{40}:{-1}:{0}}", u"1:2:3}", 1, 3, kUntouched},
        {u"a {0}", u"a7", 0, kUntouched, kUntouched},
        {u"a{0", u"b", 0, kUntouched, kUntouched},
        {u"{0}", u"", 0, kUntouched, kUntouched},
    };
    for (const auto& [pattern, text, passed, first, second] : cases) {
        std::int64_t read[] = {kUntouched, kUntouched};
        EXPECT_EQ(StringScanner(pattern, text).ReadInt64(read[0]).ReadInt64(read[1]).SpecificationCount(), passed)
            << pattern;
        EXPECT_EQ(std::pair(read[0], read[1]), std::pair(first, second)) << pattern;
    }
}

// 300 does not fit in a byte and wraps to 300 - 256 = 44. The x has no digits: its reader stores 0
// and ends the reading, so the 5 after it is not delivered and the last variable keeps its 9.
TEST(StringScanner, SmallReadersWrapAndStopAtAPieceWithoutDigits) {
    double gain = 0;
    std::uint8_t byte = 0;
    int word = 9;
    std::uint16_t beyond = 9;
    StringScanner(u"{0;.1} dB {1} {2} {3}", u"-3.5  dB 300 x 5")
        .ReadDouble(gain)
        .ReadUInt8(byte)
        .ReadInt(word)
        .ReadUInt16(beyond);
    EXPECT_EQ(gain, -3.5);
    EXPECT_EQ(byte, 44);
    EXPECT_EQ(word, 0);
    EXPECT_EQ(beyond, 9);
}

}  // namespace
}  // namespace ondrima
