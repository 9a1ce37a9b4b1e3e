#pragma once

#include <array>
#include <functional>

#include "audio/plugin/HeldMessages.h"
#include "audio/plugin/YController.h"
#include "base/core/YEvent.h"

namespace ondrima {

class AutomationOwner;
struct YMIDINoteEvent;

/// What MIDI learn is told of a message.
struct MIDISource {
    int channel = 0;  ///< From 1.
    int number = 0;   ///< The controller's, or the note.
};

/// Lets MIDI drive a plug-in's parameters and step through its presets: 32 controllers, 32 note controllers and the
/// preset switch trigger. The settings window binds its controls straight to the public fields.
class MIDIControllers : public YEventTarget, private ControllerDecoder {
public:
    static constexpr int kCount = 32;

    /// `requestPresetStep` is called with -1 or 1, on the audio thread.
    MIDIControllers(AutomationOwner& owner, std::function<void(int step)> requestPresetStep);

    /// Makes the assignments' settings parameters of the plug-in. Once, when the effect's parameters exist.
    void CreateControllerLists();

    // The plug-in calls these when its YMIDIProcessor has dealt with the message, with the same channel (from 0) and
    // value. Audio thread, at once, so that notes and learning keep their time: the preset switch, the count of held
    // notes and the events below. They take no lock of their own and never wait: they move their targets through the
    // plug-in's SetParameter, which holds a change that cannot apply at once, and note a preset step for the
    // user-interface thread. The controllers and the note controllers decode through the plug-in (DecodeController,
    // DecodeNote), which holds a message that comes while the state is replaced, or while another thread holds the
    // processing, until it is taken with the held changes, so that it drives its targets through the assignments that
    // the new state brought. Notes are held as their keys' presses and releases, and a bend while keys are held as its
    // channel's last (HeldMessages); a switch's press reads its target where the changes before it have left it. Only
    // while a window listens to the events below do they take memory, and the library's lock for as long as a post
    // takes.

    void ProcessMIDIController(int channel, int controller, double value);
    void ProcessAftertouch(int channel, double value) { ProcessMIDIController(channel, kAftertouchSource, value); }
    void ProcessPitchBend(int channel, double bend);
    void ProcessNote(const YMIDINoteEvent& event);

    /// For a new processing set-up. Any thread.
    void ResetHeldNotes() { heldNotes = 0; }

    /// The two master switches and the preset switch trigger, which the host's state has and presets do not.
    void StoreSwitches(YXmlStore store);
    /// What StoreControllers saves: the assignments, or the copies that a snapshot made of them.
    enum class Saving { Assignments, Copies };
    /// The enabled assignments; loading switches off all others. Never throws.
    void StoreControllers(YXmlStore store, Saving saving = Saving::Assignments);
    /// A save that is to be a snapshot copies the assignments in two steps: their targets, which have a lock of their
    /// own, before the processing lock; then under it their values, into room made with the plug-in. It then saves
    /// the copies (Saving::Copies).
    void CopyTargets();
    void CopyValues();

    std::array<YController, kCount> controllers;
    std::array<YNoteController, kCount> noteControllers;
    PresetSwitchTrigger presetTrigger;
    std::atomic<bool> controllersEnabled = false;
    std::atomic<bool> noteControllersEnabled = false;

    // For the settings window, on the user-interface thread.

    /// Every controller, pressure and bend message, and every note as kNoteOnVelocitySource.
    YEvent<YOnItemParams<MIDISource>> OnMIDIController;
    YEvent<YOnItemParams<MIDISource>> OnMIDINote;
    /// Automation has changed a setting of an assignment.
    YEvent<> OnSettingChange;

private:
    void Publish(std::initializer_list<YParameterInfo*> records, const YString& namePrefix, const YString& idPrefix);

    // From here on channels count from 1.
    void DriveControllers(const ControllerMessage& message);
    void Decode(const ControllerMessage& message) override;
    void Decode(const NoteMessage& message) override;
    void MovePresetTrigger(int channel, int source, double value);
    void ProcessVelocity(int channel, const YMIDINoteEvent& event);
    void CountHeldNote(const YMIDINoteEvent& event);
    void PlayNoteController(const YNoteController& controller, const NoteMessage& message);
    void BendNoteControllers(int channel, double bend);
    void SetTarget(const MIDIAssignment& assignment, double value);

    AutomationOwner& plugin;
    std::function<void(int step)> stepPresets;
    std::atomic<int> heldNotes = 0;  ///< Counted only while the note controllers are on, as the notes come.
    /// The last that a pitch was taken from, as the notes are decoded. Only the decoding touches it, which the owner
    /// does one message at a time: the plug-in under its processing lock, at once or after a replacement, and the
    /// default owner at once, on the thread that brings the messages.
    int lastNote = 0;
    /// Of a save, between CopyValues and StoreControllers with Saving::Copies.
    std::array<YController, kCount> controllerCopies;
    std::array<YNoteController, kCount> noteControllerCopies;
};

}  // namespace ondrima
