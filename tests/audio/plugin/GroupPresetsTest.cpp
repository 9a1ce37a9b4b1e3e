/*
 * Checks that mixing presets into one parameter group leaves a neighbouring group untouched.
 */
#include <gtest/gtest.h>

#include "ParameterRig.h"
#include "audio/plugin/YPresetManagerPluginGroupBase.h"
#include "audio/presets/YPresetManager.h"
#include "support/common/TestModule.h"

namespace ondrima {
namespace {

TEST(GroupPresets, AreMixedIntoTheirOwnGroupAlone) {
    const TestModule module;
    ParameterRig rig;
    rig.Load({YParameterInfo::Group("Low", "low"), YParameterInfo::Float("Gain", "gain 1", 0, 1, 0.25),
              YParameterInfo::Group("High", "high"), YParameterInfo::Float("Gain", "gain 2", 0, 1, 0.25)});
    // The 2 is the record index of the High group; group records take no parameter number, so its
    // gain is parameter 1.
    YPresetManagerPluginGroupBase high(rig.effect, 2);
    YPresetManager presets(high, "Band");
    rig.records[2].group.presets = &presets;
    for (int count = 0; count < 3; ++count) presets.AddCurrentAsPreset([](auto&&...) { return YString("Quiet"); });

    rig.SetParameter(0, 1, true);
    rig.SetParameter(1, 1, true);
    rig.effect.RandomizeGroupsFromPresets();
    // The Low group has no presets and keeps its 1, while the other gain returns to the stored
    // 0.25.
    EXPECT_EQ(rig.GetParameter(0), 1);
    EXPECT_DOUBLE_EQ(rig.GetParameter(1), 0.25);
    EXPECT_GT(rig.effect.updates, 0);
}

}  // namespace
}  // namespace ondrima
