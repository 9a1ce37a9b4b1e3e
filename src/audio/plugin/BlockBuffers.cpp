/*
 * Gives the processing separate input and output buffers for each block, whatever the host passed.
 * After Setup, each block runs from Open through the processing to Close. A slot numbers a channel
 * as its group times `kGroupStride` plus its place in the group, and all the tables share that
 * numbering. Inputs are always copies; an output is either the host's own buffer or a spare one,
 * which Close adds to the host's or which is dropped.
 */
#include "audio/plugin/BlockBuffers.h"

#include <bit>

#include "audio/dsp/VectorKernels.h"
#include "audio/plugin/HostSamples.h"

namespace ondrima {
namespace {

template <class Table>
bool IsBeyondCount(BlockBuffers::HostSide<Table> host, int channel) {
    // A count below 1 rules out no channel; then only null pointers mark the missing ones.
    return host.channels > 0 && channel >= host.channels;
}

/// A missing second channel stands for the first once more.
template <class Table>
bool IsOneBuffer(BlockBuffers::HostSide<Table> host) {
    const Table& table = host.table;
    return !IsBeyondCount(host, 1) && table[0] && (!table[1] || table[1] == table[0]);
}

}  // namespace

void BlockBuffers::Setup(const ChannelLayout& newLayout, int maxFrames) {
    layout = newLayout;
    // The slot after the last group is the size that covers every slot. Those without a channel
    // keep empty buffers.
    inputCopies.resize(SlotOf(layout.Groups(), 0));
    spareOutputs.resize(inputCopies.size());
    // Taking the larger value keeps a new Setup from shrinking the buffers, and gives slots new to
    // the layout their full length.
    Reserve(std::max(maxFrames, capacity));
}

void BlockBuffers::Reserve(int count) {
    // Rounding up to a power of two, such as 700 to 1024, spares another allocation when blocks
    // grow a little.
    const std::size_t length = std::bit_ceil(static_cast<std::size_t>(count));
    ForEachSlot(layout.Groups(), layout.hostChannels, [&](int slot, int) {
        inputCopies[slot].resize(length);
        spareOutputs[slot].resize(length);
    });
    capacity = static_cast<int>(length);
}

void BlockBuffers::Open(HostSide<InputChannelTable> hostInputs, HostSide<ChannelTable> hostOutputs, int blockFrames,
                        bool replacing) {
    if (blockFrames > capacity) Reserve(blockFrames);
    frames = blockFrames;

    ForEachSlot(layout.Groups(), layout.hostChannels, [&](int slot, int) {
        // Renewed for each block, since Reserve may have moved the buffers.
        inputs[slot] = inputCopies[slot].data();
        if (const float* source = FindInput(hostInputs, slot))
            AdmitHostSamples(std::span(inputs[slot], frames), std::span(source, frames));
        else
            std::fill_n(inputs[slot], frames, 0.0f);

        float* const target = FindOutput(hostOutputs, slot);
        // When replacing, the effect writes straight to the host's buffer, or to a spare one that
        // is dropped if there is none. Otherwise it writes to the spare one, and `addTo` remembers
        // where Close must add it.
        outputs[slot] = target && replacing ? target : spareOutputs[slot].data();
        addTo[slot] = replacing ? nullptr : target;
    });

    // Hosts share one buffer of silence. Changing the coding for that would send the effect's tail to other channels.
    if (IsOneBuffer(hostInputs) != oneInput && !IsPairSilent()) oneInput = !oneInput;
    oneOutput = IsOneBuffer(hostOutputs);
}

bool BlockBuffers::IsPairSilent() const {
    const auto isSilent = [&](const float* samples) {
        return std::all_of(samples, samples + frames, [](float sample) { return sample == 0; });
    };
    // Looks at the copies, so Open must have filled them. Without any group the range is empty and
    // counts as silent, which leaves `oneInput` unchanged.
    return std::ranges::all_of(std::span(inputs).first(layout.Groups() ? std::min(layout.hostChannels, 2) : 0),
                               isSilent);
}

void BlockBuffers::Close() {
    ForEachSlot(layout.outputGroups, layout.hostChannels, [&](int slot, int) {
        // The entry is null for each output when replacing, so Close then does nothing. A second
        // call for the same block would add it twice.
        if (addTo[slot]) VectorAdd(std::span(addTo[slot], frames), std::span(outputs[slot], frames));
    });
}

/// Null stands for silence.
const float* BlockBuffers::FindInput(HostSide<InputChannelTable> host, int slot) const {
    const int channel = slot % kGroupStride;
    const float* const first = host.table[slot - channel];
    if (slot / kGroupStride >= layout.inputGroups || !first) return nullptr;
    // For a channel that is within the count but null, the loop below goes back to the nearest one
    // given. It ends at the group's first at the latest, which is known to be there.
    if (IsBeyondCount(host, channel)) return layout.channelsPerGroup == 2 ? first : nullptr;  // Mono feeds a pair.
    while (!host.table[slot]) --slot;
    return host.table[slot];
}

/// Null if the channel goes nowhere. A buffer that is given again takes the first of its channels only.
float* BlockBuffers::FindOutput(HostSide<ChannelTable> host, int slot) const {
    const int channel = slot % kGroupStride;
    const std::span earlier(&host.table[slot - channel], channel);
    if (slot / kGroupStride >= layout.outputGroups || !host.table[slot - channel] || IsBeyondCount(host, channel))
        return nullptr;
    // If both channels of a pair name one buffer, the second gets null and goes to a spare one, so
    // it cannot overwrite the first.
    return std::ranges::find(earlier, host.table[slot]) == earlier.end() ? host.table[slot] : nullptr;
}

// The constant keeps decaying signals out of the range of denormal numbers, which are slow on many
// processors. It goes into the copies, after Open and before the effect runs.
void BlockBuffers::AddDenormalGuard() {
    ForEachSlot(layout.inputGroups, layout.inputChannels,
                [&](int slot, int) { VectorAddScalar(std::span(inputs[slot], frames), kDenormalGuard); });
}

void BlockBuffers::ClearOutputs() {
    ForEachSlot(layout.outputGroups, layout.outputChannels,
                [&](int slot, int) { std::fill_n(outputs[slot], frames, 0.0f); });
}

}  // namespace ondrima
