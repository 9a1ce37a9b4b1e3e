/*
 * Checks how a tree of presets is numbered, compressed, decoded and merged, with small XML texts
 * as input. Compression replaces a preset's content in place with hex digits, and DecodePresetItem
 * gives the whole element back from them. Merging works folder by folder and compares names
 * without regard to case.
 */
#include "audio/presets/PresetDocument.h"

#include <gtest/gtest.h>

#include "audio/presets/PresetMerging.h"
#include "audio/presets/PresetName.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

// The value is 0 here, while CompressPresets writes 1; decoding works with either.
YXmlItem CompressedPresetItem(const YString& digits) {
    YXmlItem preset("preset", digits);
    preset.SetAttribute("compressed", "0");
    return preset;
}

TEST(PresetOrder, CountsTheOwnPresetsOfAFolderBeforeItsFolders) {
    YXmlItem root = ParseXmlText(
        "<any><preset name=A/>"
        "<Directory><preset name=B/><directory><preset name=C/></directory><PRESET name=D/></Directory>"
        "<preset name=E/><other><preset name=hidden/></other><Directory><preset name=G/></Directory></any>");
    YString order;
    for (const YXmlItem* preset : CollectPresetItems(root)) order += *GetPresetCaption(*preset);
    // A and E lie in the root, B and D in the first folder, C in the folder inside it, and G in
    // the last. Element names match in any case, but other is not a folder and is not entered.
    EXPECT_EQ(order, u"AEBDCG");
    EXPECT_EQ(FindPresetIndex(root, root.GetSubItem(2)), 1);
    EXPECT_EQ(FindPresetIndex(root, root.GetSubItem(3).GetSubItem(0)), -1);
}

TEST(PresetCompression, KeepsTheWholeElementAndHappensOnce) {
    YXmlItem root = ParseXmlText(
        R"(<r><Directory><preset name="Café &amp; co" ExchangeIndex=3 Gain=0.5><preset>text</preset></preset></Directory></r>)");
    YXmlItem& preset = *CollectPresetItems(root).at(0);
    const std::string original = ToXmlText(preset);

    EXPECT_EQ(CompressPresets(root), 1);
    // Only the name and the compressed mark stay outside. ExchangeIndex, Gain and the inner preset
    // move into the digits, and the inner one is not counted separately.
    EXPECT_EQ(preset.Attributes().size(), 2u);
    EXPECT_EQ(preset.GetAttributeDefault("compressed"), u"1");
    EXPECT_EQ(GetPresetCaption(preset), u"Café & co");
    EXPECT_EQ(preset.GetSubItemCount(), 0);
    EXPECT_EQ(CompressPresets(root), 0);
    EXPECT_EQ(ToXmlText(DecodePresetItem(preset)), original);
}

TEST(PresetCompression, StopsAtTheFirstNamelessPreset) {
    YXmlItem root = ParseXmlText("<r><preset name=a/><preset/><preset name=b/></r>");
    // The result is 0 although the first preset has been compressed by then, so 0 does not mean
    // that the tree is unchanged.
    EXPECT_EQ(CompressPresets(root), 0);
    EXPECT_TRUE(IsPresetCompressed(root.GetSubItem(0)));
    EXPECT_FALSE(IsPresetCompressed(root.GetSubItem(1)));
    EXPECT_FALSE(IsPresetCompressed(root.GetSubItem(2)));
}

// The digits are XML that was never deflated. A ninth digit has no partner and is ignored.
TEST(PresetDecoding, AcceptsPlainXmlInEitherCaseAndAnOddDigit) {
    for (const char* digits : {"3C7A2F3E", "3c7a2f3e", "3C7A2F3E7"})
        EXPECT_EQ(DecodePresetItem(CompressedPresetItem(digits)).GetName(), u"z") << digits;
}

TEST(PresetDecoding, RefusesDamagedAndEmptyContent) {
    EXPECT_YEXCEPTION(DecodePresetItem(CompressedPresetItem("3G")), u"Invalid character to be converted to a number.");
    EXPECT_YEXCEPTION(DecodePresetItem(CompressedPresetItem("")), u"The XML does not contain any elements.");

    YXmlItem root = ParseXmlText("<r><preset name=a><Point x=1/><Point x=2/><Point x=3/></preset></r>");
    CompressPresets(root);
    const YString digits = root.GetSubItem(0).GetText();
    // Thirty digits are fifteen bytes, so the compressed data breaks off before its end.
    EXPECT_THROW(DecodePresetItem(CompressedPresetItem(digits.SubString(0, digits.Length() - 30))), YException);
}

TEST(PresetCaption, TellsAnEmptyNameFromNone) {
    EXPECT_EQ(GetPresetCaption(ParseXmlText(R"(<preset name=""/>)")), u"Unnamed preset");
    EXPECT_FALSE(GetPresetCaption(ParseXmlText("<preset/>")));
}

TEST(PresetMerging, AddsWhatIsNewInEachFolderAndMarksIt) {
    YXmlItem local = ParseXmlText("<r><Directory Name=F><preset name=a/></Directory><preset name=b v=mine/></r>");
    const YXmlItem incoming =
        ParseXmlText("<s><Directory Name=G><Directory Name=H><preset name=e ExchangeIndex=9/></Directory></Directory>"
                     "<preset name=B v=theirs/><preset name=a/><preset name=a ExchangeIndex=9/>"
                     "<Directory Name=f><preset name=A/><preset name=d/></Directory></s>");

    // Adds d to F, both presets named a to the root, and e with its new folders. The a inside F
    // does not stand in the way of those in the root, and B leaves b as it was. The given -1
    // replaces the index 9 of the source.
    EXPECT_EQ(MergePresetTrees(local, incoming, -1), 4);
    EXPECT_EQ(
        ToXmlText(local),
        ToXmlText(ParseXmlText(
            "<r><Directory Name=F><preset name=a/><preset name=d ExchangeIndex=-1/></Directory>"
            "<preset name=b v=mine/><preset name=a ExchangeIndex=-1/><preset name=a ExchangeIndex=-1/>"
            "<Directory Name=G><Directory Name=H><preset name=e ExchangeIndex=-1/></Directory></Directory></r>")));
    EXPECT_EQ(MergePresetTrees(local, incoming, 5), 0);
    // Only b and the first a in F are still without an index, since a merge does not mark presets
    // that were already there.
    EXPECT_EQ(SetExchangeIndex(local, false, "0"), 2);
}

TEST(PresetMerging, StopsAtAMissingName) {
    YXmlItem local("r");
    EXPECT_YEXCEPTION(MergePresetTrees(local, ParseXmlText("<s><preset name=a/><preset/></s>"), 0),
                      u"Could not find required attribute (name).");
    // The preset before the nameless one has already been added, so a caller that needs all or
    // nothing must merge into a copy.
    EXPECT_EQ(local.GetSubItemCount(), 1);
    EXPECT_YEXCEPTION(MergePresetTrees(local, ParseXmlText("<s><Directory/></s>"), 0),
                      u"Could not find required attribute (Name).");
}

}  // namespace
}  // namespace ondrima
