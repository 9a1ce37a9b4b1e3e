// The road of one block, from the host to the derived class's Process and back.

#include "audio/plugin/YAudioPlugin.h"
#include "base/core/Guarded.h"

namespace ondrima {
namespace {

/// In place of a length that is none.
constexpr int kFallbackSubBlockFrames = 256;

}  // namespace

// Both locks are held for the whole block. The first is only tried, so a block that comes while
// another thread holds pluginLock is refused with false instead of waiting. A null first output or
// an empty block counts as done and gives true.
bool YAudioPlugin::Process(const InputChannelTable& inputs, const ChannelTable& outputs, int frames, bool replacing) {
    const YTryLocker stateLocker(pluginLock);
    if (!stateLocker) return false;

    const YLocker processingLocker(processingLock);
    TakeHeldChanges();
    if (!roadReady) return false;
    if (!outputs[0] || frames <= 0) return true;
    // The processing may have taken a new latency during the last block, or another thread may have given it one.
    FollowLatency();

    buffers.Open({inputs, hostInputs}, {outputs, hostOutputs}, frames, replacing);
    // Read once, so that the choice to run the effect and the choice made in Deliver agree even if
    // the switch is turned during the block.
    const bool bypassed = bypass;
    // Fed whether bypassed or not, so the delay already holds the recent input at the moment
    // bypass is turned on.
    bypassDelay.Feed(buffers.Inputs(), frames);
    if (!bypassed) ProcessEffectChannels(frames);
    bypassDelay.Deliver(buffers.Outputs(), frames, bypassed);
    buffers.Close();
    return true;
}

void YAudioPlugin::ProcessEffectChannels(int frames) {
    const ChannelTable& inputs = buffers.Inputs();
    const ChannelTable& outputs = buffers.Outputs();
    buffers.AddDenormalGuard();
    BeginProcessBlock();
    if (agcActive)
        agc.MeasureInputLevel(std::span(inputs).first(layout.inputGroups ? layout.inputChannels : 0), frames);

    if (oversampling.IsActive()) {
        oversampling.Upsample(inputs, frames);
        // Frames are counted at the raised rate from here on: 512 host frames at factor 4 are
        // processed as 2048.
        ProcessInterpolated(oversampling.Inputs(), oversampling.Outputs(), frames * oversampling.GetFactor());
        oversampling.Downsample(outputs, frames, GetOutputLimit());
    } else {
        if (effectAccumulates) buffers.ClearOutputs();
        ProcessInterpolated(inputs, outputs, frames);
    }

    if (agcActive) agc.MatchOutputLevel(std::span(outputs).first(layout.outputChannels), frames);
    EndProcessBlock();
}

void YAudioPlugin::ProcessInterpolated(const ChannelTable& inputs, const ChannelTable& outputs, int frames) {
    PrepareForProcessingOnce();
    router.Encode(inputs, outputs, frames, buffers.HasSeparatePair());

    const bool ramping = InterpolationPrepare(frames);
    // A ramp moves once per sub-block, so its step caps the length: with a maximum of 512 and a
    // step of 128, sub-blocks are 128 frames while ramping and 512 otherwise. A result of 0 or
    // less gives the fallback of 256.
    const int longest = ramping ? std::min(maxSubBlockFrames, interpolationFrames) : maxSubBlockFrames;
    if (router.NeedsEffect()) ProcessSubBlocks(frames, longest > 0 ? longest : kFallbackSubBlockFrames, ramping);
    if (ramping) InterpolationFinish();

    router.Decode([this](std::span<float> output) { OnPassThroughChannel(output); });
}

void YAudioPlugin::ProcessSubBlocks(int frames, int subBlockFrames, bool ramping) {
    if (frames <= subBlockFrames) return Process(router.EffectInputs(), router.EffectOutputs(), frames);

    // Copies, because the loop moves the pointers forward, while the router's own tables must
    // still point at the start of the block.
    ChannelTable inputs = router.EffectInputs(), outputs = router.EffectOutputs();
    // At tempo 120 and 48000 Hz this is 120 / 2880000, or 1/24000 of a quarter per frame. The
    // raised sampleRate fits, since the frames here are raised as well.
    const double quartersPerFrame = followHostTransport ? tempo / (sampleRate * 60) : 0;
    if (!followHostTransport) blockPosition = 0;

    // Stops while frames are left, so the last call never gets an empty sub-block: 600 frames in
    // steps of 256 run as 256, 256 and 88. The ramp advances only between sub-blocks;
    // InterpolationFinish ends it after the last.
    for (; frames > subBlockFrames; frames -= subBlockFrames) {
        Process(inputs, outputs, subBlockFrames);
        blockPosition += subBlockFrames * quartersPerFrame;
        if (ramping) InterpolationProcess(subBlockFrames);
        ForEachSlot(layout.Groups(), layout.effectOutputChannels, [&](int slot, int) {
            inputs[slot] += subBlockFrames;
            outputs[slot] += subBlockFrames;
        });
    }
    Process(inputs, outputs, frames);
}

bool YAudioPlugin::InterpolationPrepare(int frames) {
    return Guarded("YAudioPlugin::InterpolationPrepare", false, [&] {
        // A block no longer than one step has no room for a ramp, so the current values are just
        // recorded.
        if (frames <= interpolationFrames) {
            interpolator.RecordValues();
            return false;
        }
        if (!interpolator.Prepare(frames)) return false;
        OnParametersChanged();
        return true;
    });
}

void YAudioPlugin::InterpolationProcess(int framesDone) {
    Guarded("YAudioPlugin::InterpolationProcess", [&] {
        interpolator.Advance(framesDone);
        OnParametersChanged();
    });
}

void YAudioPlugin::InterpolationFinish() {
    Guarded("YAudioPlugin::InterpolationFinish", [&] {
        interpolator.Finish();
        OnParametersChanged();
    });
}

}  // namespace ondrima
