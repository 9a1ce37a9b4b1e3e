// What replaces the plug-in's settings at once: the host's state, presets and random settings.

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "base/core/Guarded.h"
#include "base/platform/SystemThread.h"

namespace ondrima {
namespace {

using EffectAdapter = YAudioEffectPluginToAudioPluginAdapter;

// What a state means by leaving them out.
constexpr int kVersionWhenAbsent = 0x50300;
constexpr int kInterpolationBlockWhenAbsent = 256;

/// Names the calling thread for as long as it lives.
class ThreadMark {
public:
    explicit ThreadMark(std::atomic<platform::ThreadId>& mark) : marked(mark) { marked = platform::CurrentThreadId(); }
    ThreadMark(const ThreadMark&) = delete;
    ~ThreadMark() { marked = 0; }

private:
    std::atomic<platform::ThreadId>& marked;
};

}  // namespace

bool EffectAdapter::Store(YXmlStore store) {
    return Guarded("YAudioEffectPluginToAudioPluginAdapter::Store", false, [&] {
        // A save holds the state lock, and keeps blocks out only while it copies the settings.
        const StateLoadLocker loading(*this, store);
        return StoreInstance(store);
    });
}

EffectAdapter::StateLoadLocker::StateLoadLocker(EffectAdapter& plugin, const YXmlStore& store) {
    if (!store.IsLoading()) return;
    locker.emplace(plugin);
    plugin.BeginStateLoad();
}

bool EffectAdapter::StoreInstance(YXmlStore store) {
    return Guarded("YAudioEffectPluginToAudioPluginAdapter::Store", false, [&] {
        store.Attribute(u"Version", context.version, kVersionWhenAbsent);
        StoreChannelMode(store);
        midiControllers.StoreSwitches(store);
        if (store.IsLoading()) store.OptionalAttribute(u"Bypass", bypass);
        store.OptionalAttribute(u"MaxLFOBlockSize", automationProtection, kInterpolationBlockWhenAbsent);
        if (store.IsLoading()) return StoreSettings(store);
        // The bypass as the next block has it, copied with the parameters.
        bool copiedBypass = false;
        const bool saved = StoreSettings(store, &copiedBypass);
        store.OptionalAttribute(u"Bypass", copiedBypass);
        return saved;
    });
}

void EffectAdapter::StoreChannelMode(YXmlStore store) {
    store.Attribute(u"ChannelMode", channelMode);
    if (channelMode == PluginChannelMode::Surround) StoreSurroundChannels(store);

    // Old states have only a switch.
    constexpr char16_t kSurroundSwitch[] = u"EnableSurroundProcessing";
    const YXmlItem& element = store.GetItem();
    if (store.IsLoading() && element.FindAttribute(kSurroundSwitch))
        channelMode =
            element.GetAttributeBool(kSurroundSwitch) ? PluginChannelMode::Surround : PluginChannelMode::LeftAndRight;

    if (channelMode == PluginChannelMode::Surround && channelsPerGroup <= 2)
        channelMode = PluginChannelMode::LeftAndRight;
}

void EffectAdapter::StoreSurroundChannels(YXmlStore store) {
    YString digits;
    for (const bool on : surroundChannels) digits += on ? u'1' : u'0';
    store.Attribute(u"SurroundChannelsEnable", digits);
    if (store.IsSaving()) return;
    for (int channel = 0; channel < std::min(digits.Length(), kGroupStride); ++channel)
        surroundChannels[channel] = digits[channel] != u'0';
}

bool EffectAdapter::StoreSettings(YXmlStore store) {
    return StoreSettings(store, nullptr);
}

bool EffectAdapter::StoreSettings(YXmlStore store, bool* copiedBypass) {
    return Guarded("YAudioEffectPluginToAudioPluginAdapter::StoreSettings", false, [&] {
        if (!effect) return false;
        if (store.IsSaving()) {
            // Whatever replaces the state waits for the state lock. The state as the last block left it, with the
            // changes held for the next: blocks wait only while its plain values are copied into room made before,
            // and go on while the copies are written.
            const YLocker locker(stateLock);
            effect->MakeRoomForCopies();
            midiControllers.CopyTargets();
            {
                const YLocker processing(processingLock);
                TakeHeldChanges();
                effect->CopyState();
                midiControllers.CopyValues();
                if (copiedBypass) *copiedBypass = bypass;
            }
            effect->WriteCopies(store.GetItem());
            midiControllers.StoreControllers(store, MIDIControllers::Saving::Copies);
            presetManager.StoreCurrentPresetIndex(store);
        } else {
            const ReplacementLocker locker(*this);
            effect->LoadState(store.GetItem());
            StoreStandardSettings(store);
            RestartProcessing();
        }
        return YAudioPlugin::Store(store);
    });
}

void EffectAdapter::StoreStandardSettings(YXmlStore store) {
    Guarded("YAudioEffectPluginToAudioPluginAdapter::StoreStandardSettings", [&] {
        midiControllers.StoreControllers(store);
        presetManager.StoreCurrentPresetIndex(store);
    });
}

bool EffectAdapter::SavePreset(YXmlItem& preset) {
    return StoreSettings(YXmlStore::Saving(preset));
}

bool EffectAdapter::LoadPreset(YXmlItem& preset) {
    const bool loaded = StoreSettings(YXmlStore::Loading(preset));
    // Even a load that failed may have moved some.
    if (presetLoadThread != platform::CurrentThreadId()) SendAllAutomation();
    return loaded;
}

void EffectAdapter::CarryOutRequests() {
    if (const std::optional<PendingRequest> step = TakePresetStep()) StepPresets(*step);
}

void EffectAdapter::StepPresets(const PendingRequest& step) {
    if (step.value == 0) return;  // Steps that cancel.
    Guarded("YAudioEffectPluginToAudioPluginAdapter::LoadAdjacentPreset", [&] {
        // The file is read before the locks, which keep blocks out.
        std::optional<YPresetManager::FoundPreset> preset = presetManager.FindAdjacentPreset(step.value);
        if (!preset) return;
        {
            // A state load marks itself once it holds these locks, and holds them until its state is in, so none can
            // come between the look and the preset. The outermost hold, which tells the host of a new latency once it
            // has let go.
            const StateLocker state(*this);
            if (!requests.IsCurrent(step)) return;
            const ThreadMark later(presetLoadThread);
            presetManager.LoadFound(*preset);
        }
        // Unless a load has come since: its values are not the host's to hear as automation. The host is told with no
        // lock held, so a load may still begin while it hears.
        if (requests.IsCurrent(step)) SendAllAutomation();
    });
}

void EffectAdapter::BeginStateLoad() {
    requests.BeginStateLoad();
    requests.DropBeforeStateLoad(presetStep);
    // A trigger that has risen since the last block would ask for a step only after the load.
    for (PresetTrigger& trigger : presetTriggers) trigger.parameter.real.committedValue = trigger.parameter.real.value;
}

void EffectAdapter::GenerateRandomSettings(double amount) {
    Guarded("YAudioEffectPluginToAudioPluginAdapter::GenerateRandomSettings", [&] {
        const ReplacementLocker locker(*this);
        for (const AutomationAdapterPtr& adapter : GetAutomationAdapters()) adapter->Randomize(amount);
        RestartProcessing();
    });
}

int EffectAdapter::GenerateRandomSettingsSmart() {
    return Guarded("YAudioEffectPluginToAudioPluginAdapter::GenerateRandomSettingsSmart", 0, [&] {
        const ReplacementLocker locker(*this);
        const int mixed = effect ? presetManager.RandomizeFromPresets() : 0;
        if (mixed > 0) {
            effect->RandomizeSignalGeneratorsFromPresets();
            effect->RandomizeGroupsFromPresets();
            RestartProcessing();
        }
        return mixed;
    });
}

}  // namespace ondrima
