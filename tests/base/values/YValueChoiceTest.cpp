/*
 * Covers values that pick one of several named items, either an enumeration with a table of names
 * or a list of texts. The first tests turn names into enumerators and back; the rest move a
 * YValueEnum or YValueList by position, wheel, item and text, and save and load it. Side has a
 * fallback of its own, which keeps the result for an unknown name apart from the first item and
 * from the default.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Elements.h"
#include "base/core/YStringList.h"
#include "base/values/ThreadPriorityNames.h"
#include "base/values/YLocale.h"
#include "base/values/YValueEnum.h"
#include "base/values/YValueList.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

enum class Side : std::uint8_t { Left, Right, Mix, Both, Neither };

// The order must follow the enumerators, since a name is found by index. The name may differ from
// the identifier, as "Left and right" does for Both.
const EnumNameTable& NamesOf(Side) {
    static const EnumNameTable names{u"Left", u"Right", u"Mix", u"Left and right", u"Neither"};
    return names;
}

// Chosen by overload for Side. Enumerations such as the countries below give their zero value for
// an unknown name instead.
constexpr Side FallbackOf(Side) {
    return Side::Mix;
}

TEST(NamedEnum, AnUnknownNameGivesTheFallbackOrThrows) {
    EXPECT_EQ(ParseEnum<Side>(u"LEFT AND RIGHT"), Side::Both);
    // Case is ignored but spaces are not, so the trailing space makes the name unknown.
    EXPECT_EQ(ParseEnum<Side>(u"Left "), Side::Mix);
    EXPECT_EQ(ParseEnumStrictly<Side>(u"left", u"Side"), Side::Left);
    // Even the strict form takes an empty text as the fallback; it throws for a text that is no
    // name.
    EXPECT_EQ(ParseEnumStrictly<Side>(u"", u"Side"), Side::Mix);
    EXPECT_YEXCEPTION(ParseEnumStrictly<Side>(u"up", u"Side"), u"Invalid Side identifier to parse (up).");
}

// Since the result must be the same index, this also proves that no two names of a table are equal
// when case is ignored.
template <class Enum>
void ExpectEveryNameToLeadBack(int count, Enum (*parse)(std::u16string_view)) {
    EXPECT_EQ(YValueEnum<Enum>().GetItemCount(), count);
    for (int index = 0; index < count; ++index)
        EXPECT_EQ(parse(YString(GetEnumName(Enum(index))).ToUpper()), Enum(index));
    EXPECT_EQ(parse(u"Atlantis"), Enum{});
}

TEST(NamedEnum, EveryLanguageCountryAndPriorityIsFoundByName) {
    ExpectEveryNameToLeadBack(142, ParseLanguage);
    ExpectEveryNameToLeadBack(241, ParseCountry);
    ExpectEveryNameToLeadBack(7, ParseThreadPriority);
}

TEST(YValueEnum, NeverLeavesItsItems) {
    // 60 lies outside the five items. Construction moves the shared variable to the last one,
    // index 4, which also becomes the default.
    std::atomic<Side> side = Side{60};
    YValueEnum<Side> value(&side);
    EXPECT_EQ(value.defaultIndex, 4);
    EXPECT_FALSE(value.Step(1, 3));
    EXPECT_FALSE(value.StepBy(INT_MAX));
    // 256 would turn into 0 if it were cut to the enumeration's byte before the range check.
    EXPECT_FALSE(value.SetItemIndex(256));
    EXPECT_FALSE(value.Set01(1e300));
    EXPECT_EQ(side, Side::Neither);

    // 0.4 * 4 = 1.6 rounds to item 2, whose own position is 0.5.
    EXPECT_TRUE(value.Set01(0.4));
    EXPECT_EQ(value.Get01(), 0.5);
    EXPECT_TRUE(value.StepBy(-5));
    EXPECT_EQ(side, Side::Left);

    EXPECT_EQ(value.GetDisplayContentAt(0.7).text, u"Left and right");
    for (const int index : {-1, 5}) EXPECT_EQ(value.GetItemContent(index).text, u"");
    // Positions that are only asked about are not clamped: 2 is past the last item and has no
    // text.
    EXPECT_EQ(value.GetDisplayContentAt(2).text, u"");

    side = Side{60};  // as one who shares the variable may set it
    EXPECT_EQ(value.GetDisplayText(), u"");
    EXPECT_EQ(value.GetItemIndex(), 4) << "the item that clamping gives, as a menu always has one";
}

TEST(YValueEnum, IsDefinedAndStoredByName) {
    YValueEnum<Side> value;
    // Without a "default" attribute the defined value also becomes the default.
    value.LoadDefinition(ElementWith({{"id", "side"}, {"value", "right"}}));
    EXPECT_EQ(Saved(value, u"side"), u"Right");
    EXPECT_EQ(value.defaultIndex, 1);

    value.LoadDefinition(ElementWith({{"default", "neither"}, {"value", "left"}}));
    EXPECT_EQ(value.GetDisplayText(), u"Left");
    // Three outcomes to keep apart: an unknown name gives the fallback Mix, a missing attribute
    // gives the default Neither, and the id "side" survives a definition that does not mention it.
    value.LoadXml(ElementWith({{"side", "unheard of"}}));
    EXPECT_EQ(value.GetDisplayText(), u"Mix");
    value.LoadXml(ElementWith({}));
    EXPECT_EQ(value.GetDisplayText(), u"Neither");
}

TEST(YValueList, SelectsTheFirstMatchAndIgnoresOtherTexts) {
    constexpr std::u16string_view kTable[]{u"Cafe", u"Tea", u"CAFE"};
    const YStringList list{u"Cafe", u"Tea", u"CAFE"};
    // Both kinds of source, a constant table and a YStringList, must behave alike. Both start at
    // "Tea".
    for (YValueList value : {YValueList(1, kTable), YValueList(1, list)}) {
        EXPECT_FALSE(value.SetDisplayText(u"Caf"));
        EXPECT_EQ(Saved(value), u"Tea");
        // "CAFE" matches entry 0 first, as case is ignored, so entry 2 cannot be reached by its
        // text.
        value.LoadXml(ElementWith({{"value", "CAFE"}}));
        EXPECT_EQ(value.variable.Get(), 0);
        // Going back to "Tea" makes the next call a real change. It shows that accents are ignored
        // too.
        EXPECT_TRUE(value.ResetToDefault());
        EXPECT_TRUE(value.SetDisplayText(u"caf\u00E9"));
    }
}

TEST(YValueList, SurvivesOneEntryOrNone) {
    YStringList names{u"Only"};
    const YValueList single(5, names);
    EXPECT_EQ(single.Get01(), 0);
    EXPECT_EQ(single.GetDisplayContentAt(1).text, u"Only");

    // The value reads the caller's list and holds no copy, so the clearing shows at once and the
    // list must outlive the value.
    names.Clear();
    EXPECT_EQ(single.GetDisplayText(), u"");
    YValueList empty(5, names);
    EXPECT_FALSE(empty.StepBy(1));
    EXPECT_EQ(empty.variable.Get(), 0);
    EXPECT_EQ(empty.GetDisplayContentAt(0).text, u"");
}

TEST(YValueChoice, ATextFunctionDecidesTheStoredTextOfAnEnumButNotOfAList) {
    constexpr std::u16string_view kTable[]{u"Tea"};
    YValueList list(0, kTable);
    YValueEnum<Side> enumeration;
    // The enumeration saves what its text function returns; the list saves its entry regardless.
    list.textFunction = enumeration.textFunction = [](const YString&) { return YString(u"own"); };
    EXPECT_EQ(Saved(list), u"Tea");
    EXPECT_EQ(Saved(enumeration), u"own");
}

}  // namespace
}  // namespace ondrima
