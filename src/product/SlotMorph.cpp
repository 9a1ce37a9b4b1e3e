#include "product/SlotMorph.h"

#include <cmath>

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "product/PresetSlots.h"

namespace ondrima {
namespace {

constexpr double kSmallestMove = 1e-5;

}  // namespace

SlotMorph::SlotMorph(YAudioEffectPluginToAudioPluginAdapter& owner, PresetSlots& presetSlots)
    : plugin(owner), slots(presetSlots), values(plugin.GetParameterCount()) {
    // Each corner is read by loading it. Nobody may hear or save the plug-in until its own settings are back, and a
    // change that comes meanwhile applies after them.
    const YAudioPlugin::ReplacementLocker locker(plugin);
    slots.StoreCurrent();
    savedSettings = slots.GetSettings(slots.GetCurrent());
    for (int corner = 0; corner < kCornerCount; ++corner) {
        YXmlItem settings = slots.GetSettings(corner);
        plugin.StoreSettings(YXmlStore::Loading(settings));
        for (int index = 0; index < std::ssize(values); ++index) values[index][corner] = plugin.GetParameter(index);
    }
    plugin.StoreSettings(YXmlStore::Loading(savedSettings));
    // A program change amid the morph would store its blend as the slot being left, and Cancel would then bring the
    // settings from before into another slot.
    slots.SetMorphing(true);
    stateLoadsBefore = slots.GetStateLoads();
}

SlotMorph::~SlotMorph() {
    slots.SetMorphing(false);
}

SlotMorph::Position SlotMorph::PositionOf(int slot) {
    if (slot >= kCornerCount) return {};
    return {static_cast<double>(slot % 2), static_cast<double>(slot / 2)};
}

void SlotMorph::ApplyMorph(Position position) {
    // The host is told outside the processing lock. It may answer by waiting for its audio thread, which waits for
    // that lock at the start of a block, or by asking for the state, whose save takes it too.
    for (const int index : SetParameters(position)) plugin.SendAutomation(index, plugin.GetParameter(index));
    plugin.WithEditor(std::mem_fn(&PluginEditor::Refresh));
}

std::vector<int> SlotMorph::SetParameters(Position position) {
    const auto [x, y] = position;
    std::vector<int> moved;
    moved.reserve(values.size());

    // A blend replaces every parameter: what came before it is overwritten, and what comes during it applies after.
    const YAudioPlugin::Replacement replacing(plugin);
    for (int index = 0; index < std::ssize(values); ++index) {
        const auto [a, b, c, d] = values[index];
        const double blend = (1 - x) * ((1 - y) * a + y * c) + x * ((1 - y) * b + y * d);
        if (std::abs(blend - plugin.GetParameter(index)) <= kSmallestMove) continue;
        plugin.SetParameter(index, blend, true);
        moved.push_back(index);
    }
    plugin.RestartInterpolation();
    plugin.OnParametersChanged();
    return moved;
}

void SlotMorph::Cancel() {
    if (slots.GetStateLoads() != stateLoadsBefore) return;  // The host's state has replaced them, and the slots too.
    plugin.StoreSettings(YXmlStore::Loading(savedSettings));
    plugin.SendAllAutomation();
}

}  // namespace ondrima
