#pragma once

#include "audio/presets/YPresetManager.h"
#include "gui/controls/YWindow.h"

namespace ondrima {

class MIDIControllers;
class MIDIPanel;
class YAudioEffectPluginToAudioPluginAdapter;

/// The "MIDI settings" window: a plug-in's controllers, note controllers and preset switch trigger, with MIDI learn and
/// presets of its own. Every change takes effect at once, and neither button undoes any. It is shown once: closing it
/// ends all learning. User-interface thread.
class ControllerEditor final : public YWindow, public YPresetOwner {
public:
    /// A `controllerIndex` of 0 or more is selected, and learns if `learn` is set.
    ControllerEditor(YAudioEffectPluginToAudioPluginAdapter& plugin, int controllerIndex, bool learn);

    /// Shows the settings as they are now.
    void Redraw() override;

    bool SavePreset(YXmlItem& preset) override;
    bool LoadPreset(YXmlItem& preset) override;
    void PresetChanged() override { RedrawAndRefresh(); }

    YPresetManager presets;

private:
    void Listen();

    MIDIControllers& midi;
    MIDIPanel* controllers = nullptr;
    MIDIPanel* notes = nullptr;
    MIDIPanel* trigger = nullptr;
    YEventTarget listener;  ///< Of the plug-in's events, for as long as the window is open.
};

}  // namespace ondrima
