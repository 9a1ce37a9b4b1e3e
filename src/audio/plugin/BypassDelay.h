#pragma once

#include <vector>

#include "audio/plugin/ChannelLayout.h"
#include "base/core/YArrayQueue.h"

namespace ondrima {

/// Holds every channel's input back by the plug-in's latency, so that what goes round the processing stays in time
/// with what goes through it. One block at a time. Allocates in Setup, for a block longer than any before, and for a
/// delay longer than Setup made room for.
class BypassDelay {
public:
    /// The lines keep what they hold, as far as it fits. `longestDelay` makes room for SetDelay.
    void Setup(const ChannelLayout& layout, int delay, int longestDelay, int maxFrames);
    /// Between blocks, for a latency that has changed since: the lines play out what they hold.
    void SetDelay(int delay);

    /// Before the processing. Takes in every channel, so that a bypass can begin at any time.
    void Feed(const ChannelTable& inputs, int frames);
    /// After it. Writes the channels that the mode does not deal with, or all in a bypass. A bypass leaves old audio
    /// standing in the processing, so it is heard to its end: for one more latency, while that audio runs out.
    void Deliver(const ChannelTable& outputs, int frames, bool bypassed);

private:
    int groups = 0, channels = 0, modeChannels = 0;
    int latency = 0;
    int staleFrames = 0;                    ///< What the processing has yet to put out from before the last bypass.
    std::vector<YArrayQueue<float>> lines;  ///< By slot
};

}  // namespace ondrima
