/*
 * Builds the window in which a plug-in's MIDI assignments are edited, as three panels bound
 * directly to its MIDIControllers. An input therefore writes the live setting, and a redraw reads
 * it back. Incoming MIDI arrives through the handlers of Listen, and a panel takes a message over
 * only while it is learning. Presets are written from and read into the same MIDIControllers,
 * after which the panels have to be redrawn. The constructor makes the panels before it connects
 * the events, because the handlers use the panel pointers without checking them.
 */
#include "editor/parameters/ControllerEditor.h"

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "base/values/DisplayKinds.h"
#include "base/values/YValueEnum.h"
#include "editor/parameters/MIDIPanel.h"
#include "editor/presets/PresetButtons.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YCheckBox.h"
#include "gui/inputs/YSwitcher.h"
#include "gui/inputs/YTracker.h"

namespace ondrima {
namespace {

// The whole English text, with its tags, is what Translate receives, so rewording it also changes
// what is looked up.
constexpr char16_t kWindowHelp[] =
    u"<name>MIDI settings</name> window lets you configure how the plugin reacts to various MIDI messages. You can use "
    u"MIDI controllers and MIDI notes, and you can also set up a controller to switch between presets, which is "
    u"especially useful for live performances.";
constexpr char16_t kControllersHelp[] =
    u"<name>Controllers panel</name> contains the settings of the MIDI controllers.";
constexpr char16_t kValueHelp[] =
    u"<name>Value</name> defines the center value (or the minimum when <reference>interval mode</reference> is used).";
constexpr char16_t kMaxValueHelp[] =
    u"<name>Max value</name> defines the maximum value when <reference>interval mode</reference> is used.";
constexpr char16_t kDepthHelp[] =
    u"<name>Depth</name> defines the value range: the size of the interval from which the values are taken.";
// In the full range example, half of 50% on each side of 10% would be -15% to 35%. The interval
// keeps its width and moves up by 15%, which gives the 0% to 50% of the text.
constexpr char16_t kRangeModeHelp[] =
    u"<name>Range mode</name> defines how the parameter range is worked out. <p><value>Up and down</value> mode makes "
    u"the values go above and below the selected <reference>Value</reference>, which is taken as the center. The "
    u"interval is compressed if necessary. For example, when the value is 10% and the range 100%, the possible outputs "
    u"go from 0% to 20%, the widest interval around 10%.<p><value>Full range mode</value> is similar, except that the "
    u"interval is never compressed, so the selected value may no longer be the center. For example, when the value is "
    u"10% and the range 50%, the possible outputs go from 0% to 50%. But if the value is 50%, the interval is from 25% "
    u"to 75%.<p><value>Up/down only modes</value> go from the selected value only up or only down. For example, when "
    u"the value is 10% and the range 50%, the possible outputs go from 10% to 60% in up only mode.<p><value>Interval "
    u"mode</value> is the simplest and goes from the specified value to the maximum value.";
constexpr char16_t kInvertHelp[] =
    u"<name>Invert</name> checkbox inverts the controller shape, so that the minimum becomes the maximum and so on.";

constexpr char16_t kNotesHelp[] = u"<name>Notes panel</name> contains the settings of the MIDI note controllers, for "
                                  u"when you want to control parameters with MIDI keys.";
constexpr char16_t kNoteHelp[] =
    u"<name>Note</name> defines the controller's MIDI note. It is used only in On/off mode.";
constexpr char16_t kNoteModeHelp[] =
    u"<name>Mode</name> controls how the controller works. A <value>Logarithmic</value> scale is useful for oscillator "
    u"frequencies, but may not be useful for other parameters. <value>On/off</value> modes react only to single notes "
    u"and can be used as triggers. <value>Switch</value> modes are similar, but only notice when a note is pressed. In "
    u"the all octaves modes it does not matter which octave is played, which is useful when, for example, you want any "
    u"C to switch something on and off.";
constexpr char16_t kNoteMinValueHelp[] = u"<name>Min value</name> defines the minimum value of the target parameter.";
constexpr char16_t kNoteMaxValueHelp[] = u"<name>Max value</name> defines the maximum value of the target parameter.";

constexpr char16_t kTriggerHelp[] =
    u"<name>Preset switch trigger panel</name> lets you select a MIDI controller that switches presets. It does the "
    u"same as clicking the arrows next to the main preset button: when the controller value falls below 33%, the "
    u"previous preset is loaded, and when it rises above 66%, the next preset is loaded.";

class ControllersPanel final : public AssignmentPanel {
public:
    // The base is constructed before rows is set, so the table handed to it reaches the
    // controllers through midi and does not use rows.
    ControllersPanel(YControl* parent, YAudioPlugin& owner, MIDIControllers& midi)
        : AssignmentPanel(
              parent, {u"Controllers", u"Controllers", kControllersHelp}, owner,
              midi.controllersEnabled, [&midi](int row) -> auto& { return midi.controllers[row]; }),
          rows(midi.controllers) {
        // A default-constructed controller supplies the defaults of the inputs, so they follow
        // YController and are not repeated here.
        const YController defaults;
        // This cannot move into the base constructor: the number comes from a virtual method,
        // whose override is out of reach while the base is being built.
        AddControllerSwitcher(*sourcePanel, SelectedSourceNumber());
        AddTargetTracker(u"Value", u"Value", kValueHelp, &MIDIAssignment::value);
        AddTargetTracker(u"MaxValue", u"Max value", kMaxValueHelp, &MIDIAssignment::maxValue);
        // Depth is the size of an interval and not a position of the target, so it is shown as a
        // percentage instead of in the target's own texts.
        AddValueControl<YTracker>(*valuesPanel, u"Depth", u"Depth", kDepthHelp,
                                  std::make_unique<YValuePercents>(defaults.range.real.defaultValue, 0, 1),
                                  OfSelected<double>([this](int row) -> auto& { return rows[row].range.real.value; }));
        AddValueControl<YSwitcher>(
            *valuesPanel, u"RangeMode", u"Range mode", kRangeModeHelp,
            std::make_unique<YValueEnum<YRangeMode>>(static_cast<int>(defaults.rangeMode.load())),
            OfSelected<int>([this](int row) -> auto& { return rows[row].rangeMode; }));
        AddInvertBox();
    }

private:
    // Returns the setting itself and not its value, because both the switcher and Learn write
    // through the reference.
    std::atomic<int>& GetSourceNumber(int row) override { return rows[row].controller; }

    void AddInvertBox() {
        const auto inverted =
            OfSelected<YCheckBoxState>([this](int row) -> auto& { return rows[row].invert.toggle.on; });
        // The cast is unchecked. It holds because AddInnerPanel gives the panel a grid as its last
        // layout; adding a layout of another type after that would break it.
        auto& grid = static_cast<YLayoutGrid&>(*valuesPanel->GetLastLayout());
        // The box brings its own text, so the cell that holds the label of the other inputs is
        // skipped.
        grid.NextCell();
        grid.Add<YCheckBox>(u"Invert", CreateTextContent(Translate(u"Invert")), inverted)
            .SetHelp(Translate(kInvertHelp));
    }

    std::span<YController> rows;
};

class NotesPanel final : public AssignmentPanel {
public:
    NotesPanel(YControl* parent, YAudioPlugin& owner, MIDIControllers& midi)
        : AssignmentPanel(
              parent, {u"Notes", u"NoteControllers", kNotesHelp}, owner,
              midi.noteControllersEnabled, [&midi](int row) -> auto& { return midi.noteControllers[row]; }),
          rows(midi.noteControllers) {
        const YNoteController defaults;
        // The limits 0 and 127 are those of a MIDI note number.
        AddValueControl<YSwitcher>(*sourcePanel, u"Note", u"Note", kNoteHelp,
                                   std::make_unique<YValueMIDINote>(defaults.note.load(), 0, 127),
                                   SelectedSourceNumber());
        AddValueControl<YSwitcher>(
            *valuesPanel, u"Mode", u"Mode", kNoteModeHelp,
            std::make_unique<YValueEnum<YNoteControllerMode>>(static_cast<int>(defaults.mode.load())),
            OfSelected<int>([this](int row) -> auto& { return rows[row].mode; }));
        // The minimum is kept in the same field that the controllers panel shows as "Value", so
        // the two panels differ here only in label and help.
        AddTargetTracker(u"MinValue", u"Min value", kNoteMinValueHelp, &MIDIAssignment::value);
        AddTargetTracker(u"MaxValue", u"Max value", kNoteMaxValueHelp, &MIDIAssignment::maxValue);
    }

private:
    std::atomic<int>& GetSourceNumber(int row) override { return rows[row].note; }

    std::span<YNoteController> rows;
};

// There is one trigger and no list, so a single flag holds the learning state, and the inputs are
// bound straight to the trigger's fields with no selected row in between.
class TriggerPanel final : public MIDIPanel {
public:
    TriggerPanel(YControl* parent, PresetSwitchTrigger& edited)
        : MIDIPanel(parent, u"PresetSwitchTrigger", u"Preset switch trigger", kTriggerHelp, edited.enabled),
          trigger(edited) {
        AddLearnButton(*this, &learning);
        AddLayout<YLayoutGrid>(4);
        AddChannelSwitcher(*this, &trigger.channel);
        AddControllerSwitcher(*this, &trigger.controller);
    }

    // Learning does not end by itself. While it is on, each message replaces the channel and the
    // controller of the one before, so the last controller moved is the one that stays.
    void Learn(MIDISource source) override {
        if (!learning) return;
        trigger.channel = source.channel;
        trigger.controller = source.number;
        Redraw();
    }

private:
    PresetSwitchTrigger& trigger;
    bool learning = false;
};

}  // namespace

// The presets get a name of their own, which keeps them apart from those of the plug-in: if its
// preset manager is called "Filter", this one is called "FilterControllers".
ControllerEditor::ControllerEditor(YAudioEffectPluginToAudioPluginAdapter& plugin, int controllerIndex, bool learn)
    : YWindow(u"MIDISettings", {.caption = Translate(u"MIDI settings")}),
      presets(*this, plugin.GetPresetManager().GetName() + u"Controllers"),
      midi(plugin.GetMIDIControllers()) {
    flags.saveSubControlState = false;  // All that it shows is the project's, and not the last window's.
    layoutHints.minClientSize.width = 600;
    SetHelp(Translate(kWindowHelp));
    CreatePresetButtons(presets, *this);

    // The local reference keeps the full type, which the call of Select below needs; the member is
    // a plain MIDIPanel pointer.
    auto& controllersPanel = AddLayout<YLayoutTop>().Add<ControllersPanel>(plugin, midi);
    controllers = &controllersPanel;
    notes = &AddLayout<YLayoutTop>().Add<NotesPanel>(plugin, midi);
    trigger = &Add<TriggerPanel>(midi.presetTrigger);
    SetClientControl(trigger);
    CreateOkCancelButtons();

    Listen();
    // An index that is no row, such as -1, selects nothing and starts no learning. Redraw comes
    // afterwards because Select sets the learning flag without showing it.
    controllersPanel.Select(controllerIndex, learn);
    Redraw();
}

void ControllerEditor::Listen() {
    using Message = YOnItemParams<MIDISource>;
    // Both of these panels assign controllers, so both get the message. If both are learning, both
    // take it.
    midi.OnMIDIController.Connect(&listener, [this](Message& message) {
        controllers->Learn(message.item);
        trigger->Learn(message.item);
    });
    midi.OnMIDINote.Connect(&listener, [this](Message& message) { notes->Learn(message.item); });
    midi.OnSettingChange.Connect(&listener, [this] { Redraw(); });
    // This also drops the connection to OnClose itself, which uses the same listener. Nothing
    // connects the events again, so the window cannot be reused after closing.
    OnClose.Connect(&listener, [this] { listener.DisconnectAll(); });
}

void ControllerEditor::Redraw() {
    for (MIDIPanel* panel : {controllers, notes, trigger}) panel->Redraw();
}

// The store carries the direction: the same StoreControllers call writes the preset here and reads
// it in LoadPreset.
bool ControllerEditor::SavePreset(YXmlItem& preset) {
    midi.StoreControllers(YXmlStore::Saving(preset));
    return true;
}

// This changes the plug-in's settings at once but leaves the controls as they are; PresetChanged
// brings them up to date.
bool ControllerEditor::LoadPreset(YXmlItem& preset) {
    midi.StoreControllers(YXmlStore::Loading(preset));
    return true;
}

}  // namespace ondrima
