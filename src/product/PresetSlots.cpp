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
        // The loaded state brings its own slot; a program change since the load began is carried out after it.
        plugin.GetRequests().DropBeforeStateLoad(wanted);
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

template <class Condition>
void PresetSlots::Switch(int slot, Condition stillWanted) {
    // First without the locks, which keep blocks out: the host adapter asks several times a second.
    if (slot == current || morphing) return;
    Guarded("OnChangePreset", [&] {
        YAudioPlugin::ReplacementLocker locker(plugin);
        if (slot == current || morphing || !stillWanted()) return;
        // The slot being left keeps the changes that came before the switch; those that come during it apply after.
        StoreCurrent();
        previous = GetCurrent();
        MakeCurrent(slot);
        plugin.StoreSettings(YXmlStore::Loading(slots.at(slot)));
        const int loads = stateLoads;
        locker.Release();  // Blocks are dropped while it is held, and hosts take their time.
        // Unless the host has loaded a state meanwhile, whose values are not its to hear as automation.
        if (stateLoads == loads) plugin.SendAllAutomation();
    });
}

void PresetSlots::SwitchTo(int slot) {
    Switch(slot, [] { return true; });
}

void PresetSlots::NoteWanted(int slot) {
    if (!morphing) plugin.GetRequests().Replace(wanted, slot);
}

std::optional<PendingRequest> PresetSlots::TakeWanted() {
    return plugin.GetRequests().Take(wanted);
}

void PresetSlots::SwitchToWanted(const PendingRequest& request) {
    // A state load marks itself once it holds the locks, and holds them until its slot is in; an editor closes before
    // it forgets.
    Switch(request.value, [&] { return plugin.GetRequests().IsCurrent(request) && plugin.IsEditorOpen(); });
}

void PresetSlots::ForgetWanted() {
    plugin.GetRequests().Drop(wanted);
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
