#include "audio/presets/PresetMixing.h"

#include <gtest/gtest.h>

#include <set>

#include "base/core/Random.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

/// Each preset has 40 attributes of its own, so one that was mixed in all but surely leaves a trace.
void AddPresets(YXmlItem& folder, int count) {
    for (int number = 0; number < count; ++number) {
        YXmlItem& preset = folder.AddSubItem("preset");
        for (int i = 0; i < 40; ++i) preset.SetAttributeInt(YString::FormatPrintf("a%d_%d", number, i), number);
    }
}

void AddFolder(YXmlItem& parent, const YString& name, int presetCount) {
    YXmlItem& folder = parent.AddSubItem("Directory");
    folder.SetAttribute("Name", name);
    AddPresets(folder, presetCount);
}

int CountIngredients(const YXmlItem& mixture) {
    std::set<YString> numbers;
    for (const YAttribute& attribute : mixture.Attributes()) numbers.insert(attribute.value);
    return static_cast<int>(numbers.size());
}

TEST(PresetMixing, MixesInMorePresetsTheLargerThePool) {
    struct Case {
        const char* folder;
        int presets, extras, variety;
    };
    SetRandomState(1);
    for (const Case& c : {Case{"Other", 2, 1, 2},
                          {"Other", 8, 1, 8},
                          {"randomizer", 9, 2, 9},
                          {"Other", 125, 4, 125},
                          {"Other", 126, 5, 126},
                          {"Other", 220, 5, 220},
                          {"Randomizer Multi", 3, 1, 9},
                          {"Randomizer Multi", 5, 2, 25},
                          {"Randomizer Multi", 20, 8, 400}}) {
        YXmlItem document("r");
        AddFolder(document, c.folder, c.presets);
        const MixedPreset mixture = MixRandomPresets(document).value();
        EXPECT_EQ(CountIngredients(mixture.preset), 1 + c.extras) << c.presets;
        EXPECT_EQ(mixture.variety, c.variety);
        EXPECT_EQ(mixture.preset.GetRequiredSubItem("ActivePreset").GetAttributeInt("Edit"), 1);
    }
}

TEST(PresetMixing, KeepsToTheSpecialFoldersAndTossesACoinBetweenThem) {
    YXmlItem document("r");
    AddPresets(document, 10);
    AddFolder(document, "Randomizer", 1);
    EXPECT_FALSE(MixRandomPresets(document));

    AddPresets(document.GetRequiredSubItem("Directory"), 1);
    AddFolder(document, "Randomizer Multi", 3);
    SetRandomState(0);  // The first draw is 38.
    EXPECT_EQ(MixRandomPresets(document).value().variety, 2);
    SetRandomState(1);  // 41.
    EXPECT_EQ(MixRandomPresets(document).value().variety, 9);
}

TEST(PresetMixing, FollowsTheDrawsInOrder) {
    // From this state the low three bits of the draws are 1 3 6 4 1 4 6 6 2 0 1 1 1: the text is taken; the first
    // pair is mixed (text no, x no); the second is replaced; of six without a partner the last is taken; both
    // attributes are.
    SetRandomState(1);
    YXmlItem target = ParseXmlText("<t own=1 a=t><P x=t1/><P x=t2/><Lone/></t>");
    YXmlItem source =
        ParseXmlText("<s a=s b=s>text<p x=s1/><p x=s2><Deep/></p><A/><B/><C/><D/><E/><F y=1><Deep/></F></s>");
    RandomMixXmlItems(target, source);
    EXPECT_EQ(ToXmlText(target),
              ToXmlText(ParseXmlText("<t own=1 a=s b=s>text<P x=t1/><p x=s2><Deep/></p><Lone/><F y=1/></t>")));
}

}  // namespace
}  // namespace ondrima
