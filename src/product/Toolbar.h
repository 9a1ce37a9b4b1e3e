#pragma once

#include "gui/controls/YPanel.h"

namespace ondrima {

class PresetSlots;
class YButton;
class YTavrinkoAudioEffectPlugin;

/// The row at the bottom of the editor: gain compensation, the slots A to H with A/B and morphing, copy and paste.
class Toolbar final : public YContainer {
public:
    Toolbar(YControl* parent, YTavrinkoAudioEffectPlugin& owner);

private:
    void AddGainButtons();
    void AddSlotControls();
    void AddClipboardButtons();
    YButton& AddButton(const YString& id, const YContentDataRef& content, const YString& help);

    void OnAGCChange();
    void OnSetAGC();
    void OnPresetSelectorClick();
    void OnABSwitch();
    void OnPresetMorph();
    void OnCopySettings();
    void OnPasteSettings();

    YTavrinkoAudioEffectPlugin& plugin;
    PresetSlots& slots;
    YLayout& row;
};

}  // namespace ondrima
