#pragma once

#include "audio/plugin/AutomationAdapter.h"
#include "audio/plugin/HeldMessages.h"
#include "audio/plugin/YMIDIProcessor.h"

namespace ondrima {

/// The plug-in as the parameter factory, the automation adapters and the MIDI controllers see it. All but
/// AddAutomationAdapter may be called on any thread.
class AutomationOwner : public YAudioPluginAutomation<YMIDIProcessor> {
public:
    /// Appends it to the list. It has no indexes until the plug-in numbers its parameters.
    virtual void AddAutomationAdapter(AutomationAdapterPtr adapter) = 0;

    /// The number of parameters, as GetParameterCount gives it to the host.
    virtual int GetValueCount() const = 0;

    /// Tells the host that a parameter has moved.
    virtual void SendAutomation(int index, double value) = 0;

    /// Has the adapter's UpdateEditor called soon on the user-interface thread. Must not allocate.
    virtual void NeedUpdateEditor(AutomationAdapter& adapter) = 0;

    /// Has `decoder` decode the message against the MIDI assignments, at once or, while they may be replaced, after
    /// that; one message at a time, never two side by side. Any thread, the audio thread too; never waits. By
    /// default, at once on the caller's thread, for an owner whose messages come on one thread.
    virtual void DecodeController(ControllerDecoder& decoder, const ControllerMessage& message) {
        decoder.Decode(message);
    }
    /// The same for what the note controllers hear.
    virtual void DecodeNote(ControllerDecoder& decoder, const NoteMessage& message) { decoder.Decode(message); }
};

}  // namespace ondrima
