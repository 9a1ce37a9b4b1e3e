#pragma once

#include <array>
#include <memory>
#include <optional>

#include "audio/plugin/MIDIControllers.h"
#include "audio/plugin/PendingRequests.h"
#include "audio/plugin/YAudioEffectPlugin.h"
#include "audio/plugin/YAudioPlugin.h"
#include "audio/plugin/YPluginHost.h"
#include "audio/presets/YPresetManager.h"
#include "base/platform/SystemThread.h"

namespace ondrima {

class ParameterPanel;

/// Makes a plug-in of an effect. It loads the effect, shows its parameters to the host, and adds what every plug-in of
/// the family has: busses, presets with two parameters that step through them, MIDI controllers and random settings.
///
/// If the effect cannot be loaded, the plug-in has no busses and no parameters, and its operations do nothing.
class YAudioEffectPluginToAudioPluginAdapter : public YEventTarget, public YAudioPlugin, public YPresetOwner {
public:
    /// Of the state that a new instance saves: 7.10.0.
    static constexpr int kStateVersion = 0x70a00;

    YAudioEffectPluginToAudioPluginAdapter();
    ~YAudioEffectPluginToAudioPluginAdapter() override;

    /// Loads the effect and the user's default settings. Once, before anything else; never throws.
    void Initialize(const YString& name, const YString& maker, YPluginInterfaceFunction effectInterface,
                    EditorSize editorSize);

    /// Both are null if loading failed.
    YAudioEffectPlugin* GetEffect() const { return effect; }
    YAudioEffectPluginHost* GetEffectHost() const { return effectHost.get(); }
    YProcessingContext& GetProcessingContext() { return context; }
    MIDIControllers& GetMIDIControllers() { return midiControllers; }
    YPresetManager& GetPresetManager() { return presetManager; }

    /// The most frames that are processed with one set of values while parameters ramp. It counts from the next block.
    std::atomic<int> automationProtection = 32;

    // ---- State and presets. They wait for the locks, never throw, and give false for a failure.

    /// What concerns the instance (channel mode, bypass, MIDI switches), and then the settings. A load takes the state
    /// lock and the plug-in lock first, and with them begins: the requests made before it are void, and those made
    /// since are kept.
    bool Store(YXmlStore store) override;
    /// What a preset holds: the effect's parameters and settings, and the MIDI assignments.
    virtual bool StoreSettings(YXmlStore store);

    bool SavePreset(YXmlItem& preset) override;
    /// Unlike a state, a preset is also sent to the host as automation.
    bool LoadPreset(YXmlItem& preset) override;
    bool KeepsPresetIndex() const override { return true; }

    /// Has the previous (-1) or the next (1) preset loaded by the next CarryOutRequests; steps asked meanwhile add up.
    /// Any thread, the audio thread too: it only counts. A state load drops the steps asked before it.
    void RequestPresetStep(int step) { requests.Add(presetStep, step); }
    /// What the audio thread has asked for, numbered with the state loads.
    PendingRequests& GetRequests() { return requests; }

    /// Moves every parameter that allows it by up to `amount`; 1 is fully random. The host is not told.
    void GenerateRandomSettings(double amount);
    /// Mixes the settings from the presets; 0 if there were none to mix.
    int GenerateRandomSettingsSmart();

    // ---- As YAudioPlugin and YMIDIProcessor describe them.

    using YAudioPlugin::Process;
    void InitProcessing() override;
    void CarryOutRequests() override;
    void OnParametersChanged() override;
    bool AdjustOutputGain(double ratio) override;
    void SetEditorOpen(bool open) override;
    void ProcessUpdate() override;

    void ProcessNote(const YMIDINoteEvent& event) override;
    void ProcessAftertouch(int sampleOffset, double position, int channel, int note, double value) override;
    void ProcessPitchBend(int sampleOffset, double position, int channel, double value) override;
    bool ProcessMIDIController(int sampleOffset, double position, int channel, int controller, double value) override;

    // ---- For the editor, on the user-interface thread.

    /// Has every automation adapter send its editor's changes to the host.
    void ConnectEditors();
    /// Tells the host of one of the effect's plain parameters, by its index in the effect's list.
    void SendEffectParameter(int effectIndex);

    /// The automatic parameter editor, while there is one.
    ParameterPanel* parameterPanel = nullptr;

protected:
    // The three parts of a processing set-up. The last is left out without an editor.
    virtual void InitProcessing_LockedPart();
    virtual void InitProcessing_UnLockedPart() {}
    virtual void InitProcessingGUI();

    int GetEffectInputChannels() const override;
    int GetEffectOutputChannels() const override;
    int GetInputChannelsPerGroup() const override;
    int GetOutputChannelsPerGroup() const override;
    int GetInputGroupCount() const override;
    int GetPluginLatency() const override;
    int GetPluginLatencyLimit() const override;
    int GetPluginTailSize() const override;

    void BeginProcessBlock() override;
    void PrepareForProcessingOnce() override;
    void Process(const ChannelTable& inputs, const ChannelTable& outputs, int frames) override;
    /// Sees the effect's output after each sub-block.
    virtual void PrepareForProcessing(const ChannelTable& /*outputs*/, int /*frames*/) {}

    // The preset steps that the audio thread has asked for. User-interface thread.
    std::optional<PendingRequest> TakePresetStep() { return requests.Take(presetStep); }
    /// Loads the preset that many steps on, unless a state load has begun since the step was asked for.
    void StepPresets(const PendingRequest& step);

    /// For a load, holds its locks and begins its replacement before anything of the state is read, so that what was
    /// held before the load applies first and the state overrides it; then marks the load. Nothing for a save. A
    /// derived class that stores more takes it first, and then has the rest stored.
    class StateLoadLocker {
    public:
        StateLoadLocker(YAudioEffectPluginToAudioPluginAdapter& plugin, const YXmlStore& store);

    private:
        std::optional<ReplacementLocker> locker;
    };
    /// What Store does once it holds a StateLoadLocker.
    bool StoreInstance(YXmlStore store);

private:
    /// A parameter that steps through the presets each time it rises to near its top.
    struct PresetTrigger {
        YParameterInfo parameter;
        int step;
    };

    static PresetTrigger MakePresetTrigger(const YString& name, int step);
    /// As a state load begins, once the held changes from before it have applied.
    void BeginStateLoad();
    /// A save also copies the bypass, in the hold in which it copies the parameters.
    bool StoreSettings(YXmlStore store, bool* copiedBypass);

    void LoadEffect(const YString& name, YPluginInterfaceFunction effectInterface);
    void SetBusNames(int inputBusCount);
    void AttachToHost();
    void CreateParameters();
    void UpdateMaxBufferSize();

    void StoreChannelMode(YXmlStore store);
    void StoreSurroundChannels(YXmlStore store);
    void StoreStandardSettings(YXmlStore store);

    YProcessingContext context;
    std::unique_ptr<YAudioEffectPluginHost> effectHost;
    YAudioEffectPlugin* effect = nullptr;

    std::atomic<int> largestBlock = std::numeric_limits<int>::max();

    MIDIControllers midiControllers;
    std::array<PresetTrigger, 2> presetTriggers;
    PendingRequests requests;
    PendingRequests::Entry presetStep;  ///< Previous below 0, next above.
    /// The thread on which a preset loads under the state lock, while it does. The host is told of the preset after,
    /// since it may answer by waiting for a thread that waits for that lock.
    std::atomic<platform::ThreadId> presetLoadThread = 0;
    YEvent<> setupEvent;
    YPresetManager presetManager;
};

}  // namespace ondrima
