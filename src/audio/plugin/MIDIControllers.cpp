/*
 * Turns MIDI messages into parameter changes and preset steps. The Process methods build a message
 * whose channel counts from 1 and hand it to the plug-in with this object as decoder; a Decode
 * overload, called at once or later, then walks the assignments and moves their targets through
 * SetTarget. Preset steps, the count of held notes and the events do not go through Decode. The
 * store methods save or load the assignments, and a snapshot saves the copies that CopyTargets and
 * CopyValues have filled before.
 */
#include "audio/plugin/MIDIControllers.h"

#include <utility>

#include "audio/plugin/AutomationOwner.h"
#include "audio/plugin/ParameterBase.h"
#include "audio/plugin/ParameterFactory.h"
#include "audio/plugin/ParameterFinder.h"
#include "base/core/Guarded.h"
#include "base/core/StringFormatter.h"
#include "base/text/YXmlStore.h"

namespace ondrima {
namespace {

/// Whether what listens on the source hears a note's velocity.
bool HearsVelocity(int source, bool noteOn) {
    // kVelocitySource hears note-ons and note-offs alike, kNoteOnVelocitySource only note-ons.
    return source == kVelocitySource || (source == kNoteOnVelocitySource && noteOn);
}

template <class Assignment>
void StoreAssignment(YXmlStore list, Assignment& assignment, const YString& name, ParameterFinder& finder) {
    if (list.IsSaving()) {
        // The element may have been saved into before.
        while (const YXmlItem* stale = list.GetItem().FindSubItem(name)) list.GetItem().RemoveSubItem(*stale);
        // An assignment that is off is saved as no element at all, which loading reads as off.
        // This comes after the removal, so that an element from an earlier save cannot bring it
        // back.
        if (!assignment.enabled.toggle.on) return;
    }
    if (const std::optional<YXmlStore> element = list.OptionalSubItem(name))
        assignment.Store(*element, finder);
    else
        assignment.enabled.toggle.on = false;
}

// The elements' names count from 0, "Controller0" to "Controller31", while the parameters' names
// count from 1. Saved states are found again by these names.
template <class Assignments>
void StoreControllerList(YXmlStore list, Assignments& assignments, const YString& name, ParameterFinder& finder) {
    for (int index = 0; index < MIDIControllers::kCount; ++index)
        StoreAssignment(list, assignments[index], name + YString::FromInteger(index), finder);
}

}  // namespace

MIDIControllers::MIDIControllers(AutomationOwner& owner, std::function<void(int step)> requestPresetStep)
    : plugin(owner), stepPresets(std::move(requestPresetStep)) {}

void MIDIControllers::CreateControllerLists() {
    for (int number = 1; YController & each : controllers) {
        Publish({&each.enabled, &each.value, &each.maxValue, &each.range, &each.invert},
                Format(u"Controller {0} ", number++), u"MIDI controllers");
    }
    for (int number = 1; YNoteController & each : noteControllers) {
        Publish({&each.enabled, &each.value, &each.maxValue}, Format(u"Note controller {0} ", number++),
                u"MIDI note controllers");
    }
}

// Each record's own name is extended in place, so a second call for the same records would put the
// prefix there twice.
void MIDIControllers::Publish(std::initializer_list<YParameterInfo*> records, const YString& namePrefix,
                              const YString& idPrefix) {
    for (YParameterInfo* record : records) {
        record->name = namePrefix + record->name;
        CreateCustomAutomationAdapter(plugin, *record, idPrefix).OnShowChange.Connect(this, [this] {
            OnSettingChange.Fire({this});
        });
    }
}

void MIDIControllers::SetTarget(const MIDIAssignment& assignment, double value) {
    plugin.SetParameter(assignment.target.GetIndex(), value, false);
}

void MIDIControllers::DriveControllers(const ControllerMessage& message) {
    plugin.DecodeController(*this, message);
}

// The master switch is read as the message is decoded, so a held message follows the switch as it
// stands then, not as it stood when the message came.
void MIDIControllers::Decode(const ControllerMessage& message) {
    if (!controllersEnabled) return;
    // A note's velocity arrives as kVelocitySource whether the note goes on or off, and noteOn
    // decides whether controllers on kNoteOnVelocitySource move too. Any other source must match
    // exactly.
    const auto matches = [&](int source) {
        return message.source == kVelocitySource ? HearsVelocity(source, message.noteOn) : source == message.source;
    };
    for (const YController& each : controllers)
        if (each.ListensOn(message.channel) && matches(each.controller))
            SetTarget(each, each.TargetValueAt(message.position));
}

// Works at once on the message itself and not through Decode, so a preset step is never held back
// with the controllers. StepFor gives 0 where the value asks for no step.
void MIDIControllers::MovePresetTrigger(int channel, int source, double value) {
    if (!presetTrigger.ListensOn(channel) || presetTrigger.controller != source) return;
    if (const int step = presetTrigger.StepFor(value)) stepPresets(step);
}

// The value runs from 0 to 1 and the assignments' position from -1 to 1, so 0.25 becomes -0.5. The
// preset trigger takes the value as it came.
void MIDIControllers::ProcessMIDIController(int channel, int controller, double value) {
    DriveControllers({.channel = channel + 1, .source = controller, .position = 2 * value - 1});
    MovePresetTrigger(channel + 1, controller, value);
    OnMIDIController.PostAndWake({this, {channel + 1, controller}});
}

void MIDIControllers::ProcessPitchBend(int channel, double bend) {
    DriveControllers({.channel = channel + 1, .source = kPitchBendSource, .position = bend});
    // The trigger expects 0 to 1, so a bend at rest, 0, reaches it as 0.5.
    MovePresetTrigger(channel + 1, kPitchBendSource, (bend + 1) / 2);
    BendNoteControllers(channel + 1, bend);
    OnMIDIController.PostAndWake({this, {channel + 1, kPitchBendSource}});
}

void MIDIControllers::BendNoteControllers(int channel, double bend) {
    // Whether keys are held counts as the bend comes, not as it is decoded.
    if (heldNotes == 0) return;
    plugin.DecodeNote(*this, {.kind = NoteMessage::Kind::Bend, .channel = channel, .bend = bend});
}

void MIDIControllers::ProcessNote(const YMIDINoteEvent& event) {
    const int channel = event.channel + 1;
    ProcessVelocity(channel, event);
    if (noteControllersEnabled) CountHeldNote(event);
    // The press carries the bend of this moment, so that its pitch is right even if it is decoded
    // after later bends. A release is sent for a sustained note too, although CountHeldNote goes
    // on counting that note as held.
    plugin.DecodeNote(*this, {.kind = event.on ? NoteMessage::Kind::Press : NoteMessage::Kind::Release,
                              .channel = channel,
                              .key = event.note,
                              .bend = plugin.GetLastPitchBend()});
    OnMIDINote.PostAndWake({this, {channel, event.note}});
}

void MIDIControllers::Decode(const NoteMessage& message) {
    if (!noteControllersEnabled) return;
    for (const YNoteController& each : noteControllers)
        if (each.ListensOn(message.channel)) PlayNoteController(each, message);
}

void MIDIControllers::ProcessVelocity(int channel, const YMIDINoteEvent& event) {
    DriveControllers(
        {.channel = channel, .source = kVelocitySource, .position = 2 * event.velocity - 1, .noteOn = event.on});
    // A note steps forward by one preset whatever its velocity.
    if (presetTrigger.ListensOn(channel) && HearsVelocity(presetTrigger.controller, event.on)) stepPresets(1);
    OnMIDIController.PostAndWake({this, {channel, kNoteOnVelocitySource}});
}

void MIDIControllers::CountHeldNote(const YMIDINoteEvent& event) {
    if (event.on) {
        ++heldNotes;
    } else if (!event.sustained) {  // A sustained note ends with its second note-off.
        // A note-off that finds 0, as after a reset, is ignored. If a reset comes between the load
        // and the exchange, with held at 1 for example, the exchange fails and the count stays 0
        // instead of going to -1.
        int held = heldNotes;
        // Only a reset can come between, and then there is nothing left to count down.
        if (held > 0) heldNotes.compare_exchange_strong(held, held - 1);
    }
}

// A controller that follows the pitch ignores releases, and one triggered by a key ignores bends.
// The messages must be decoded in the order of their arrival, since a bend builds on the note that
// a press left in lastNote, and a toggle on where its target is.
void MIDIControllers::PlayNoteController(const YNoteController& controller, const NoteMessage& message) {
    using enum NoteMessage::Kind;
    // On means the assignment's maxValue and off its value, which need not be the larger and the
    // smaller.
    const auto turn = [&](bool on) { SetTarget(controller, (on ? controller.maxValue : controller.value).real.value); };
    if (controller.FollowsPitch()) {
        if (message.kind == Bend) {
            // The bend is added to the last pressed key, so key 60 with a bend of 0.5 gives the
            // target value at 60.5. There is one lastNote for all controllers and channels.
            SetTarget(controller, controller.TargetValueAt(lastNote + message.bend));
        } else if (message.kind == Press) {
            SetTarget(controller, controller.TargetValueAt(message.key + message.bend));
            lastNote = message.key;
        }
    } else if (message.kind != Bend && controller.IsTriggeredBy(message.key)) {
        if (!controller.Toggles())
            turn(message.kind == Press);
        else if (message.kind == Press)
            for (int press = 0; press < message.presses; ++press)
                turn(plugin.GetParameter(controller.target.GetIndex()) < 0.5);
    }
}

void MIDIControllers::StoreSwitches(YXmlStore store) {
    StoreSwitch(store, "ControllersEnabled", controllersEnabled);
    StoreSwitch(store, "NoteControllersEnabled", noteControllersEnabled);
    presetTrigger.Store(store.SubItem("PreviousNextPresetController"));
}

// Must run before each save of copies, as CopyValues leaves the targets alone and the copies would
// otherwise keep those of an earlier snapshot.
void MIDIControllers::CopyTargets() {
    for (int index = 0; index < kCount; ++index) {
        for (auto [live, copy] :
             {std::pair<const MIDIAssignment*, MIDIAssignment*>{&controllers[index], &controllerCopies[index]},
              {&noteControllers[index], &noteControllerCopies[index]}})
            copy->target.Set(live->target.GetIndex(), live->target.GetParameterName());
    }
}

// Copies field by field, reading the live settings with load(). A setting added to the assignments
// needs its line here too, or a snapshot would save the copy's old value.
void MIDIControllers::CopyValues() {
    const auto copyShared = [](const MIDIAssignment& live, MIDIAssignment& copy) {
        copy.enabled.toggle.on = live.enabled.toggle.on.load();
        copy.value.real.value = live.value.real.value.load();
        copy.maxValue.real.value = live.maxValue.real.value.load();
        copy.channel = live.channel.load();
    };
    for (int index = 0; index < kCount; ++index) {
        const YController& live = controllers[index];
        YController& copy = controllerCopies[index];
        copyShared(live, copy);
        copy.range.real.value = live.range.real.value.load();
        copy.invert.toggle.on = live.invert.toggle.on.load();
        copy.rangeMode = live.rangeMode.load();
        copy.controller = live.controller.load();

        const YNoteController& liveNote = noteControllers[index];
        YNoteController& copyNote = noteControllerCopies[index];
        copyShared(liveNote, copyNote);
        copyNote.mode = liveNote.mode.load();
        copyNote.note = liveNote.note.load();
    }
}

void MIDIControllers::StoreControllers(YXmlStore store, Saving saving) {
    Guarded("YAudioEffectPluginToAudioPluginAdapter::StoreControllers", [&] {
        // The copies serve saving only: loading goes to the live assignments whatever `saving`
        // says.
        const bool copies = store.IsSaving() && saving == Saving::Copies;
        ParameterFinder finder(plugin);
        StoreControllerList(store.SubItem("Controllers"), copies ? controllerCopies : controllers, "Controller",
                            finder);
        StoreControllerList(store.SubItem("NoteControllers"), copies ? noteControllerCopies : noteControllers,
                            "NoteController", finder);
    });
}

}  // namespace ondrima
