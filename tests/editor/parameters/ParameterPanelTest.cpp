#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "audio/plugin/YPresetManagerPluginGroupBase.h"
#include "editor/parameters/AdapterEditorPart.h"
#include "editor/parameters/ParameterControls.h"
#include "editor/parameters/ParameterSelector.h"
#include "editor/parameters/YPluginParameters.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YSelector.h"
#include "gui/inputs/YEdit.h"
#include "gui/inputs/YKnob.h"
#include "gui/inputs/YSwitcher.h"
#include "gui/inputs/YTracker.h"
#include "gui/inputs/YValueButton.h"
#include "gui/lists/YTreeControl.h"
#include "gui/styles/YTexturedStyle.h"
#include "support/audio/FakeEffect.h"
#include "support/audio/FakeHost.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

using Info = YParameterInfo;

constexpr const char* kShapes[] = {"Sine", "Square", "Saw"};

/// A test describes the parameters, and then calls Open.
class ParameterPanelTest : public GuiTestWith<YTexturedStyle> {
protected:
    struct DescribedEffect : FakeEffect {
        DescribedEffect() { info.parameters = *described; }
        static inline std::vector<Info>* described = nullptr;
    };

    Info& Describe(Info record) { return records.emplace_back(std::move(record)); }
    Info& DescribeNumber(const YString& id) { return Describe(Info::Float(id, id, 0, 10, 5)); }
    Info& DescribeOther(ParameterType type, const YString& id) {
        Info& record = Describe({});
        record.type = type;
        record.name = record.identifier = id;
        return record;
    }

    void Load() {
        DescribedEffect::described = &records;
        plugin.Initialize(u"Test", u"Maker", PluginInterface<DescribedEffect>, {});
    }
    void Open() {
        if (!plugin.GetEffect()) Load();
        part.emplace(plugin, window);
        window.windowFlags.autoSaveState = false;
        ShowWindow(window);
    }

    FakeEffect& Effect() { return static_cast<FakeEffect&>(*plugin.GetEffect()); }
    YControl& Find(const YString& id) { return FindControl(window, id); }
    YPoint PlaceOf(const YString& id) { return Find(id).GetAbsolutePosition(); }
    YButton& CaptionButton(const YString& group, int index) {
        return *style.GetCaptionButtonTag(*Find(group).GetAddedCaptionButtons().at(index));
    }

    std::vector<Info> records;
    std::atomic<bool> groupOn = true;
    YAudioEffectPluginToAudioPluginAdapter plugin;
    FakeHost host{plugin};
    YWindow window{u"Editor"};
    std::optional<AdapterEditorPart> part;
};

TEST_F(ParameterPanelTest, TheControlFollowsFromTheRecordAndTheMode) {
    const auto flagged = [](Info record, bool ParameterLayout::*flag) {
        record.layout.*flag = true;
        return record;
    };
    const Info real = Info::Float(u"N", u"n", 0, 1, 0), whole = Info::Integer(u"N", u"n", 0, 9, 0);
    const Info choice = Info::Enumeration(u"N", u"n", kShapes, 0), toggle = Info::Switch(u"N", u"n", false);
    struct Case {
        Info record;
        EditorMode mode;
        const std::type_info& control;
        bool needsLabel;
    };
    using enum EditorMode;
    for (Case c : {Case{real, Sliders, typeid(YTracker), true},
                   {real, Buttons, typeid(YValueButton), true},
                   {whole, Knobs, typeid(YKnob), false},
                   {flagged(whole, &ParameterLayout::asSwitcher), Knobs, typeid(YSwitcher), true},
                   {choice, Knobs, typeid(YSwitcher), true},
                   {flagged(choice, &ParameterLayout::asSelector), Knobs, typeid(YSelector), true},
                   {toggle, Sliders, typeid(YCheckBox), false},
                   {flagged(toggle, &ParameterLayout::asSwitchButton), Sliders, typeid(YButton), false}}) {
        const auto [control, needsLabel] = CreateParameterControl(c.record, window, c.mode);
        EXPECT_STREQ(typeid(control).name(), c.control.name());
        EXPECT_EQ(needsLabel, c.needsLabel) << c.control.name();
        EXPECT_EQ(control.GetHelp(), u"");
        control.Delete();
    }
}

TEST_F(ParameterPanelTest, ANumberHasItsScaleItsDefaultAndARangeInItsHelp) {
    Info& record = DescribeNumber(u"Depth");
    record.help = u"Deep.";
    record.real.curve = ParameterCurve::Square;
    record.real.value = 2.5;
    static const Info* live;
    live = &record;
    record.textFunction = [](Info& shown, const YString&) {
        EXPECT_EQ(live->real.value, 2.5) << "The audio thread would hear that.";
        return YString::FromInteger(static_cast<int>(shown.real.value)) + u" m";
    };
    auto& tracker = dynamic_cast<YTracker&>(CreateParameterControl(record, window, EditorMode::Sliders).control);
    EXPECT_EQ(tracker.GetHelp(), u"Deep.<p><range>Range: 0 m to 10 m, default 5 m</range>");
    EXPECT_EQ(tracker.GetValue()->GetDisplayText(), u"2 m");
    EXPECT_EQ(tracker.GetValue()->Get01(), 0.5);
    tracker.GetValue()->Step(1, 0);
    EXPECT_DOUBLE_EQ(record.real.value, 2.505);
    tracker.GetValue()->ResetToDefault();
    EXPECT_EQ(record.real.value, 5);
}

TEST_F(ParameterPanelTest, ParametersMoveOnceAndFillTheColumns) {
    DescribeNumber(u"a").layout.views[0].moveOffset = 2;
    DescribeNumber(u"b").layout.views[0].columns = 2;
    DescribeNumber(u"c");
    DescribeNumber(u"d").layout.views[0].moveOffset = 99;
    DescribeNumber(u"hidden").layout.hidden = true;
    DescribeNumber(u"e").layout.views[0].columns = 1;
    Open();

    // b c, a, e, d
    EXPECT_EQ(PlaceOf(u"b").y, PlaceOf(u"c").y);
    EXPECT_LT(PlaceOf(u"b").x, PlaceOf(u"c").x);
    EXPECT_LT(PlaceOf(u"c").y, PlaceOf(u"a").y);
    EXPECT_LT(PlaceOf(u"a").y, PlaceOf(u"e").y);
    EXPECT_LT(PlaceOf(u"e").y, PlaceOf(u"d").y);
    EXPECT_FALSE(TryFindControl(window, u"hidden"));
}

TEST_F(ParameterPanelTest, GroupsShareARowAndSwitchTheirContents) {
    DescribeNumber(u"level");
    for (const char16_t* name : {u"First", u"Second"}) {
        ParameterLayout& layout = Describe(Info::Group(name, name, records.size() == 1 ? &groupOn : nullptr)).layout;
        layout.views[0].joinsRow = layout.collapsible = true;
        DescribeNumber(YString(u"in") + name);
    }
    Describe(Info::Switch(u"Solo", u"solo", false)).layout.asCaptionButton = true;
    Open();
    Screenshot(window, u"parameter-groups");
    EXPECT_EQ(PlaceOf(u"MainContainer").y, PlaceOf(u"Group3").y);
    EXPECT_FALSE(Find(u"Group1").flags.collapsable);

    Click(CaptionButton(u"Group1", 0));
    EXPECT_FALSE(groupOn);
    EXPECT_FALSE(Find(u"inFirst").IsEnabledForInput());
    Click(CaptionButton(u"Group3", 0));
    EXPECT_TRUE(records.back().toggle.on);
    EXPECT_EQ(host.automation, (std::vector<std::pair<int, double>>{{1, 0}, {4, 1}}));

    plugin.SetParameter(1, 1, false);
    plugin.UpdatePendingEditors();
    EXPECT_TRUE(Find(u"inFirst").IsEnabledForInput());
    Find(u"Group3").SetCollapsed(true);
    EXPECT_TRUE(Find(u"Group1").IsCollapsed());
}

TEST_F(ParameterPanelTest, AGroupWithPresetsHasTheirButtons) {
    Describe(Info::Group(u"Tone", u"tone", nullptr));
    DescribeNumber(u"level");
    Load();
    YPresetManagerPluginGroupBase tone(Effect(), 0);
    YPresetManager presets(tone, u"Tone");
    Effect().GetInfo().parameters[0].group.presets = &presets;
    Open();

    EXPECT_EQ(Find(u"Group0").GetAddedCaptionButtons().size(), 2u);
    Click(CaptionButton(u"Group0", 1));
    EXPECT_EQ(FrontWindow().GetId(), u"Tonepresets");
}

TEST_F(ParameterPanelTest, EditsReachTheEffectAndItsReportsReachTheControls) {
    DescribeNumber(u"level");
    DescribeOther(ParameterType::Text, u"title");
    int pressed = -1;
    DescribeOther(ParameterType::PushButton, u"Go").onPress = [&](int index) { pressed = index; };
    records.back().exposed = false;
    Open();

    Effect().TakeCalls();
    Click(Find(u"title"));
    Type(u"x");
    EXPECT_EQ(records[1].text, u"x");
    EXPECT_EQ(Effect().TakeCalls(), "change update");
    Click(Find(u"Button2"));
    EXPECT_EQ(pressed, 2);

    records[0].real.value = 10;
    records[0].layout.enabled = false;
    Effect().CallHost(HostCommand::ParameterChanged, 0);
    Effect().CallHost(HostCommand::ParameterChanged, 99);
    Effect().CallHost(HostCommand::ParameterChanged, -1);
    Effect().CallHost(HostCommand::RefreshEditor);
    Settle();
    EXPECT_EQ(host.automation, (std::vector<std::pair<int, double>>{{0, 1}}));
    EXPECT_FALSE(Find(u"levelLabel").IsEnabled());

    Effect().CallHost(HostCommand::ParameterChanged, 0);
    part.reset();
    Settle();
    EXPECT_FALSE(TryFindControl(window, u"level"));
}

TEST_F(ParameterPanelTest, AdvancedParametersGetAWindowWhoseEditsReachTheHost) {
    DescribeNumber(u"main");
    DescribeNumber(u"both").layout.inAdvancedEditor = true;
    ParameterLayout& layout = DescribeNumber(u"advanced").layout;
    layout.inAdvancedEditor = true;
    layout.inMainEditor = false;
    Open();
    EXPECT_FALSE(TryFindControl(window, u"advanced"));

    Click(Find(u"AdvancedButton"));
    YControl& advanced = FrontWindow();
    Screenshot(advanced, u"advanced-settings");
    EXPECT_EQ(advanced.GetCaption(), u"Advanced settings");
    EXPECT_FALSE(TryFindControl(advanced, u"main"));
    auto& twin = FindControl<YTracker>(advanced, u"both");
    twin.SetValue01(1);
    Settle();
    EXPECT_EQ(host.automation, (std::vector<std::pair<int, double>>{{1, 1}}));
    EXPECT_EQ(FindControl<YTracker>(window, u"both").GetContent()->GetText(), twin.GetContent()->GetText());
}

TEST_F(ParameterPanelTest, AnEffectGetsAreasOfItsOwnInEveryArrangement) {
    DescribeNumber(u"level");
    Load();
    Effect().createEditorPart = [](EffectEditorAreas& areas) {
        for (YControl* area : {areas.user, areas.right}) area->layoutHints.minClientSize = {50, 50};
        return nullptr;
    };
    for (const int arrangement : {0, 1, 2, 3}) {
        Effect().GetInfo().editorLayout = {
            .ownArea = true, .rightColumnKeepsWidth = arrangement % 2 == 1, .areasSideBySide = arrangement >= 2};
        YWindow other(u"Other");
        other.windowFlags.autoSaveState = false;
        const AdapterEditorPart otherPart(plugin, other);
        ShowWindow(other);
        const auto rect = [&](const YString& id) {
            const YControl& control = FindControl(other, id);
            return YRect::FromSize(control.GetAbsolutePosition(), control.GetSize());
        };
        EXPECT_LT(rect(u"level").bottom, rect(u"user").top) << arrangement;
        EXPECT_LT(rect(u"level").right, rect(u"right").left) << arrangement;
    }
}

TEST_F(ParameterPanelTest, TheSelectorGivesAParameterOnlyIfOneIsChosen) {
    DescribeNumber(u"a").outerGroup = u"Band";
    DescribeNumber(u"b").outerGroup = u"Band";
    records[0].innerGroup = records[1].innerGroup = u"Shape";
    Load();
    const auto confirm = [&] { Click(FindControl(FrontWindow(), u"okbutton")); };

    Then(confirm);
    EXPECT_EQ(SelectParameter(plugin, nullptr, 1), 1);
    Then([&] { HitKey(YKey::Escape); });
    EXPECT_EQ(SelectParameter(plugin, nullptr, 1), -1);
    Then([&] {
        auto& tree = FindControl<YTreeControl>(FrontWindow(), u"tree");
        tree.SetFocus();
        HitKey(YKey::Up);  // To "Band", which has only a group.
        confirm();
    });
    EXPECT_EQ(SelectParameter(plugin, nullptr, 1), -1);
}

}  // namespace
}  // namespace ondrima
