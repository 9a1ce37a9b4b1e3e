/*
 * Works the window that assigns MIDI controllers and notes to parameters, and compares what it
 * shows with the assignments in the plug-in and with the parameters they move. A test calls Open
 * first, because the helpers search the window it stores. Clicks on a row choose the assignment
 * that the panel beside it edits, and incoming MIDI then teaches or drives it. Automation, presets
 * and states change the same assignments from outside, and the window has to follow.
 */
#include "editor/parameters/AssignmentListBox.h"
#include "editor/parameters/ControllerEditor.h"
#include "gui/controls/YButton.h"
#include "gui/inputs/YControlValue.h"
#include "gui/lists/YStringListBoxWithTree.h"
#include "support/common/XmlText.h"
#include "support/editor/EditorTest.h"

namespace ondrima {
namespace {

class ControllerEditorTest : public EditorTest {
protected:
    // Settle lets the window come to the front before it is looked up. The cast throws if anything
    // else is there, so a test never goes on with the wrong window.
    void Open(int controller = -1, bool learn = false) {
        plugin.OpenControllerEditor(controller, learn);
        Settle();
        window = &dynamic_cast<ControllerEditor&>(FrontWindow());
    }
    // Searches in two steps, because ids such as "Parameter" and "MIDI" occur in both the
    // Controllers and the Notes panel.
    template <class Control = YControl>
    Control& In(const YString& panel, const YString& id) {
        return FindControl<Control>(FindControl(*window, panel), id);
    }
    YString Shown(const YString& panel, const YString& id) {
        return In<YControlContent>(panel, id).GetContent()->GetText();
    }
    void ClickRow(const YString& listId, int row, bool onCheckBox = false) {
        auto& list = FindControl<AssignmentListBox>(*window, listId);
        const YRect rect = onCheckBox ? list.GetCheckBoxRect(row) : list.GetItemRect(row);
        Click(list, YPoint{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    }
    // The selector is modal, so the click at the end does not return until it closes. The step
    // that answers it must therefore be queued first. The name is looked up among the plug-in's
    // parameters, whose index is also the item's index in the selector.
    void ChooseTarget(const YString& panel, const YString& name) {
        Then([&] {
            auto& selector = dynamic_cast<YStringListBoxWithTreeWindow&>(FrontWindow());
            for (int index = 0; index < plugin.GetValueCount(); ++index)
                if (plugin.GetParameterID(index) == name) selector.SetSelectedItem(index);
            selector.EndModal(YModalValue::Ok);
        });
        Click(In(panel, u"Parameter"));
    }
    /// On the third channel.
    void Move(int controller, double value) {
        // Channels count from 0 here and from 1 in the window, so this 2 is shown as "3".
        plugin.ProcessMIDIController(0, 0, 2, controller, value);
        Settle();
    }

    MIDIControllers& midi = plugin.GetMIDIControllers();
    // Becomes null once the window is destroyed, which lets tests ask whether it is gone without
    // touching a dead pointer.
    ControlRef<ControllerEditor> window;
};

TEST_F(ControllerEditorTest, LearnsAControllerThatThenMovesTheGain) {
    Open();
    Click(CaptionButton(u"Enable", &FindControl(*window, u"Controllers")));
    // Selects the assignment, so that the target and values below go to controllers[1]. The second
    // click ticks its box.
    ClickRow(u"Controllers", 1);
    ClickRow(u"Controllers", 1, true);
    ChooseTarget(u"Controllers", u"Gain");
    In<YControlValue>(u"Controllers", u"Value").ApplyValueText(u"-12");
    // 99 lies beyond the range of the gain and is held to its top. The stored value is normalised,
    // so the top is 1, which the end of the test reads back as 24 dB.
    In<YControlValue>(u"Controllers", u"MaxValue").ApplyValueText(u"99");
    EXPECT_EQ(midi.controllers[1].maxValue.real.value, 1);

    YControl& learn = CaptionButton(u"Learn", &In(u"Controllers", u"MIDI"));
    Click(learn);
    Move(7, 0.5);
    Screenshot(*window, u"midi-settings");
    // Switches learning off, so controller 10 moves without replacing the 7 that was learned.
    Click(learn);
    Move(10, 0.5);
    EXPECT_EQ(Shown(u"Controllers", u"Controller"), u"7 - Main volume");
    EXPECT_EQ(Shown(u"Controllers", u"Channel"), u"3");

    // Cancel closes the window but does not take the assignment back. Controller 7 still sweeps
    // the gain from -12 dB at 0 to 24 dB at 1.
    Click(FindControl(*window, u"buttoncancel"));
    Move(7, 0);
    EXPECT_NEAR(Value(Equalizer::Gain), -12, 1e-6);
    Move(7, 1);
    EXPECT_NEAR(Value(Equalizer::Gain), 24, 1e-6);
}

TEST_F(ControllerEditorTest, EachAssignmentLearnsUntilTheWindowCloses) {
    // Opens with assignment 4 already learning. Choosing row 5 must show a button that is off, as
    // learning belongs to the assignment and not to the panel.
    Open(4, true);
    ClickRow(u"Controllers", 5);
    EXPECT_FALSE(static_cast<YButton&>(CaptionButton(u"Learn", &In(u"Controllers", u"MIDI"))).IsSwitched());
    Click(CaptionButton(u"Learn", &In(u"Notes", u"MIDI")));
    Click(CaptionButton(u"Learn", &FindControl(*window, u"PresetSwitchTrigger")));

    // One note serves three learners at once: assignment 4 and the preset trigger take its
    // velocity, and the note assignment takes its number, 60. Assignment 5 was not learning and
    // keeps controller 1.
    plugin.ProcessNote({.note = 60, .velocity = 1, .on = true});
    Settle();
    EXPECT_EQ(midi.controllers[4].controller, kNoteOnVelocitySource);
    EXPECT_EQ(midi.controllers[5].controller, 1);
    EXPECT_EQ(midi.noteControllers[0].note, 60);
    EXPECT_EQ(Shown(u"PresetSwitchTrigger", u"Controller"), u"Velocity (on)");

    Click(FindControl(*window, u"buttonok"));
    // The window has closed and ended the learning, so controller 7 no longer replaces the source
    // of assignment 4.
    Move(7, 1);
    EXPECT_EQ(midi.controllers[4].controller, kNoteOnVelocitySource);
}

TEST_F(ControllerEditorTest, OpeningChangesNoSettingHoweverOdd) {
    Open();
    ClickRow(u"NoteControllers", 0, true);
    Click(CaptionButton(u"Enable", &FindControl(*window, u"Notes")));
    HitKey(YKey::Escape);

    midi.noteControllersEnabled = false;
    // These values are written past the window's controls and lie outside what those offer.
    // Opening must show them somehow without correcting them, which the comparison of the whole
    // state as text would reveal.
    midi.noteControllers[0].note = -5000;
    midi.controllers[0].enabled.toggle.on = true;
    midi.controllers[0].controller = 999;
    midi.controllers[0].rangeMode = YRangeMode{-3};
    const std::string before = ToXmlText(SaveState());
    Open();
    EXPECT_EQ(ToXmlText(SaveState()), before);

    // The window belongs to the editor and is destroyed along with it.
    hostedEditor.Close();
    EXPECT_EQ(window, nullptr);
}

// Whatever has the focus, as after a click in the list of the controllers.
TEST_F(ControllerEditorTest, ReturnIsOkAndEscapeIsCancel) {
    for (const YKey key : {YKey::Enter, YKey::Escape}) {
        Open();
        ClickRow(u"Controllers", 1);
        HitKey(key);
        // Closing may destroy the window or only hide it, and either will do.
        EXPECT_TRUE(window == nullptr || !window->IsWindowVisible()) << static_cast<int>(key);
    }
}

TEST_F(ControllerEditorTest, ShowsWhatPresetsAndStatesBring) {
    Open();
    ClickRow(u"Controllers", 0, true);
    ChooseTarget(u"Controllers", u"Gain");
    // State and preset are both taken while row 0 drives the gain. Each is loaded later over a
    // different choice, so "Gain" can only have come from the load.
    const YXmlItem state = SaveState();
    YXmlItem preset(u"preset");
    window->SavePreset(preset);

    ClickRow(u"Controllers", 2, true);
    // The panel edits the selected assignment, so row 0 is chosen again after the click in row 2.
    ClickRow(u"Controllers", 0);
    ChooseTarget(u"Controllers", u"Phase");
    window->presets.LoadPresetItem(preset);
    EXPECT_EQ(Shown(u"Controllers", u"Parameter"), u"Gain");
    // Row 2 was ticked after the preset was saved, so loading the preset has to untick it.
    EXPECT_FALSE(midi.controllers[2].enabled.toggle.on);

    ChooseTarget(u"Controllers", u"Phase");
    LoadState(state);
    Settle();
    EXPECT_EQ(Shown(u"Controllers", u"Parameter"), u"Gain");
}

// Until another is chosen, an assignment drives the first parameter, and its row says so.
TEST_F(ControllerEditorTest, EveryRowNamesTheParameterThatItDrives) {
    Open();
    ChooseTarget(u"Controllers", u"Gain");
    // Gathers the controllers' rows before the notes' rows, so entry 0 is the first controller and
    // the two lists together make 64 entries.
    const auto rows = [&] {
        std::vector<std::string> names;
        for (const YString listId : {u"Controllers", u"NoteControllers"}) {
            const auto& list = FindControl<AssignmentListBox>(*window, listId);
            for (int row = 0; row < list.GetItemCount(); ++row)
                names.push_back(list.GetItemContent(row)->GetText().ToUTF8());
        }
        return names;
    };
    std::vector<std::string> expected(64, "Range");
    expected[0] = "Gain";
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(Shown(u"Notes", u"Parameter"), u"Range");

    // The names must survive a round trip through a state, which replaces the assignments behind
    // the open window.
    LoadState(SaveState());
    Settle();
    EXPECT_EQ(rows(), expected);
}

TEST_F(ControllerEditorTest, ShowsWhatTheHostAutomates) {
    Open();
    ChooseTarget(u"Controllers", u"Gain");
    const auto& list = FindControl<AssignmentListBox>(*window, u"Controllers");
    const YPoint checkBox = list.GetCheckBoxRect(0).Center();
    // The colour is taken before the automation, since the drawn check box is the only thing
    // compared here.
    const YColor unchecked = PixelAt(list, checkBox);

    // An assignment's value and its switch are parameters that the host can automate, each found
    // by its adapter's first index. With 1 at +24 dB, 0.75 reads as +12 dB.
    Automate(midi.controllers[0].value.adapter->firstIndex, 0.75);
    Automate(midi.controllers[0].enabled.adapter->firstIndex, 1);
    EXPECT_EQ(In<YControlValue>(u"Controllers", u"Value").GetValue()->GetDisplayText(), u"+12.00 dB");
    EXPECT_NE(PixelAt(list, checkBox), unchecked);
}

TEST_F(ControllerEditorTest, MayCloseUnderTheParameterSelector) {
    Open();
    // Closes the editor from within the selector's modal run, so the click has to return although
    // its own window is gone.
    Then([&] { hostedEditor.Close(); });
    Click(In(u"Notes", u"Parameter"));
    EXPECT_EQ(window, nullptr);
}

}  // namespace
}  // namespace ondrima
