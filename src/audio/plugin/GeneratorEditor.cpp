/*
 * Turns the number attached to an added harmonic's control into an event: 6 fires the level event
 * of harmonic 3, and 7 its phase event.
 */
#include "audio/plugin/GeneratorEditor.h"

namespace ondrima {

void GeneratorEditor::DispatchByEntryParity(YObject* sender, const AttachmentTable& attachments) {
    const YCallbackArgument& entry = attachments.Get(kAddedHarmonicTag);
    if (entry.IsEmpty()) return;
    const auto number = static_cast<int>(entry.AsInteger());
    (number % 2 == 0 ? OnAddedHarmonicLevelChange : OnAddedHarmonicPhaseChange).Fire({sender, number / 2});
}

}  // namespace ondrima
