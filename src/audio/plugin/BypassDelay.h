#pragma once

#include <vector>

#include "audio/plugin/ChannelLayout.h"
#include "base/core/YArrayQueue.h"

namespace ondrima {

/// Holds every channel's input back by the plug-in's latency, so that what goes round the processing stays in time
/// with what goes through it. One block at a time. Allocates in Setup, and for a block longer than any before.
class BypassDelay {
public:
    /// The lines keep what they hold, as far as it fits.
    void Setup(const ChannelLayout& layout, int delay, int maxFrames);

    /// Takes in every channel, so that a bypass can begin at any time, and writes those from `firstChannel` on.
    void Process(const ChannelTable& inputs, const ChannelTable& outputs, int frames, int firstChannel);

private:
    int groups = 0, channels = 0;
    std::vector<YArrayQueue<float>> lines;  ///< By slot
};

}  // namespace ondrima
