#pragma once

// A load leaves what an assignment that is off had before, so a fuzzer that keeps its instance brings the assignments
// back to those of one that it never uses by copying them.

#include "audio/plugin/MIDIControllers.h"

namespace ondrima {

// Of their records only the values change; the rest is the same in every instance.

inline void CopyAssignment(const MIDIAssignment& from, MIDIAssignment& to) {
    to.enabled.toggle.on = from.enabled.toggle.on;
    to.value.real.value = from.value.real.value;
    to.maxValue.real.value = from.maxValue.real.value;
    to.target.Set(from.target.GetIndex(), from.target.GetParameterName());
    to.channel = from.channel.load();
}

inline void CopyAssignment(const YController& from, YController& to) {
    CopyAssignment(static_cast<const MIDIAssignment&>(from), to);
    to.range.real.value = from.range.real.value;
    to.invert.toggle.on = from.invert.toggle.on;
    to.rangeMode = from.rangeMode.load();
    to.controller = from.controller.load();
}

inline void CopyAssignment(const YNoteController& from, YNoteController& to) {
    CopyAssignment(static_cast<const MIDIAssignment&>(from), to);
    to.mode = from.mode.load();
    to.note = from.note.load();
}

/// All of them, the switches and the preset trigger's settings.
inline void CopyAssignments(const MIDIControllers& from, MIDIControllers& to) {
    for (int index = 0; index < MIDIControllers::kCount; ++index) {
        CopyAssignment(from.controllers[index], to.controllers[index]);
        CopyAssignment(from.noteControllers[index], to.noteControllers[index]);
    }
    to.controllersEnabled = from.controllersEnabled.load();
    to.noteControllersEnabled = from.noteControllersEnabled.load();
    to.presetTrigger.enabled = from.presetTrigger.enabled.load();
    to.presetTrigger.controller = from.presetTrigger.controller.load();
    to.presetTrigger.channel = from.presetTrigger.channel.load();
}

}  // namespace ondrima
