#pragma once

#include <functional>
#include <span>
#include <vector>

#include "audio/plugin/ChannelLayout.h"
#include "base/core/YArrayQueue.h"

namespace ondrima {

/// Carries out the channel mode on both sides of the effect: Encode, the effect, Decode. It works at the processing
/// rate, one block at a time, and allocates in Setup, and in SetDelay beyond the room that Setup made.
class ChannelRouter {
public:
    /// `delay` is the effect's latency, by which the channels that go round it are held back; `longestDelay` makes
    /// room for SetDelay.
    void Setup(const ChannelLayout& newLayout, int delay, int longestDelay);
    /// Between blocks, for a latency of the effect that has changed since: the lines play out what they hold.
    void SetDelay(int delay);

    /// Rewrites the inputs for the mode. Unless `separatePair`, a stereo mode has no left and right to work with, and
    /// the effect gets its channels as they come.
    void Encode(const ChannelTable& blockInputs, const ChannelTable& blockOutputs, int blockFrames, bool separatePair);
    /// Fills the outputs that the effect has not, telling of each, and turns mid and side back into left and right.
    void Decode(const std::function<void(std::span<float> output)>& onPassThrough);

    /// False if the effect has no channel at all.
    bool NeedsEffect() const { return processed.any(); }
    /// In each group, its channels are packed to the front.
    const ChannelTable& EffectInputs() const { return effectInputs; }
    const ChannelTable& EffectOutputs() const { return effectOutputs; }

private:
    void EncodePair(float* left, float* right) const;
    void PackGroup(int group);

    /// Whether any channel goes round the effect.
    bool PassesAny() const { return static_cast<int>(layout.processed.count()) < layout.outputChannels; }

    ChannelLayout layout;
    std::vector<YArrayQueue<float>> passThrough;  ///< By slot

    // Of the block in hand.
    const ChannelTable* inputs = nullptr;
    const ChannelTable* outputs = nullptr;
    int frames = 0;
    bool pairCoded = false;
    ChannelSet processed;
    ChannelTable effectInputs{}, effectOutputs{};
};

}  // namespace ondrima
