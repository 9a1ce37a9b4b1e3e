/*
 * Takes the manager's merge message, if there is one, and puts it into an error box.
 */
#include "editor/presets/RefusedMerge.h"

#include "audio/presets/YPresetManager.h"
#include "gui/dialogs/MessageBoxes.h"

namespace ondrima {

void TellOfRefusedMerge(YPresetManager& manager, YControl& control) {
    if (const std::optional<YString> message = manager.TakeMergeMessage()) ErrorBox(*message, &control);
}

}  // namespace ondrima
