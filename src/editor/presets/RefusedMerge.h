#pragma once

namespace ondrima {

class YControl;
class YPresetManager;

/// Tells the user over `control`, in an error box, why an older presets file of the manager's was not taken over, once
/// for each refusal. User-interface thread only, with no host's call under way.
void TellOfRefusedMerge(YPresetManager& manager, YControl& control);

}  // namespace ondrima
