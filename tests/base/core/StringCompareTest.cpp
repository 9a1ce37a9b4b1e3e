/*
 * Exercises text comparison and the helpers for names, words and typed characters. Comparison
 * reduces units to their base character, optionally folds case, and returns the difference of the
 * first unequal pair. The hash, the name table and the word matcher follow their own rules on
 * accents, case and partial matches, which the cases here set apart.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "base/core/Characters.h"
#include "base/core/EnumNameTable.h"
#include "base/core/StringCompare.h"
#include "base/core/WordMatch.h"
#include "base/core/YCharFilter.h"
#include "support/common/Printers.h"

namespace ondrima {
namespace {

// Letters fold to lower case, so the underscore (95) sorts before a (97) with a difference of -2.
// Æ has no decomposition and its case is not folded either. ß is not expanded to ss. The end of a
// text counts as a zero unit, so ab against abc gives minus the code of c, and an embedded null
// ends the comparison even in a view that goes on.
TEST(CompareNoCase, IgnoresCaseAndAccents) {
    EXPECT_TRUE(EqualsNoCase(u"Résumé", u"RESUME"));
    EXPECT_FALSE(EqualsNoCase(u"Æ", u"æ"));
    EXPECT_EQ(CompareNoCase(u"a", u"B"), -1);
    EXPECT_EQ(CompareNoCase(u"_", u"A"), '_' - 'a');
    EXPECT_EQ(CompareNoCase(u"ß", u"ss"), 0xDF - 's');
    EXPECT_EQ(CompareNoCase(u"ab", u"abc"), -'c');
    EXPECT_EQ(CompareNoCase(u"abcd", u"abcX", 3), 0);
    EXPECT_EQ(CompareNoCase(u"Group - Setting é", u"Group - Setting E"), 0);
    // The first 16 units end just before the digit, so the differing numbers are not reached.
    EXPECT_EQ(CompareNoCase(u"Group - Setting 1", u"Group - Setting 2", 16), 0);
    EXPECT_EQ(CompareNoCase(std::u16string_view(u"a\0b", 3), std::u16string_view(u"a\0c", 3)), 0);
    EXPECT_EQ(YString::CompareNoCaseAt(u"xxGain", 2, u"-GAINS", 1, 4), 0);
    EXPECT_FALSE(StartsWithNoCase(u"Ga", u"gain"));
}

TEST(CompareCase, IgnoresOnlyAccents) {
    EXPECT_EQ(CompareCase(u"é", u"e"), 0);
    EXPECT_EQ(CompareCase(u"a", u"A"), 32);
}

// Decomposition is repeated until a base remains: U+1EA4 passes through Â to reach A. Units
// without a base to reduce to, such as the Hangul syllable U+AC00, come back unchanged.
TEST(BaseCharacter, FollowsTheFullDecomposition) {
    const std::pair<char16_t, char16_t> cases[] = {{0x00C0, u'A'},   {0x1EA4, u'A'},   {0x0385, 0x00A8},
                                                   {0x1E9B, 0x017F}, {0xFB4E, 0x05E4}, {0x0344, 0x0344},
                                                   {0xAC00, 0xAC00}, {0xFFFF, 0xFFFF}};
    for (const auto& [unit, base] : cases) EXPECT_EQ(BaseCharacter(unit), base);

    int changed = 0;
    // The counter is an int because a char16_t would wrap to 0 after 0xFFFF and the loop would not
    // end.
    for (int unit = 0; unit <= 0xFFFF; ++unit) changed += BaseCharacter(static_cast<char16_t>(unit)) != unit;
    EXPECT_EQ(changed, 988);
}

// Folded units are shifted by their index and combined with exclusive or. é keeps its accent, and
// its byte 0xE9 appears sign-extended. The 16-unit text yields just its first letter; in the
// 20-unit one the b at index 4 counts too, shifted by 4.
TEST(HashNoCase, ReadsLittleOfLongTexts) {
    EXPECT_EQ(HashNoCase(u""), 0u);
    EXPECT_EQ(HashNoCase(u"ABc"), 0x61u ^ 0x62u << 1 ^ 0x63u << 2);
    EXPECT_EQ(HashNoCase(u"é"), 0xFFFFFFE9u);
    EXPECT_EQ(HashNoCase(u"A123456789012345"), 0x61u);
    EXPECT_EQ(HashNoCase(u"A123B567890123456789"), 0x61u ^ 0x62u << 4);
}

TEST(EnumNameTable, FindsWholeIdentifiersInAnyCase) {
    // Some names contain others, such as Left within Left + Right, so a search that accepts a
    // partial match would return the wrong index.
    const EnumNameTable names{u"Left + Right",       u"Left",    u"Right", u"Mono", u"Stereo", u"Mono + Stereo",
                              u"Left + Right (neg)", u"Surround"};
    for (int value = 0; value < names.Count(); ++value)
        EXPECT_EQ(names.Find(YString(names.Name(value)).ToUpper()), value);
    // Prefixes and longer words fall back to the given default. So does Śtereo: accents count
    // here, unlike in CompareNoCase.
    for (const YString text : {u"", u"Monophonic", u"Mon", u"Quad", u"Śtereo"})
        EXPECT_EQ(names.Parse(text, -1), -1) << text;
    EXPECT_TRUE(names.Name(-1).empty());
    EXPECT_TRUE(names.Name(8).empty());
}

// A text contained in the other as written gets the best score, and an empty one is contained in
// anything. Otherwise a run of n matching words adds n squared: in gain low the two words match
// separately, 1 + 1. Numbers belong to the word before them, so Band 2 is one word and shares
// nothing with Band 3.
TEST(CompareWords, ScoresRunsBySquares) {
    EXPECT_EQ(CompareWords(u"Gain", u"Output Gain!"), kBestWordMatch);
    EXPECT_EQ(CompareWords(u"", u"Gain"), kBestWordMatch);
    EXPECT_EQ(CompareWords(u"Low Gain", u"gain low"), 2);
    EXPECT_EQ(CompareWords(u"Low Gain", u"low gain"), 4 + 1);
    EXPECT_EQ(CompareWords(u"Band 2 Gain", u"band 2 frequency"), 1);
    EXPECT_EQ(CompareWords(u"Band 2", u"Band 3"), 0);

    // Punctuation is stripped and empty entries vanish. The 1 has no word before it and stands
    // alone, while 2 and 3 both join Band across the empty entry.
    YStringList words{u"-", u"1", u"Band", u"2", u"", u"3", u"Q!"};
    SplitWords(words);
    EXPECT_EQ(words, (YStringList{u"1", u"Band 2 3", u"Q"}));
}

TEST(YCharFilter, AdmitsItsCharactersAndNamesItsKeys) {
    using namespace YCharFilter;
    const YString offered = u"aFgZ09 -.,+_éŁš";
    const struct {
        const Interface& filter;
        YString admitted;
        // Bits that add up: letters give 1, integers 2, and letters with digits 3.
        int mask;
    } cases[] = {{AllFilter, offered, 23},          {LettersFilter, u"aFgZ", 1},      {AlphaFilter, u"aFgZ09 -.", 7},
                 {AlphaStrictFilter, u"aFgZ09", 3}, {IntegerHexaFilter, u"aF09", 10}, {IntegerFilter, u"09-", 2},
                 {FloatFilter, u"09-.", 6}};
    for (const auto& [filter, admitted, mask] : cases) {
        YString passed;
        for (const char16_t unit : offered)
            if (filter.IsAllowed(unit)) passed += unit;
        EXPECT_EQ(passed, admitted);
        EXPECT_EQ(filter.GetKeyboardMask(), mask);
    }
}

}  // namespace
}  // namespace ondrima
