/*
 * Checks that a freshly created plug-in instance has the product's identity and defaults, shares
 * no equalizer with another instance, and saves and loads its preset slots properly. The fixture
 * makes a new instance for each test. State goes in and out as XML through Store, and the
 * downcasting helpers reach the product and its effect for what the XML doesn't show.
 */
#include <gtest/gtest.h>

#include "audio/effect/YGraphicalEqualizerAudioEffectPlugin.h"
#include "product/Product.h"
#include "product/YTavrinkoAudioEffectPlugin.h"
#include "support/common/TestModule.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

using Equalizer = YGraphicalEqualizerAudioEffectPlugin;

struct ProductInstance : testing::Test {
    // The cast to a reference throws std::bad_cast if the factory made another type, so the test
    // fails there instead of going on with a wrong object.
    static YTavrinkoAudioEffectPlugin& Product(const std::unique_ptr<YAudioPlugin>& instance) {
        return dynamic_cast<YTavrinkoAudioEffectPlugin&>(*instance);
    }
    static Equalizer& EqualizerOf(const std::unique_ptr<YAudioPlugin>& instance) {
        return dynamic_cast<Equalizer&>(*Product(instance).GetEffect());
    }

    YXmlItem Saved() {
        YXmlItem state(u"settings");
        EXPECT_TRUE(instance->Store(YXmlStore::Saving(state)));
        return state;
    }
    void Load(const std::string& document) {
        YXmlItem state = ParseXmlText(document);
        EXPECT_TRUE(instance->Store(YXmlStore::Loading(state)));
    }

    // Declared before the instance, so that it is constructed first and destroyed last.
    const TestModule module;
    const std::unique_ptr<YAudioPlugin> instance = CreatePluginInstance();
};

TEST_F(ProductInstance, IsOndrimaWithAnEqualizerOfItsOwn) {
    const std::unique_ptr<YAudioPlugin> other = CreatePluginInstance();
    for (const std::unique_ptr<YAudioPlugin>* each : {&instance, &other}) {
        YTavrinkoAudioEffectPlugin& product = Product(*each);
        EXPECT_EQ(product.pluginName, u"Ondrima");
        EXPECT_EQ(product.makerName, u"Tavrinko");
        EXPECT_EQ(product.GetPresetManager().GetName(), u"Ondrima");
        EXPECT_EQ(product.defaultEditorSize, (EditorSize{550, 400}));
        EXPECT_EQ(product.defaultEditorMode, EditorMode::Knobs);
        EXPECT_FALSE(product.followHostTransport);
        EXPECT_FALSE(product.agcEnabled);
    }
    // Stops the test if both share one effect, as the write below would then show up in both.
    ASSERT_NE(&EqualizerOf(instance), &EqualizerOf(other));
    EqualizerOf(instance).GetParameter(Equalizer::Gain).real.value = 5;
    EXPECT_EQ(EqualizerOf(other).GetParameter(Equalizer::Gain).real.value, 0);
}

TEST_F(ProductInstance, StartsWithEverySlotHoldingTheLiveSettings) {
    YXmlItem live;
    ASSERT_TRUE(Product(instance).StoreSettings(YXmlStore::Saving(live)));

    const YXmlItem state = Saved();
    EXPECT_EQ(state.GetAttributeDefault("AGC"), u"0");
    EXPECT_EQ(state.GetAttributeDefault("PresetIndex"), u"0");
    EXPECT_FALSE(state.FindSubItem("Preset0"));
    // Slot 0 is the current one and has no sub-item, so the comparison begins at 1.
    for (int slot = 1; slot < PresetSlots::kCount; ++slot) {
        const YString name = YString("Preset") + static_cast<char16_t>(u'0' + slot);
        // The element's name is part of the compared text, so the live settings take each slot's
        // name in turn.
        live.SetName(name);
        ASSERT_TRUE(state.FindSubItem(name)) << slot;
        EXPECT_EQ(ToXmlText(state.GetRequiredSubItem(name)), ToXmlText(live)) << slot;
    }
}

TEST_F(ProductInstance, AStoredSlotIndexOutsideTheSlotsOrNoneKeepsTheCurrentSlot) {
    // Slot 3 differs from the initial 0, so a fallback to the first slot would show.
    Load(R"(<settings PresetIndex="3"/>)");
    for (const char* attributes : {"", R"(PresetIndex="-1")", R"(PresetIndex="8")", R"(PresetIndex="2147483647")"}) {
        Load(std::string("<settings ") + attributes + "/>");
        EXPECT_EQ(Product(instance).GetSlots().GetCurrent(), 3) << attributes;
        EXPECT_EQ(Product(instance).GetSlots().requested, 3) << attributes;
        EXPECT_EQ(Saved().GetAttributeDefault("PresetIndex"), u"3") << attributes;
    }
}

}  // namespace
}  // namespace ondrima
