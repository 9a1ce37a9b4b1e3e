#include "product/PresetSlots.h"

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "base/core/Guarded.h"
#include "base/core/StringFormatter.h"

namespace ondrima {

void PresetSlots::Initialize() {
    const YLocker locker(plugin.stateLock);
    StoreCurrent();
    slots.fill(GetSettings(current));
}

void PresetSlots::Store(YXmlStore store) {
    int stored = current;
    store.Attribute("PresetIndex", stored);
    if (store.IsLoading()) {
        ++stateLoads;
        wanted = kNone;  // The loaded state brings its own slot.
        MakeCurrent(stored >= 0 && stored < kCount ? stored : GetCurrent());
    }

    for (int slot = 0; slot < kCount; ++slot) {
        if (slot == current) continue;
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

void PresetSlots::SwitchTo(int slot) {
    // First without the locks, which keep blocks out: the host adapter asks several times a second.
    if (slot == current || morphing) return;
    Guarded("OnChangePreset", [&] {
        YAudioPlugin::ReplacementLocker locker(plugin);
        if (slot == current || morphing) return;
        // The slot being left keeps the changes that came before the switch; those that come during it apply after.
        StoreCurrent();
        previous = GetCurrent();
        MakeCurrent(slot);
        plugin.StoreSettings(YXmlStore::Loading(slots.at(slot)));
        locker.Release();  // Blocks are dropped while it is held, and hosts take their time.
        plugin.SendAllAutomation();
    });
}

void PresetSlots::Request(int slot) {
    if (!morphing) wanted = slot;
}

void PresetSlots::SwitchToRequested() {
    if (const int slot = wanted.exchange(kNone); slot != kNone) SwitchTo(slot);
}

void PresetSlots::MakeCurrent(int slot) {
    const YLocker locker(plugin.stateLock);
    requested = current = slot;
}

void PresetSlots::StoreCurrent() {
    const YLocker locker(plugin.stateLock);
    YXmlItem settings;
    if (plugin.StoreSettings(YXmlStore::Saving(settings))) slots[current] = std::move(settings);
}

YXmlItem PresetSlots::GetSettings(int slot) const {
    const YLocker locker(plugin.stateLock);
    return slots.at(slot);
}

}  // namespace ondrima
