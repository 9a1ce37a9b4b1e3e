#pragma once

#include "audio/presets/PresetName.h"

namespace ondrima {

class YControl;

/// Asks in a dialog over the window of `parent`. If that control dies meanwhile, it counts as Cancel.
PresetNamePrompt PromptOver(YControl& parent);

}  // namespace ondrima
