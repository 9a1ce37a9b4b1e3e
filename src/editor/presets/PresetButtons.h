#pragma once

// The buttons through which a window or a panel offers its presets, in its caption:
//
//     CreateRandomButton(presets, *this);
//     CreatePresetButtons(presets, *this);
//
// The container owns the buttons. It and the manager may die in either order. User-interface thread only.

namespace ondrima {

class YCaptionButton;
class YControl;
class YPresetManager;

struct PresetButtonOptions {
    /// Otherwise there is only the presets button, and it shows only its icon.
    bool full = true;
    /// The presets button opens the preset menu. Otherwise it opens the window, or with Ctrl loads a random preset.
    bool asMenu = false;
};

/// Adds "presetbutton", which it returns, "presetprevious" and "presetnext".
YCaptionButton& CreatePresetButtons(YPresetManager& manager, YControl& container, PresetButtonOptions options = {});

/// Adds "Random", which mixes new settings from the presets.
void CreateRandomButton(YPresetManager& manager, YControl& container);

}  // namespace ondrima
