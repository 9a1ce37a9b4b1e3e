/*
 * Pins down how strings are built, compared, searched, cut, split and converted. Out-of-range
 * positions and counts give an empty or clamped result instead of an error, and a string may be
 * passed to its own methods. Case folding in searches covers only the letters A to Z, and the
 * operators fold nothing. The last two tests cover UTF-8, first with valid text in both
 * directions, then with damaged text, where the sound characters around the damage must survive.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/core/YString.h"
#include "base/core/YStringList.h"
#include "support/common/Printers.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

TEST(YString, IsMadeFromLiteralsBytesAndNothing) {
    EXPECT_EQ(YString(static_cast<const char*>(nullptr)), u"");
    EXPECT_EQ(YString(static_cast<const char16_t*>(nullptr)), u"");
    EXPECT_EQ(YString::FromChar(0).Length(), 0);
    // The byte is widened with its sign, so 0xE9 becomes 0xFFE9 and not é.
    EXPECT_EQ(YString("caf\xE9"), u"caf\uFFE9");
    // The units are little-endian: 61 00 is a, AC 20 is the euro sign, and 00 00 ends the text
    // before b. In the next line the odd last byte is dropped.
    EXPECT_EQ(YString::FromUTF16Block(std::as_bytes(std::span("a\0\xAC\x20\0\0b", 7))), u"a€");
    EXPECT_EQ(YString::FromUTF16Block(std::as_bytes(std::span("a\0b", 3))), u"a");
    EXPECT_EQ(YString::FormatPrintf("%s %d", "band", 2), u"band 2");
    // Formatted output is cut at 8191 characters.
    EXPECT_EQ(YString::FormatPrintf("%9000s", "").Length(), 8191);
}

TEST(YString, OperatorsAreExact) {
    const YString text = u"Résumé";
    EXPECT_TRUE(text == std::u16string(u"Résumé") && std::u16string_view(u"Résumé") == text);
    EXPECT_NE(text, "Resume");
    EXPECT_NE(text, u"résumé");
    EXPECT_LT(YString(u"Z"), YString(u"a"));
    EXPECT_EQ(u'<' + text + "/" + u"x" + u'>', u"<Résumé/x>");
}

TEST(YString, CanBeItsOwnArgument) {
    YString text = u"a text too long to lie inside its object";
    const YString copy = text;
    const YString& same = text;
    text = same;
    text += same;
    EXPECT_EQ(text, copy + copy);
    // The argument is the string that is being changed, so its text must be secured before the
    // storage moves or is overwritten.
    text.Insert(0, same);
    EXPECT_EQ(text, copy + copy + copy + copy);

    text = u"ab";
    // The replacement is taken as ab before the change, so a gives ab and the old b follows.
    text.ReplaceChar(u'a', same);
    EXPECT_EQ(text, u"abb");
}

TEST(YString, ReportsExhaustedMemoryAndStaysWhole) {
    YString text = u"kept";
    EXPECT_YEXCEPTION(text.Reserve(std::numeric_limits<int>::max()), u"Out of memory.");
    EXPECT_EQ(text, u"kept");
}

TEST(YString, ClampsStretches) {
    // A count that is too large is cut at the end, so 2 and 100 give the four characters from c. A
    // negative index is not moved to 0 but gives nothing, and Delete then removes nothing.
    const struct {
        int index, count;
        YString stretch, rest;
    } cases[] = {{2, 100, u"cdef", u"ab"}, {0, 6, u"abcdef", u""}, {1, 2, u"bc", u"adef"}, {-1, 3, u"", u"abcdef"},
                 {6, 1, u"", u"abcdef"},   {9, 1, u"", u"abcdef"}, {3, 0, u"", u"abcdef"}, {3, -2, u"", u"abcdef"}};
    for (const auto& [index, count, stretch, rest] : cases) {
        YString text = u"abcdef";
        EXPECT_EQ(text.SubString(index, count), stretch);
        text.Delete(index, count);
        EXPECT_EQ(text, rest);
    }
}

TEST(YString, SearchesFoldOnlyAToZ) {
    const YString text = u"abcDef é";
    EXPECT_EQ(text.FindNoCase(u"Cd"), 2);
    EXPECT_EQ(text.FindNoCase(u"AB", -5), 0);
    EXPECT_EQ(text.FindNoCase(u"é"), 7);
    EXPECT_EQ(text.FindNoCase(u"cd", 3), -1);
    EXPECT_EQ(text.FindNoCase(u"a", 100), -1);
    EXPECT_EQ(text.FindNoCase(u"É"), -1);
    EXPECT_EQ(text.FindNoCase(u""), -1);
    EXPECT_EQ(text.ToUpper(), u"ABCDEF é");
    // The signs @ and [ stand directly before A and after Z, so they show a range that is off by
    // one.
    EXPECT_EQ(YString(u"@AZ[É").ToLower(), u"@az[É");

    EXPECT_EQ(YString(u"banana").LastIndexOf(u'a', 100), 5);
    // Only index 0 is searched, and that holds b.
    EXPECT_EQ(YString(u"banana").LastIndexOf(u'a', 0), -1);
    EXPECT_EQ(YString(u"banana").LastIndexOf(u'b', -1), -1);
}

TEST(YString, ReplacingNeverSearchesWhatItPutIn) {
    YString text = u"axbxc";
    EXPECT_EQ(text.ReplaceChar(u'x', u"xx"), 2);
    EXPECT_EQ(text, u"axxbxxc");
    // The replacement contains the text sought, so the search must go on behind what was inserted
    // or it would never end.
    EXPECT_EQ(text.ReplaceNoCase(u"XX", u"xxx"), 2);
    EXPECT_EQ(text.ReplaceNoCase(u"", u"y"), 0);
    EXPECT_EQ(text, u"axxxbxxxc");
}

TEST(YString, TrimsJoinsAndNarrows) {
    // Control characters go along with the spaces, but a no-break space stays.
    EXPECT_EQ(YString(u"\x01 a b\u00A0\r\n").Trimmed(), u"a b\u00A0");
    EXPECT_EQ(YString(u" \t ").Trimmed(), u"");
    EXPECT_EQ(YString::JoinWithDash(u"Band", u"Gain"), u"Band - Gain");
    EXPECT_EQ(YString::JoinWithDash(u"", u"Gain"), u"Gain");
    EXPECT_EQ(YString::JoinWithDash(u"Band", u""), u"Band");
    // Accented letters lose their accents, while ß has a code of its own in 8 bits and keeps it.
    EXPECT_EQ(YString(u"Ångström ß").ToNarrow(), "Angstrom \xDF");
}

TEST(YString, TheTwoSplitsDifferAtTheStart) {
    // Split drops the empty part before the first separator and SplitString keeps it; both drop
    // the one after the last. For empty text, Split gives one empty part and SplitString none.
    EXPECT_EQ(YString(u",a,,b,").Split(u','), (YStringList{u"a", u"", u"b"}));
    EXPECT_EQ(YString().Split(u','), YStringList{u""});
    EXPECT_EQ(SplitString(u",a,,b,", u","), (YStringList{u"", u"a", u"", u"b"}));
    EXPECT_EQ(SplitString(u"1 AND 2 and 3", u" and "), (YStringList{u"1", u"2", u"3"}));
    EXPECT_EQ(SplitString(u"a,b", u""), YStringList{u"a,b"});
    EXPECT_TRUE(SplitString(u"", u",").IsEmpty());
}

TEST(Utf8, RoundTripsEveryLengthOfSequence) {
    // Holds the limits of the lengths: one byte up to 7F, two up to 7FF, three up to FFFF, four up
    // to 10FFFF.
    const YString text = u"\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FE22\U0010FFFF";
    const std::string bytes = "\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FE22\U0010FFFF";
    EXPECT_EQ(text.ToUTF8(), bytes);
    EXPECT_EQ(YString::FromUTF8(bytes), text);
}

TEST(Utf8, DamageCostsOnlyWhatIsDamaged) {
    // Surrogates without a partner are left out. The second D800 stands before a whole pair and
    // must not take that pair's first half for its own partner.
    EXPECT_EQ(YString(u"\xD800\"\xDC00x\xD800\U00010000\xDC00").ToUTF8(), "\"x\U00010000");

    // A sequence broken off by another character becomes one \x01, and that character is still
    // read. Stray bytes, a leading byte order mark and a sequence cut off by the end give nothing,
    // and a zero byte ends the text. C1 81 is decoded by its bits: 1 * 64 + 1 is 65, the letter A.
    const std::pair<std::string_view, YString> cases[] = {
        {"\xE2\x82\"", u"\x01\""}, {"\xC3\xC3\xA9", u"\x01é"}, {"\x80x\xFFy", u"xy"}, {"\xEF\xBB\xBFx", u"x"},
        {"\xC1\x81", u"A"},        {"x\xE2\x82", u"x"},        {{"x\0y", 3}, u"x"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(YString::FromUTF8(bytes), text);
}

}  // namespace
}  // namespace ondrima
