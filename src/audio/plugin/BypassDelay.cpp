#include "audio/plugin/BypassDelay.h"

namespace ondrima {

void BypassDelay::Setup(const ChannelLayout& layout, int delay, int maxFrames) {
    groups = layout.outputGroups;
    channels = layout.hostChannels;
    lines.resize(SlotOf(groups, 0));
    ForEachSlot(groups, kGroupStride, [&](int slot, int channel) {
        YArrayQueue<float>& line = lines[slot];
        // A channel that comes back later must not bring old audio with it.
        if (channel >= channels) return line.Clear();
        line.Reserve(delay + maxFrames);
        line.Drop(line.Count() - delay);
        line.AppendZeros(delay - line.Count());
    });
}

void BypassDelay::Process(const ChannelTable& inputs, const ChannelTable& outputs, int frames, int firstChannel) {
    ForEachSlot(groups, channels, [&](int slot, int channel) {
        YArrayQueue<float>& line = lines[slot];
        line.Append(inputs[slot], frames);
        if (channel >= firstChannel)
            line.Read(outputs[slot], frames);
        else
            line.Drop(frames);
    });
}

}  // namespace ondrima
