#pragma once

#include <memory>
#include <vector>

#include "audio/dsp/YOversampler.h"
#include "audio/plugin/ChannelLayout.h"

namespace ondrima {

/// Takes every channel to the processing rate and back: Upsample, process Inputs into Outputs, Downsample. One block at
/// a time. Allocates in Setup, and for a block longer than any before.
class OversamplingStage {
public:
    /// Starts from silence. With a factor below 2 the stage is idle, and holds no memory.
    void Setup(const ChannelLayout& newLayout, const YOversampler::Format& format);

    bool IsActive() const { return !oversamplers.empty(); }
    int GetFactor() const { return factor; }
    /// Of the filters, in samples at the host's rate.
    int GetLatency() const { return IsActive() ? oversamplers.front()->GetLatency() : 0; }

    void Upsample(const ChannelTable& blockInputs, int frames);
    const ChannelTable& Inputs() const { return inputs; }
    const ChannelTable& Outputs() const { return outputs; }
    /// Keeps the samples within `limit` either way, unless that is negative.
    void Downsample(const ChannelTable& blockOutputs, int frames, double limit);

private:
    ChannelLayout layout;
    int factor = 1;
    std::vector<std::unique_ptr<YOversampler>> oversamplers;  ///< By slot
    ChannelTable inputs{}, outputs{};
};

}  // namespace ondrima
