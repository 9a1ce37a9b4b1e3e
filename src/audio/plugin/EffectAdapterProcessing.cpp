// How the plug-in sets its effect up and drives it through a block.

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "base/core/Guarded.h"

namespace ondrima {
namespace {

using EffectAdapter = YAudioEffectPluginToAudioPluginAdapter;

// A preset trigger counts as pressed from this value up.
constexpr double kPresetTriggerThreshold = 2.0 / 3;

}  // namespace

void EffectAdapter::InitProcessing() {
    Guarded("YAudioEffectPluginToAudioPluginAdapter::InitProcessing", [&] {
        {
            const SetupLocker locker(*this);
            InitProcessing_LockedPart();
            UpdateLatencyOnceUnlocked();
        }
        // Runs when the locker's scope has ended, so this part must not count on the lock.
        InitProcessing_UnLockedPart();
        if (HasEditor()) setupEvent.PostAndWake();
    });
}

// Without an effect, the base set-up, the reset of held notes and the mid/side flag are still
// carried out.
void EffectAdapter::InitProcessing_LockedPart() {
    Guarded("YAudioEffectPluginToAudioPluginAdapter::InitProcessing_LockedPart", [&] {
        YAudioPlugin::InitProcessing();
        midiControllers.ResetHeldNotes();
        context.midSide = IsMidSide(GetChannelLayout().mode);
        if (!effect) return;

        const int assumedLatency = effect->GetLatency();
        effect->SetProcessingFormat(GetChannelLayout().effectOutputChannels, sampleRate);
        effect->OnParametersChanged();
        effect->CommitParameterValues();
        // An effect may know its latency only now, and the delay lines must have the one that the host is told.
        if (effect->GetLatency() != assumedLatency) RefitDelays();
    });
}

void EffectAdapter::InitProcessingGUI() {
    Guarded("YAudioEffectPluginToAudioPluginAdapter::InitProcessingGUI", [&] {
        if (effect) effect->InitProcessingGUI();
    });
}

void EffectAdapter::UpdateMaxBufferSize() {
    // At least 1, so that a block is not cut into pieces of no length. Without an effect the
    // earlier value stays.
    if (effect) largestBlock = std::max(1, effect->GetInfo().largestBlock.load());
}

int EffectAdapter::GetEffectInputChannels() const {
    // The effect is set up with one channel or more, even where the base class counts none. The
    // three getters below keep the same floor.
    return std::max(1, YAudioPlugin::GetEffectInputChannels());
}

int EffectAdapter::GetEffectOutputChannels() const {
    return std::max(1, YAudioPlugin::GetEffectOutputChannels());
}

int EffectAdapter::GetInputChannelsPerGroup() const {
    return std::max(1, YAudioPlugin::GetInputChannelsPerGroup());
}

int EffectAdapter::GetOutputChannelsPerGroup() const {
    return std::max(1, YAudioPlugin::GetOutputChannelsPerGroup());
}

int EffectAdapter::GetInputGroupCount() const {
    const int groups = YAudioPlugin::GetInputGroupCount();
    // The effect may take fewer buses than the plug-in has: 3 groups with a limit of 1 give 1.
    return effect ? std::min(groups, effect->GetInfo().processedInputBusLimit) : groups;
}

int EffectAdapter::GetPluginLatency() const {
    return effect ? effect->GetLatency() : YAudioPlugin::GetPluginLatency();
}

int EffectAdapter::GetPluginLatencyLimit() const {
    return effect ? effect->GetLatencyLimit() : YAudioPlugin::GetPluginLatencyLimit();
}

int EffectAdapter::GetPluginTailSize() const {
    return effect ? effect->GetTailSize() : YAudioPlugin::GetPluginTailSize();
}

// Copies both settings at the start of a block, so that a change made during it waits for the
// next.
void EffectAdapter::BeginProcessBlock() {
    maxSubBlockFrames = largestBlock;
    interpolationFrames = automationProtection;
}

void EffectAdapter::PrepareForProcessingOnce() {
    Guarded("YAudioEffectPluginToAudioPluginAdapter::PrepareForProcessingOnce", [&] {
        for (PresetTrigger& trigger : presetTriggers) {
            const double value = trigger.parameter.real.value;
            // The exchange stores the new value whether or not a step follows, which makes this a
            // test for a rising edge. Going from 0.5 to 0.7 asks for a step; going on to 0.9 does
            // not, and the trigger must first fall below the threshold to ask again.
            const double before = trigger.parameter.real.committedValue.exchange(value);
            if (before < kPresetTriggerThreshold && value >= kPresetTriggerThreshold) RequestPresetStep(trigger.step);
        }
    });
}

void EffectAdapter::Process(const ChannelTable& inputs, const ChannelTable& outputs, int frames) {
    Guarded("YAudioEffectPluginToAudioPluginAdapter::Process", [&] {
        // With no effect, nothing is written to the outputs here.
        if (!effect) return;
        YPluginInfo& info = effect->GetInfo();
        // Cleared before the call, so that a change made during it is seen by the next one.
        if (info.parametersChanged.exchange(false)) effect->OnParametersChanged();
        // An effect that does not want the transport gets a default one, which saves asking for
        // it.
        effect->Process(info.wantsTransport ? GetTransportInfo() : YTransportInfo{}, inputs.data(), outputs.data(),
                        frames);
        PrepareForProcessing(outputs, frames);
    });
}

}  // namespace ondrima
