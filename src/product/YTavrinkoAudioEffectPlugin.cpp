#include "product/YTavrinkoAudioEffectPlugin.h"

#include "base/core/Guarded.h"
#include "base/core/StringFormatter.h"

namespace ondrima {

YTavrinkoAudioEffectPlugin::YTavrinkoAudioEffectPlugin() {
    followHostTransport = false;
    defaultEditorMode = EditorMode::Knobs;
}

void YTavrinkoAudioEffectPlugin::Initialize(const YString& name, const YString& maker,
                                            YPluginInterfaceFunction effectInterface, EditorSize editorSize) {
    Guarded("YTavrinkoAudioEffectPlugin::Initialize", [&] {
        YAudioEffectPluginToAudioPluginAdapter::Initialize(name, maker, effectInterface, editorSize);
        YXmlItem defaults;
        StoreSettings(YXmlStore::Saving(defaults));
        slots.fill(defaults);
    });
}

bool YTavrinkoAudioEffectPlugin::Store(YXmlStore store) {
    return Guarded("Store", false, [&] {
        const YLocker locker(pluginLock);
        StoreGainCompensation(store);
        StoreSlots(store);
        return YAudioEffectPluginToAudioPluginAdapter::Store(store);
    });
}

void YTavrinkoAudioEffectPlugin::StoreGainCompensation(YXmlStore store) {
    std::uint8_t flag = agcEnabled;  // Only the low byte of a stored number counts.
    store.Attribute("AGC", flag);
    if (store.IsLoading()) agcEnabled = flag != 0;
}

void YTavrinkoAudioEffectPlugin::StoreSlots(YXmlStore store) {
    int stored = currentSlot;
    store.Attribute("PresetIndex", stored);
    if (stored >= 0 && stored < kSlotCount) currentSlot = stored;

    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slot == currentSlot) continue;
        const YString name = Format("Preset{0}", slot);
        const std::optional<YXmlStore> element = store.OptionalSubItem(name);
        if (store.IsSaving()) {
            element->GetItem() = slots[slot];
            element->GetItem().SetName(name);
        } else if (element) {
            slots[slot] = element->GetItem();
        }
    }
}

}  // namespace ondrima
