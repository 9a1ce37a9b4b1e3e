/*
 * Prepares the channels for the effect and completes its outputs afterwards. Encode recodes a
 * stereo pair in place and packs pointers to the chosen channels, the effect then runs on the
 * packed tables, and Decode fills the remaining outputs through delay lines. Encode keeps pointers
 * to the caller's tables, so these must live until Decode has run for the same block.
 */
#include "audio/plugin/ChannelRouter.h"

#include <algorithm>

#include "audio/dsp/VectorKernels.h"

namespace ondrima {

void ChannelRouter::Setup(const ChannelLayout& newLayout, int delay, int longestDelay) {
    layout = newLayout;
    passThrough.resize(SlotOf(layout.outputGroups, 0));
    ForEachSlot(layout.outputGroups, layout.outputChannels, [&](int slot, int) {
        passThrough[slot].Clear();
        if (PassesAny()) passThrough[slot].Reserve(std::max(delay, longestDelay));
    });
    SetDelay(delay);
}

void ChannelRouter::SetDelay(int delay) {
    if (!PassesAny()) return;
    ForEachSlot(layout.outputGroups, layout.outputChannels, [&](int slot, int) { passThrough[slot].Fit(delay); });
}

void ChannelRouter::Encode(const ChannelTable& blockInputs, const ChannelTable& blockOutputs, int blockFrames,
                           bool separatePair) {
    inputs = &blockInputs;
    outputs = &blockOutputs;
    frames = blockFrames;
    pairCoded = separatePair && layout.inputChannels == 2;
    const bool selects = pairCoded || layout.mode == PluginChannelMode::Surround;
    // Without a pair to select from, the effect gets the first channels: 2 effect outputs give
    // 0b11.
    processed = selects ? layout.processed : ChannelSet((1u << layout.effectOutputChannels) - 1);

    for (int group = 0; group < layout.Groups(); ++group) {
        if (pairCoded) EncodePair(blockInputs[SlotOf(group, 0)], blockInputs[SlotOf(group, 1)]);
        PackGroup(group);
    }
}

void ChannelRouter::EncodePair(float* left, float* right) const {
    const std::span first(left, frames), second(right, frames);
    // Halved here and not in Decode, so that the level comes back: 0.8 and 0.2 become 0.5 and 0.3,
    // whose sum and difference are 0.8 and 0.2.
    if (IsMidSide(layout.mode)) HalfSumAndDifference(first, second, first, second);
    // Never undone: the right channel leaves the plug-in negated.
    if (layout.mode == PluginChannelMode::RightNegated) VectorScale(second, -1);
}

void ChannelRouter::PackGroup(int group) {
    int packed = SlotOf(group, 0);
    for (int channel = 0; channel < layout.hostChannels; ++channel) {
        // `packed` advances for chosen channels alone. In the mode Right, channel 1 therefore
        // lands in the first slot of its group.
        if (!processed[channel]) continue;
        effectInputs[packed] = (*inputs)[SlotOf(group, channel)];
        effectOutputs[packed++] = (*outputs)[SlotOf(group, channel)];
    }
}

void ChannelRouter::Decode(const std::function<void(std::span<float>)>& onPassThrough) {
    ForEachSlot(layout.outputGroups, layout.outputChannels, [&](int slot, int channel) {
        if (processed[channel]) return;
        passThrough[slot].Write((*outputs)[slot], (*inputs)[slot], frames);
        onPassThrough(std::span((*outputs)[slot], frames));
    });
    // Has to follow the pass-through above: in the mode Mid, the side output is filled there, and
    // both halves must be in place before they are combined.
    if (!pairCoded || !IsMidSide(layout.mode)) return;
    for (int group = 0; group < layout.outputGroups; ++group) {
        const std::span mid((*outputs)[SlotOf(group, 0)], frames), side((*outputs)[SlotOf(group, 1)], frames);
        SumAndDifference(mid, side, mid, side);
    }
}

}  // namespace ondrima
