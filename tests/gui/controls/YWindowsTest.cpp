/*
 * Covers the life of the global registry, the refresh after a style change and the reading of type
 * names. A registry is bound to a module: creating it again yields the same one, and it goes when
 * the module does. The event processor is global and outlives it, so the tests also check that no
 * wake-up is left behind there.
 */
#include "Witness.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

// Fails only when the definition is loaded, so the style object itself already exists when the
// start has to be undone.
struct BrokenStyle : FixedMetricStyle {
    void LoadDefinition(YWindows&) override { throw YException("No style definition has been found."); }
};

TEST(WindowRegistry, IsMadeOnceAndEndsWithItsModule) {
    {
        TestModule module;
        const auto create = [&] {
            return &YWindows::CreateGlobal(module, std::make_unique<FixedMetricStyle>(),
                                           std::make_unique<OffScreenPort>());
        };
        YWindows* first = create();
        EXPECT_EQ(create(), first);
        EXPECT_EQ(first->GetDefaultStyle().GetOwner(), first);
        // The factory throws if it is called, so success shows that an existing registry is used
        // without making a style.
        EXPECT_TRUE(InitializeYWindows([]() -> std::unique_ptr<YStyle> { throw YException("Not needed."); }));
        EXPECT_EQ(YWindows::Find(), first);
    }
    EXPECT_EQ(YWindows::Find(), nullptr);
    EXPECT_FALSE(GlobalEventProcessor().HasWakeUp());
}

TEST(WindowRegistry, AFailedStartLeavesNone) {
    TestModule module;
    EXPECT_THROW(YWindows::CreateGlobal(module, std::make_unique<BrokenStyle>(), std::make_unique<OffScreenPort>()),
                 YException);
    // The same failure comes back as false here, whereas CreateGlobal lets the exception out.
    EXPECT_FALSE(InitializeYWindows([] { return std::make_unique<BrokenStyle>(); }));
    EXPECT_EQ(YWindows::Find(), nullptr);
    EXPECT_FALSE(GlobalEventProcessor().HasWakeUp());
}

using StyleChange = GuiTest;

TEST_F(StyleChange, AChangedStyleRefreshesOnlyItsOwnWindows) {
    FixedMetricStyle other;
    WitnessWindow plain, styled;
    styled.SetStyle(&other);
    for (WitnessWindow* window : {&plain, &styled}) ShowWindow(*window);

    style.Of(YControlType::Window).frame = other.Of(YControlType::Window).frame = 9;
    // Null stands for the default style. Both styles have changed by now, but the styled window
    // keeps its old frame of 4 until its own style is refreshed.
    registry.RefreshStyleWindows(nullptr);
    EXPECT_EQ(plain.GetContentRect().left, 9);
    EXPECT_EQ(styled.GetContentRect().left, 4);
    registry.RefreshStyleWindows(&other);
    EXPECT_EQ(styled.GetContentRect().left, 9);
}

TEST(ControlTypeNames, AreReadInAnyCaseAndUnknownOnesAreTheFirst) {
    EXPECT_EQ(NamesOf(YControlType{}).Count(), kControlTypeCount);
    EXPECT_EQ(ParseControlType(u"CHECKBOX"), YControlType::CheckBox);
    EXPECT_EQ(ParseControlType(u"treecontrol"), YControlType::TreeControl);
    // The blank at the end is not trimmed, so this is an unknown name and gives the first value.
    EXPECT_EQ(ParseControlType(u"knob "), YControlType::Empty);
    EXPECT_EQ(ParseCaptionType(u"Large"), YCaptionType::Large);
    EXPECT_EQ(ParseCheckBoxState(u"grayed"), YCheckBoxState::Grayed);
}

}  // namespace
}  // namespace ondrima
