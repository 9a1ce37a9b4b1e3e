// The plug-in's processing set-up: channels, latency and tail.

#include <algorithm>
#include <utility>

#include "audio/plugin/YAudioPlugin.h"
#include "base/core/Guarded.h"

namespace ondrima {
namespace {

/// What the oversampler's filters add to the tail.
constexpr int kOversamplerTail = 16384;

/// A host may announce any size, so no more than this is set aside on its word.
constexpr int kLongestReservedBlock = 65536;

}  // namespace

// The count goes up in the body, when both locks are already held, and Release lowers it before
// letting go of them, so the locks guard it.
YAudioPlugin::StateLocker::StateLocker(YAudioPlugin& owner)
    : plugin(&owner), state(owner.stateLock), locker(owner.pluginLock) {
    ++owner.stateLockers;
}

YAudioPlugin::StateLocker::~StateLocker() {
    Release();
}

void YAudioPlugin::StateLocker::Release() {
    // Emptying the pointer makes a second call do nothing, such as the destructor's after an
    // explicit Release.
    YAudioPlugin* const held = std::exchange(plugin, nullptr);
    if (!held) return;
    // Only the outermost locker takes the due flag. With two nested, the inner one brings the
    // count from 2 to 1 and, by the short circuit, leaves the flag alone; the outer one reaches 0
    // and clears it.
    const bool due = --held->stateLockers == 0 && std::exchange(held->latencyUpdateDue, false);
    locker.Release();
    state.Release();
    // Runs after both locks are let go, because UpdateLatency calls out to the host adapter.
    if (due) Guarded("YAudioPlugin::UpdateLatency", [&] { held->UpdateLatency(); });
}

double YAudioPlugin::SetSampleRate(double rate) {
    hostSampleRate = rate;
    // Gives the rate the effect runs at: 44100 at factor 4 makes 176400.
    return sampleRate = rate * oversamplingFactor;
}

void YAudioPlugin::SetMaxBlockSize(int frames) {
    hostMaxFrames = std::clamp(frames, 0, kLongestReservedBlock);
}

void YAudioPlugin::SetChannelCounts(int inputs, int outputs) {
    hostInputs = inputs;
    hostOutputs = outputs;
    const int maximum = std::max(inputs, outputs);
    // Sets up again only when the larger count changes. Going from 2 in and 2 out to 1 in and 2
    // out keeps the maximum at 2, and the next block simply opens with the new counts.
    if (hostChannelMaximum.exchange(maximum) != maximum) InitProcessing();
}

void YAudioPlugin::InitProcessing() {
    Guarded("YAudioPlugin::InitProcessing", [&] {
        const SetupLocker locker(*this);
        // Stays false until SetUpDelays has finished, so if a step in between throws, Process
        // turns blocks down rather than run on a half-built road.
        roadReady = false;
        const double rate = hostSampleRate;
        sampleRate = rate * oversamplingFactor;

        UpdateChannelLayout();
        buffers.Setup(layout, hostMaxFrames);
        oversampling.Setup(layout, {rate, oversamplingFactor, oversamplingFilter});
        // Must be known before SetUpDelays, since AtHostRate adds it to each delay it converts.
        oversamplerLatency = oversampling.GetLatency();
        // The block code looks only at this copy, so a change of agcEnabled takes hold at the next
        // set-up, together with agc.Setup.
        agcActive = agcEnabled;
        SetUpDelays();
    });
}

void YAudioPlugin::SetUpDelays() {
    roadReady = false;
    delayedLatency = GetPluginLatency();
    // The delays are set up for the longest latency foreseen, so that FollowLatency can later
    // change them without a new set-up. The router counts in frames of the raised rate, the other
    // two in host frames.
    const int longest = std::max(delayedLatency, GetPluginLatencyLimit());
    router.Setup(layout, delayedLatency, longest);
    bypassDelay.Setup(layout, AtHostRate(delayedLatency), AtHostRate(longest), hostMaxFrames);
    if (agcActive)
        agc.Setup(hostSampleRate, layout.Channels(), AtHostRate(delayedLatency), agcWindowSeconds, AtHostRate(longest));
    roadReady = true;
}

void YAudioPlugin::FollowLatency() {
    const int latency = GetPluginLatency();
    if (latency == delayedLatency) return;
    delayedLatency = latency;
    router.SetDelay(latency);
    bypassDelay.SetDelay(AtHostRate(latency));
    if (agcActive) agc.SetDelay(AtHostRate(latency));
}

void YAudioPlugin::RefitDelays() {
    // Before the first set-up there is nothing to refit; InitProcessing will size the delays
    // itself.
    if (roadReady) SetUpDelays();
}

void YAudioPlugin::RestartProcessing() {
    // InitProcessing takes a locker of its own inside this one. The outer one keeps the
    // interpolation restart in the same hold, so no block runs between the two.
    const SetupLocker locker(*this);
    InitProcessing();
    RestartInterpolation();
}

void YAudioPlugin::UpdateChannelLayout() {
    ChannelSet surround;
    for (int channel = 0; channel < kGroupStride; ++channel) surround[channel] = surroundChannels[channel];
    const int maximum = hostChannelMaximum;

    // In this order, since the counts depend on one another.
    layout.mode = channelMode;
    layout.channelsPerGroup = channelsPerGroup;
    // With 8 channels per group, a negative maximum gives all 8, while 0 gives 1, 2 gives 2 and 12
    // gives 8.
    layout.hostChannels = maximum < 0 ? channelsPerGroup : std::clamp(maximum, 1, channelsPerGroup);
    // These two counts are made from hostChannels and mode, set above; the effect's counts further
    // down read processed.
    layout.inputChannels = GetInputChannelsPerGroup();
    layout.outputChannels = GetOutputChannelsPerGroup();
    layout.processed = ProcessedChannels(layout.mode, surround, layout.Channels());
    layout.effectInputChannels = GetEffectInputChannels();
    layout.effectOutputChannels = GetEffectOutputChannels();
    layout.inputGroups = std::clamp(GetInputGroupCount(), 0, kMaxGroups);
    layout.outputGroups = std::clamp(GetOutputGroupCount(), 0, kMaxGroups);
}

int YAudioPlugin::GetEffectInputChannels() const {
    return inputChannelNames.empty() ? 0 : static_cast<int>(layout.processed.count());
}

int YAudioPlugin::GetEffectOutputChannels() const {
    // Without a pair to encode, a mode that rewrites the channels leaves them all to the effect.
    const bool rewrites = IsMidSide(layout.mode) || layout.mode == PluginChannelMode::RightNegated;
    return rewrites && layout.inputChannels != 2 ? layout.outputChannels : static_cast<int>(layout.processed.count());
}

int YAudioPlugin::GetInputChannelsPerGroup() const {
    // The qualified call keeps to this class's own count, so a derived class with another output
    // count does not change the inputs by it.
    return inputChannelNames.empty() ? 0 : YAudioPlugin::GetOutputChannelsPerGroup();
}

int YAudioPlugin::GetOutputChannelsPerGroup() const {
    return std::min(layout.hostChannels, ModeOutputCount(layout.mode));
}

int YAudioPlugin::GetInputGroupCount() const {
    // Whole groups only: 5 names at 2 per group make 2 groups, and the odd name belongs to none.
    return static_cast<int>(inputChannelNames.size()) / channelsPerGroup;
}

int YAudioPlugin::GetOutputGroupCount() const {
    return static_cast<int>(outputChannelNames.size()) / channelsPerGroup;
}

int YAudioPlugin::GetLatency() const {
    return AtHostRate(GetPluginLatency());
}

int YAudioPlugin::AtHostRate(int pluginLatency) const {
    // Converts frames of the raised rate, cutting fractions, and adds the oversampler's share,
    // which is already in host frames: 1001 at factor 4 with 32 of its own gives 250 + 32 = 282.
    return pluginLatency / oversamplingFactor + oversamplerLatency;
}

int YAudioPlugin::UpdateLatency() {
    const int latency = GetLatency();
    // Without an adapter the latency stays unreported, for the first one to hear of it.
    if (hostAdapter && reportedLatency.exchange(latency) != latency) hostAdapter->ReportLatency();
    return latency;
}

int YAudioPlugin::GetTailSize() const {
    int tail = GetPluginTailSize();
    if (tail > 0) tail /= oversamplingFactor;
    // A tail of 4000 at factor 4 becomes 1000 + 16384 = 17384 host frames.
    return oversamplingFactor >= 2 ? tail + kOversamplerTail : tail;
}

}  // namespace ondrima
