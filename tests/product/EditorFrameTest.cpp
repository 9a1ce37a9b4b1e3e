/*
 * Works the parts of the editor around the graph: its title bar, copy and paste, rebuilding, size
 * and style. The tests compare what is shown with the plug-in's settings, with what the fake host
 * recorded and with the gain measured on audio. Some open a second instance on the same port,
 * which shows what passes between instances through the clipboard or stored files and what must
 * not.
 */
#include "audio/plugin/PluginConfiguration.h"
#include "base/module/Configuration.h"
#include "base/text/XmlBudget.h"
#include "base/text/XmlDocument.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YStyle.h"
#include "gui/inputs/YKnob.h"
#include "gui/inputs/YTracker.h"
#include "gui/lists/YMenu.h"
#include "product/ProductStyle.h"
#include "support/common/XmlText.h"
#include "support/editor/EditorTest.h"
#include "support/gui/BoxReading.h"

namespace ondrima {
namespace {

struct EditorFrameTest : EditorTest {
    YString ChannelModeCaption() {
        return dynamic_cast<YButton&>(CaptionButton(u"ChannelMode")).GetContent()->GetText();
    }

    // The number of a mode is also the index of its item. The menu is not expected to close,
    // because a disabled item leaves it open.
    void ChooseChannelMode(PluginChannelMode mode) {
        Click(CaptionButton(u"ChannelMode"));
        auto& menu = dynamic_cast<YMenu&>(FrontWindow());
        Screenshot(menu, u"channel-modes");
        // Text is measured with a drawer made for this menu, so that the width compared below is
        // the one its style would give.
        const auto drawer = menu.GetStyle().GetRenderer().CreateDrawer(menu);
        const YContentData& widest = *menu.GetItem(static_cast<int>(PluginChannelMode::RightNegated)).content;
        EXPECT_GE(menu.GetItemRect(0).Width(), widest.ComputeSize(*drawer).width) << "A text would wrap.";
        Click(menu, menu.GetItemRect(static_cast<int>(mode)).Center());
    }
};

TEST_F(EditorFrameTest, TheChannelModeMenuSetsTheModeAndTheCaptionFollowsAStateToo) {
    // Taken before any change, so that loading it at the end has to bring the caption back from
    // "R" to "L+R".
    const YXmlItem stereo = SaveState();
    EXPECT_EQ(ChannelModeCaption(), u"L+R");
    // A gain of 6 dB makes processing audible: once only the right channel is processed, the
    // measured gain falls to 0.
    Value(Equalizer::Gain) = 6;

    ChooseChannelMode(PluginChannelMode::Right);
    EXPECT_EQ(ChannelModeCaption(), u"R");
    EXPECT_NEAR(MeasureGain(1000), 0, 0.01) << "The left channel is no longer processed.";

    ChooseChannelMode(PluginChannelMode::Surround);  // It is disabled, so the menu stays.
    HitKey(YKey::Escape);
    EXPECT_EQ(plugin.channelMode, PluginChannelMode::Right);

    LoadState(stereo);
    // The caption follows a loaded state only when the editor takes its next turn.
    Settle();
    EXPECT_EQ(ChannelModeCaption(), u"L+R");
}

TEST_F(EditorFrameTest, BypassTellsTheHostAndPanicReportsTheLatency) {
    Click(CaptionButton(u"Bypass"));
    EXPECT_TRUE(plugin.bypass);
    Click(CaptionButton(u"Bypass"));
    EXPECT_EQ(host.bypasses, (std::vector{true, false}));

    Automate(Equalizer::Quality, 0);
    Click(CaptionButton(u"Panic"));
    // Quality 0 has a latency of 2048 samples, and that must be the last value the host holds
    // after the click.
    EXPECT_EQ(host.latencies.back(), 2048);
}

// A click while a state is read comes after that state, as the host's bypass does.
TEST_F(EditorFrameTest, BypassClickedWhileAStateIsReadAppliesAfterIt) {
    const YXmlItem state = SaveState();
    {
        // While this lives, changes wait for the state to come. The click therefore leaves the
        // member as it was, but IsBypassed already answers with the waiting value.
        const YAudioPlugin::ReplacementAhead reading(plugin);
        Click(CaptionButton(u"Bypass"));
        EXPECT_FALSE(plugin.bypass);
        EXPECT_TRUE(plugin.IsBypassed()) << "A read answers what is held";
        LoadState(state);
    }
    EXPECT_EQ(host.bypasses, std::vector{true});
    // Running audio lets the waiting bypass take effect. The host was told of it once, and loading
    // the state did not report it again.
    MeasureGain(1000);
    EXPECT_TRUE(plugin.bypass);
}

TEST_F(EditorFrameTest, SettingsTravelThroughTheClipboardToAnotherInstance) {
    Value(Equalizer::Gain) = 5;
    // XML that holds no usable settings is ignored by paste, and the gain stays at 5.
    port.clipboard.PutClipboardText(u"<settings/>");
    Click(Find(u"paste"));
    EXPECT_EQ(Value(Equalizer::Gain), 5);
    Click(Find(u"copy"));

    HostedInstance other(port);
    other.OpenEditor();
    Settle();
    Click(other.Find(u"paste"));
    EXPECT_EQ(other.Value(Equalizer::Gain), 5);
    // Paste fills only the slot in use, so the next slot still has a gain of 0.
    other.plugin.GetSlots().SwitchTo(1);
    EXPECT_EQ(other.Value(Equalizer::Gain), 0);
}

// Paste would refuse them without a word, so settings too large for it are not copied, and the user is told.
TEST_F(EditorFrameTest, SettingsTooLargeToBePastedAgainAreNotCopiedAndTheClipboardKeepsWhatItHeld) {
    Value(Equalizer::Gain) = 5;
    Click(Find(u"copy"));
    // Three values tell the outcomes apart: had the refused copy gone through, paste would give 7,
    // while the earlier copy gives 5.
    Value(Equalizer::Gain) = 7;
    {
        // The limit ends with this block, because the paste below has to read the clipboard
        // without it.
        const ScopedXmlCostLimit limit(XmlKind::Document, 4096);
        YString box;
        // The box is modal, so the step that reads and closes it is queued before the click that
        // raises it.
        ThenReadBox(*this, box);
        Click(Find(u"copy"));
        EXPECT_EQ(box, u"Error: The settings are too large to be pasted again, so they were not copied.");
    }
    Click(Find(u"paste"));
    EXPECT_EQ(Value(Equalizer::Gain), 5);
}

TEST_F(EditorFrameTest, ANewInstanceTakesNothingFromAnEditorThatWasClosed) {
    Click(CaptionButton(u"Bypass"));
    Click(Find(u"AGC"));
    Click(Find(u"AH"));
    Click(Graph(), GraphPoint(1000, 0.5));
    hostedEditor.Close();

    HostedInstance other(port);
    // Taken before the editor opens, so that a setting carried over by the opening itself would
    // show as a difference.
    const std::string before = ToXmlText(other.SaveState());
    other.OpenEditor();
    Settle();
    EXPECT_EQ(ToXmlText(other.SaveState()), before);
    EXPECT_TRUE(other.host.automation.empty());
}

TEST_F(EditorFrameTest, RebuildingKeepsTheWindowAndShowsTheOtherKindOfControl) {
    EXPECT_NO_THROW(Find<YKnob>(u"gain"));
    // An instance has one editor at a time, so a second is refused while the first is open.
    EXPECT_FALSE(plugin.CreateEditor());
    // Kept to show that rebuilding replaces the controls inside the window and not the window,
    // which the host has embedded.
    const YEditor* const window = &Editor();

    // Sliders come last, so that the gain is a YTracker for the click that follows.
    for (const EditorMode mode : {EditorMode::Buttons, EditorMode::Sliders}) {
        plugin.GetProcessingContext().editorMode = mode;
        ASSERT_TRUE(plugin.RecreateEditor());
        Screenshot(Editor(), YString(u"editor-") + GetEnumName(mode));
        EXPECT_EQ(&Editor(), window);
        EXPECT_EQ(host.editorSizes.back(), hostedEditor.GetSize());
    }
    // A click near the left end sets a low gain, which proves that the new control is connected to
    // the parameter, the audio and the host.
    Click(Find<YTracker>(u"gain"), YPoint{20, 8});
    EXPECT_LT(MeasureGain(1000), -12);
    EXPECT_EQ(host.automation.back().first, Equalizer::Gain);
}

TEST_F(EditorFrameTest, AStoredSizeIsTakenAsFarAsTheContentsAllow) {
    // The width of 900 is taken as it is. The height of 10 is too small for the contents and
    // becomes the height that the open editor has.
    SetDefaultEditorSize(plugin, {900, 10});
    HostedInstance other(port);
    EXPECT_EQ(other.hostedEditor.GetSize(), (EditorSize{900, Editor().GetSize().height}));
    EXPECT_TRUE(other.host.editorSizes.empty()) << "A host that is only asking is not asked back.";
}

TEST_F(EditorFrameTest, TheStyleComesFromTheUsersFileOnceThereIsOne) {
    EXPECT_EQ(LoadPluginConfiguration().GetAttributeDefault(u"OnlinePresetExchange"), u"0");
    // Loads the style afresh at each call, so a change to the file shows without a restart.
    const auto firstColor = [&] {
        const std::unique_ptr<YStyle> style = LoadUserStyle();
        style->LoadDefinition(registry);
        YXmlItem settings;
        style->SaveSettings(settings);
        return settings.GetAttributeDefault(u"maincolor0");
    };
    EXPECT_EQ(firstColor(), u"F9A002B6");

    // Writes a complete file first, so that the test changes one colour in a real one. The colour
    // read back goes from F9A002B6 to 102030FF.
    SaveUserStyle(registry.GetDefaultStyle());
    YXmlItem file;
    LoadXmlFile(file, StyleFilePath());
    EXPECT_EQ(file.GetName(), u"StyleConfiguration");
    file.SetAttribute(u"maincolor0", u"102030FF");
    SaveXmlFile(file, StyleFilePath());
    EXPECT_EQ(firstColor(), u"102030FF");
}

}  // namespace
}  // namespace ondrima
