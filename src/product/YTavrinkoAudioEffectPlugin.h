#pragma once

#include <array>

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "base/text/YXmlItem.h"

namespace ondrima {

/// What every plug-in of the family puts between its host adapter and its effect: the preset slots A to H.
class YTavrinkoAudioEffectPlugin : public YAudioEffectPluginToAudioPluginAdapter {
public:
    static constexpr int kSlotCount = 8;

    YTavrinkoAudioEffectPlugin();

    /// Loads the effect, and fills every slot with the settings that it starts with. Never throws.
    void Initialize(const YString& name, const YString& maker, YPluginInterfaceFunction effectInterface,
                    EditorSize editorSize);

    bool Store(YXmlStore store) override;

private:
    void StoreGainCompensation(YXmlStore store);
    void StoreSlots(YXmlStore store);

    // Guarded by the plug-in lock.
    std::array<YXmlItem, kSlotCount> slots;
    int currentSlot = 0;  ///< Its settings are the live ones; its element is stale.
};

}  // namespace ondrima
