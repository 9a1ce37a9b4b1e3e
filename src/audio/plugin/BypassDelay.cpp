#include "audio/plugin/BypassDelay.h"

#include <algorithm>

namespace ondrima {

void BypassDelay::Setup(const ChannelLayout& layout, int delay, int longestDelay, int maxFrames) {
    groups = layout.outputGroups;
    channels = layout.hostChannels;
    modeChannels = layout.outputChannels;
    staleFrames = 0;
    lines.resize(SlotOf(groups, 0));
    ForEachSlot(groups, kGroupStride, [&](int slot, int channel) {
        YArrayQueue<float>& line = lines[slot];
        // A channel that comes back later must not bring old audio with it.
        if (channel >= channels) return line.Clear();
        // Between Feed and Deliver a line holds the delay plus one block, so 64 and 512 frames
        // need room for 576.
        line.Reserve(std::max(delay, longestDelay) + maxFrames);
    });
    SetDelay(delay);
}

void BypassDelay::SetDelay(int delay) {
    latency = delay;
    staleFrames = std::min(staleFrames, delay);
    ForEachSlot(groups, channels, [&](int slot, int) { lines[slot].Fit(delay); });
}

void BypassDelay::Feed(const ChannelTable& inputs, int frames) {
    ForEachSlot(groups, channels, [&](int slot, int) { lines[slot].Append(inputs[slot], frames); });
}

void BypassDelay::Deliver(const ChannelTable& outputs, int frames, bool bypassed) {
    const int dryFrames = bypassed ? frames : std::min(frames, staleFrames);
    // With a latency of 100 and blocks of 64, the first block after a bypass delivers 64 dry
    // frames and leaves 36, the second delivers 36 and leaves 0.
    staleFrames = bypassed ? latency : staleFrames - dryFrames;
    ForEachSlot(groups, channels, [&](int slot, int channel) {
        const int count = channel < modeChannels ? dryFrames : frames;
        lines[slot].Read(outputs[slot], count);
        // Takes out what was fed but not read, to keep the line at the latency: of 164 samples,
        // reading 36 leaves 128, and 28 are dropped.
        lines[slot].Drop(lines[slot].Count() - latency);
    });
}

}  // namespace ondrima
