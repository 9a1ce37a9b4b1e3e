/*
 * Keeps one oversampler for each channel slot and runs blocks through them. Setup must come first,
 * and Upsample before Downsample, since the processing between them works directly in the
 * oversamplers' own buffers.
 */
#include "audio/plugin/OversamplingStage.h"

#include "audio/dsp/VectorKernels.h"

namespace ondrima {

void OversamplingStage::Setup(const ChannelLayout& newLayout, const YOversampler::Format& format) {
    layout = newLayout;
    factor = format.factor;
    oversamplers.clear();
    if (factor < 2 || layout.Channels() == 0) return;

    // The first slot of the group after the last is the number of slots needed.
    oversamplers.resize(SlotOf(layout.Groups(), 0));
    ForEachSlot(layout.Groups(), layout.Channels(), [&](int slot, int) {
        oversamplers[slot] = std::make_unique<YOversampler>();
        oversamplers[slot]->Setup(format);
    });
}

void OversamplingStage::Upsample(const ChannelTable& blockInputs, int frames) {
    ForEachSlot(layout.Groups(), layout.Channels(), [&](int slot, int) {
        YOversampler& oversampler = *oversamplers[slot];
        oversampler.Upsample(std::span(blockInputs[slot], frames));
        // Taken anew for each block, because a longer block may make the oversampler move its
        // buffers.
        inputs[slot] = oversampler.UpBuffer().data();
        outputs[slot] = oversampler.DownBuffer().data();
    });
}

void OversamplingStage::Downsample(const ChannelTable& blockOutputs, int frames, double limit) {
    ForEachSlot(layout.outputGroups, layout.outputChannels, [&](int slot, int) {
        const std::span output(blockOutputs[slot], frames);
        oversamplers[slot]->Downsample(output);
        if (limit >= 0) VectorClamp(output, static_cast<float>(-limit), static_cast<float>(limit));
    });
}

}  // namespace ondrima
