#pragma once

#include <array>
#include <atomic>
#include <limits>
#include <optional>
#include <vector>

#include "audio/dsp/AGCProcessor.h"
#include "audio/plugin/AutomationAdapter.h"
#include "audio/plugin/AutomationOwner.h"
#include "audio/plugin/BlockBuffers.h"
#include "audio/plugin/BuiltInPresets.h"
#include "audio/plugin/BypassDelay.h"
#include "audio/plugin/ChannelRouter.h"
#include "audio/plugin/EditorMode.h"
#include "audio/plugin/HeldChanges.h"
#include "audio/plugin/OversamplingStage.h"
#include "audio/plugin/ParameterInterpolator.h"
#include "audio/plugin/PluginEditor.h"
#include "audio/plugin/YAudioPluginAdapter.h"
#include "audio/plugin/YTransportInfo.h"
#include "base/core/Checked.h"
#include "base/core/YLock.h"
#include "base/core/YOwnedLock.h"
#include "base/text/YXmlStore.h"

namespace ondrima {

/// One instance of a plug-in, as the host adapters see it: a flat list of parameters, a state, and the road that a
/// block takes to the derived class's processing and back (bypass, gain compensation, oversampling, channel mode,
/// ramps).
///
/// Its four locks are re-entrant, and always taken in the order in which they are declared. The audio thread only
/// tries the plug-in lock, so whoever holds that keeps blocks out without making the audio thread wait, and never takes
/// the state lock. Where a block waits, and who holds what it waits for, `docs/architecture.md` says.
///
/// A parameter change or a MIDI message for the controllers reaches the plug-in at once only when nothing is held, no
/// replacement of the whole state is under way and the processing lock can be had without waiting; the changes that a
/// replacement's own work makes apply at once too. Otherwise it is held, and taken by the rule of arrivals and marks
/// that `HeldChanges.h` states: here a replacement takes its mark as it begins (Replacement), a host's state as the
/// host hands it over (ReplacementAhead), and the other takes are the next block, the next change that gets the lock,
/// and a save. A read never waits either.
class YAudioPlugin : public AutomationOwner {
public:
    /// Holds the state lock and the plug-in lock round work that changes the state or may set the processing up. The
    /// outermost one tells the host of a new latency once it has let go, since the host may answer by waiting for a
    /// thread that waits for one of our locks. Never on the audio thread, which only tries the plug-in lock.
    class StateLocker {
    public:
        explicit StateLocker(YAudioPlugin& owner);
        ~StateLocker();
        /// Ends the hold early.
        void Release();

    private:
        YAudioPlugin* plugin;  ///< Null once released.
        YLocker state, locker;
    };

    /// Holds all four locks, for replacing the state or the set-up.
    class SetupLocker {
    public:
        explicit SetupLocker(YAudioPlugin& plugin)
            : state(plugin), editor(plugin.editorLock), processing(plugin.processingLock) {}
        void Release() {
            processing.Release();
            editor.Release();
            state.Release();
        }

    private:
        StateLocker state;
        YLocker editor, processing;
    };

    /// Holds the processing lock round work that replaces the whole state, or all the parameters, at once: a load,
    /// random settings, a slot switch, a blend of stored settings. The outermost one on its thread is a replacement of
    /// the whole state as `HeldChanges.h` states the rule, with its own mark or with that of the hand-over that this
    /// thread began before it (ReplacementAhead). Changes made by the work itself apply at once. Never on the audio
    /// thread.
    class Replacement {
    public:
        explicit Replacement(YAudioPlugin& owner);
        ~Replacement() { Release(); }
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;
        void Release();

    private:
        /// Takes the mark, applies what came before it and drops what that leaves.
        void Begin();

        YAudioPlugin* plugin;  ///< Null once released.
        YLocker processing;
        int markPlace = -1;  ///< Its own mark's, unless it took a hand-over's
    };

    /// The hand-over of a replacement that is to follow on this thread, while what it brings is read without a lock, as
    /// a host's state is parsed: it takes the replacement's mark now, so that a change that arrives from here on
    /// applies after the replacement. While as many hand-overs are under way as may be at once, it waits for one to
    /// end, whose load may be waiting for the plug-in's locks: so it begins holding none of them, and never on the
    /// audio thread.
    class ReplacementAhead {
    public:
        explicit ReplacementAhead(YAudioPlugin& owner);
        ~ReplacementAhead();
        ReplacementAhead(const ReplacementAhead&) = delete;
        ReplacementAhead& operator=(const ReplacementAhead&) = delete;
        /// Whether it hands over to that plug-in.
        bool IsFor(const YAudioPlugin& owner) const { return &plugin == &owner; }

    private:
        YAudioPlugin& plugin;
        int markPlace;
    };

    /// All four locks, round a replacement of the state.
    class ReplacementLocker {
    public:
        explicit ReplacementLocker(YAudioPlugin& plugin) : setup(plugin), replacement(plugin) {}
        void Release() {
            replacement.Release();
            setup.Release();
        }

    private:
        SetupLocker setup;
        Replacement replacement;
    };

    YAudioPlugin();
    YAudioPlugin(const YAudioPlugin&) = delete;
    YAudioPlugin& operator=(const YAudioPlugin&) = delete;
    ~YAudioPlugin() override;

    // ---- What the plug-in is. Fixed once the derived class is initialised.

    YString pluginName;
    YString makerName = u"Tavrinko";
    std::vector<YString> inputChannelNames, outputChannelNames;
    int channelsPerGroup = 2;
    bool acceptsMIDIInput = false;
    bool producesMIDIOutput = false;
    bool followHostTransport = true;  ///< The host adapter is to fill in the transport before each block.
    EditorSize defaultEditorSize;
    EditorMode defaultEditorMode = EditorMode::Sliders;
    BuiltInPresets builtInPresets;

    // ---- The host.

    /// Both are set by the host adapter before anything else. Without an adapter nothing is sent.
    YAudioPluginAdapter* hostAdapter = nullptr;
    YString hostInterfaceName;

    /// With YMIDIState, the host's transport. They belong to the audio thread.
    bool transportPlaying = false;
    bool positionJumped = false;
    bool playStateChanged = false;
    /// While the transport stands, only the tempo is known.
    YTransportInfo GetTransportInfo() const;

    /// Audio thread too: it waits only for the host adapter's queue, which no one holds for long, and takes memory
    /// only when a block sends more than the room that the set-up made.
    void GenerateMIDIEvent(int sampleOffset, const MIDIMessage& message) override;
    /// Never on the audio thread: the host may take its time, or answer with a call that waits for that thread.
    void SendAutomation(int index, double value) override;
    /// After a load or another replacement: tells the host of every value, which its end made known, without the
    /// processing lock.
    void SendAllAutomation();

    // ---- Settings. Any thread, the audio thread too. All but the bypass wait for the next InitProcessing.

    /// As the blocks have it. Whatever replaces the state sets it; others go through SetBypass.
    std::atomic<bool> bypass = false;
    /// As a parameter's change: at once, or held while the processing lock is taken or the state replaced, as by a
    /// load that reads its own. Audio thread too.
    void SetBypass(bool on);
    /// As GetParameter reads a parameter.
    bool IsBypassed() const;
    std::atomic<PluginChannelMode> channelMode = PluginChannelMode::LeftAndRight;
    std::array<std::atomic<bool>, kGroupStride> surroundChannels{true, true, true, true, true, true, true, true};
    std::atomic<bool> agcEnabled = false;  ///< Automatic gain compensation
    std::atomic<double> agcWindowSeconds = AGCProcessor::kDefaultWindowSeconds;

    /// Saves or loads the whole state; false if that failed. Never on the audio thread. A save stores the state as the
    /// last block left it, with the changes held for the next, and keeps blocks out only while it copies that.
    virtual bool Store(YXmlStore store);

    // ---- The processing set-up. Any thread.

    /// Gives the processing rate. Waits for the next InitProcessing.
    double SetSampleRate(double rate);
    /// Lets the next InitProcessing size the buffers, which otherwise grow with the first long block.
    void SetMaxBlockSize(int frames);
    /// Of one group; -1 for unknown. Calls InitProcessing if the larger of the two has changed.
    void SetChannelCounts(int inputs, int outputs);

    /// Builds the road anew from the settings. Waits for the locks.
    virtual void InitProcessing();
    /// InitProcessing, after which the parameters do not ramp from their old values.
    void RestartProcessing();
    /// The next block takes the parameters as they are, without ramps.
    void RestartInterpolation() { interpolator.Restart(); }

    /// Both in samples at the host's rate. A negative tail is unknown.
    int GetLatency() const;
    int GetTailSize() const;
    /// Tells the host of a latency other than the one that it was told last. Never on the audio thread, which may give
    /// the processing a new latency at any block: the host adapters look from the host's user-interface thread.
    virtual int UpdateLatency();

    /// The factor by which the gain compensation scales the output.
    double GetAGCGain() const { return agc.GetGain(); }
    /// Scales the output-gain parameter by a factor; false if there is none.
    virtual bool AdjustOutputGain(double /*ratio*/) { return false; }

    /// Carries out what the audio thread and the host have asked for but must not do themselves, as loading a preset:
    /// it reads files, takes memory and tells the host of every parameter. User-interface thread; the host adapter
    /// calls it several times a second, and a test whenever it likes.
    virtual void CarryOutRequests() {}

    // ---- Audio.

    /// Processes one block on the audio thread. Pointers may be null or repeated, and an output may be an input. Unless
    /// `replacing`, the result is added to the outputs. Allocates only for a block longer than any before. Takes the
    /// held parameter changes first.
    ///
    /// False, with no buffer touched, if another thread holds the plug-in lock or no set-up has succeeded.
    bool Process(const InputChannelTable& inputs, const ChannelTable& outputs, int frames, bool replacing);

    // ---- Parameters. Any thread; they never throw, and an index that is not in use gives 0 or no text.

    int GetParameterCount() const override { return valueCount; }
    int GetValueCount() const override { return valueCount; }
    /// At once while the processing lock can be had without waiting, nothing replaces the state and nothing is held;
    /// else held, the last of each source on each channel, and decoded in its place among the held changes, with the
    /// assignments as they are then: after a replacement, those that it brought.
    void DecodeController(ControllerDecoder& decoder, const ControllerMessage& message) override;
    /// The same for the note controllers: held, of each key on each channel its last release and whether it was
    /// pressed once, an even number of times or an odd number beyond one, apart on the two sides of a replacement's
    /// mark, and of each channel the last bend while keys were held; decoded in their places, so that a switch turns
    /// over from where the changes before it have left its target.
    void DecodeNote(ControllerDecoder& decoder, const NoteMessage& message) override;
    /// Limits the value to 0..1, and ignores NaN. Audio thread too: it never waits and takes no memory. A change that
    /// cannot apply at once is held, and then applies as not quiet.
    void SetParameter(int index, double value, bool quiet) override;
    /// Ignores a difference that a host's single precision could have made, unless the value that the change will meet
    /// is not known: while another thread holds the processing lock or a replacement is under way. Audio thread too, as
    /// SetParameter.
    void SetParameterIfChanged(int index, double value, bool quiet) override;
    /// The change held for it if there is one, else the adapter's value, or while the processing lock is taken the
    /// last value known. Inside a replacement, on its own thread, the adapter's value: what the work has set, not what
    /// is held to apply after it; so too while a held message is decoded. Audio thread too: it never waits and takes
    /// no memory.
    double GetParameter(int index) const override;
    YString GetParameterName(int index) const override;
    /// "Prefix - group - name", without the parts that are empty.
    YString GetParameterID(int index) const override;
    /// The text of the value that GetParameter gives, made without waiting. Hosts ask for it on their audio thread
    /// too, where the texts that the value formatters make take memory, as those of the MIDI assignments' settings,
    /// the phase, the range and the preset triggers; those of the curve's points, the gain, the quality and switches
    /// take none.
    YString GetParameterValueName(int index) const override;
    YString GetParameterValueNameFrom01(int index, double value) const override;
    double ParseParameterValueName(int index, const YString& text) const override;
    YString GetParameterUnitsName(int index) const override;
    AutomationType GetParameterType(int index) const override;
    double GetParameterDefaultValue(int index) const override;

    // ---- The list of adapters. A change waits for the block in progress, but not for the calls above: other threads
    // must leave the parameters alone meanwhile.

    /// NumberParameters must follow.
    void AddAutomationAdapter(AutomationAdapterPtr adapter) override;
    /// Sorts the adapters by their order keys, and gives each its run of indexes.
    void NumberParameters();
    const AutomationAdapters& GetAutomationAdapters() const { return adapters; }

    // ---- The editor.

    /// The editor announces itself, and takes its leave with null.
    void SetEditor(PluginEditor* newEditor);
    bool HasEditor() const { return editor != nullptr; }
    /// Calls `use(editor)` under the editor lock, if there is an editor.
    template <class Use>
    void WithEditor(Use use) {
        const YLocker locker(editorLock);
        if (PluginEditor* const current = editor) use(*current);
    }

    /// Whether the host shows the editor.
    virtual void SetEditorOpen(bool open) { editorOpen = open; }
    bool IsEditorOpen() const { return editorOpen; }
    /// For the editor's timer.
    virtual void ProcessUpdate() {}

    /// Audio thread too: it takes no memory, and waits only for the short hold of a search or a swap of the list.
    void NeedUpdateEditor(AutomationAdapter& adapter) override;
    bool HasPendingEditorUpdates() const;
    /// Calls UpdateEditor once for each adapter that has asked. User-interface thread.
    void UpdatePendingEditors();

    YLock stateLock;   ///< Guards the state against changes while it is saved. Never taken on the audio thread.
    YLock pluginLock;  ///< Guards the state and the set-up against blocks. Only tried on the audio thread.
    YLock editorLock;  ///< Guards the editor's life. Never taken on the audio thread.
    /// Guards what a block uses, and is held throughout one. The audio thread waits for it only at the start of a
    /// block, and only tries it for a parameter's change or read.
    mutable YOwnedLock processingLock;

protected:
    // The channel counts, for InitProcessing. All but the last two are per group.
    virtual int GetEffectInputChannels() const;
    virtual int GetEffectOutputChannels() const;
    virtual int GetInputChannelsPerGroup() const;
    virtual int GetOutputChannelsPerGroup() const;
    virtual int GetInputGroupCount() const;
    virtual int GetOutputGroupCount() const;
    /// As the last InitProcessing left it. Guarded by the processing lock.
    const ChannelLayout& GetChannelLayout() const { return layout; }

    // Of the derived class's processing, in samples at the processing rate.
    virtual int GetPluginLatency() const { return 0; }
    /// The longest latency that the processing may take between two set-ups; the delay lines that follow it make room
    /// for that, so that a change on the audio thread takes no memory.
    virtual int GetPluginLatencyLimit() const { return GetPluginLatency(); }
    virtual int GetPluginTailSize() const { return -1; }
    /// The largest magnitude that oversampled processing may put out; negative for any.
    virtual double GetOutputLimit() const { return -1; }

    // The steps of a block that are the derived class's, in their order. A bypassed block has none.
    virtual void BeginProcessBlock() {}
    virtual void PrepareForProcessingOnce() {}
    /// One sub-block, at the processing rate.
    virtual void Process(const ChannelTable& /*inputs*/, const ChannelTable& /*outputs*/, int /*frames*/) {}
    /// For each output that has gone round the processing.
    virtual void OnPassThroughChannel(std::span<float> /*output*/) {}
    virtual void EndProcessBlock() {}

    // Both under a SetupLocker.
    /// Fits the road, if it has been built, to a latency that has changed since.
    void RefitDelays();
    void UpdateLatencyOnceUnlocked() { latencyUpdateDue = true; }

    void ActualiseAfterLoading();
    void ClearAutomationAdapters();
    /// Applies the held parameter changes and decodes the held messages, oldest first, as far as no replacement under
    /// way has an older mark; none while a replacement runs on this thread. Under the processing lock.
    void TakeHeldChanges();
    /// Notes the value that the adapter has, for the reads that cannot wait, and gives it. Under the processing lock,
    /// whose holder alone makes values known: this way, or as it takes or drops a held change, whose value it makes
    /// known first.
    double KnowValue(int index) const;

    // Guarded by the processing lock.
    bool effectAccumulates = false;  ///< Process adds to its outputs.
    int maxSubBlockFrames = std::numeric_limits<int>::max();
    int interpolationFrames = 256;  ///< The length of a sub-block while parameters ramp.

    // Set before the first InitProcessing.
    int oversamplingFactor = 1;
    YOversampler::Filter oversamplingFilter = YOversampler::Filter::FIR;

private:
    void UpdateChannelLayout();
    void SetUpDelays();
    /// Gives every delay line that follows the latency a new one that the processing has taken since the set-up.
    void FollowLatency();
    /// The host's latency for one of the processing.
    int AtHostRate(int pluginLatency) const;

    void ProcessEffectChannels(int frames);
    void ProcessInterpolated(const ChannelTable& inputs, const ChannelTable& outputs, int frames);
    void ProcessSubBlocks(int frames, int subBlockFrames, bool ramping);
    bool InterpolationPrepare(int frames);
    void InterpolationProcess(int framesDone);
    void InterpolationFinish();

    AutomationAdapter* FindAdapter(int index) const;
    template <class Call>
    auto AskAdapter(const char* operation, int index, Call call) const;
    void ForgetPendingEditorUpdates();

    /// The bypass has its place in the table of held changes after the parameters.
    int BypassIndex() const { return valueCount; }
    /// A parameter's or the bypass's change, as SetParameter makes it.
    void Change(int index, double value, bool quiet);
    /// The parameter's or the bypass's value, as GetParameter reads it.
    double Read(int index) const;
    /// The held value, or without the lock the last value known; nothing where the lock's holder asks the adapter.
    std::optional<double> HeldOrKnown(int index, const YTryLocker& processing) const;
    double ValueOf(int index) const;

    // Under the processing lock.
    /// Sets the adapter, and notes the value that it then has.
    void ApplyParameter(int index, double value, bool quiet);
    /// Those that came up to the mark, or as the marks under way allow, and those that the take makes itself.
    void TakeHeldChanges(std::optional<HeldChanges::Mark> upTo);
    /// Notes every parameter's value, for the reads that cannot wait.
    void KnowEveryValue();
    template <class Message>
    void DecodeOrHold(ControllerDecoder& decoder, const Message& message);
    /// Takes what is held after noting one more behind it, unless a mark is under way: then nothing noted since it
    /// can be claimed, and the next block takes what came before it.
    void TakeHeldUnlessMarked();

    std::atomic<double> hostSampleRate = 44100;
    std::atomic<int> hostMaxFrames = 0;
    std::atomic<int> hostInputs = -1, hostOutputs = -1, hostChannelMaximum = -1;
    std::atomic<int> oversamplerLatency = 0;
    std::atomic<int> reportedLatency = 0;

    // Guarded by the plug-in lock.
    int stateLockers = 0;
    bool latencyUpdateDue = false;

    // The road. Guarded by the processing lock.
    bool roadReady = false;  ///< The last set-up ran to its end.
    int delayedLatency = 0;  ///< The processing's latency, which the delay lines follow.
    ChannelLayout layout;
    BlockBuffers buffers;
    BypassDelay bypassDelay;
    bool agcActive = false;
    AGCProcessor agc;
    OversamplingStage oversampling;
    ChannelRouter router;
    ParameterInterpolator interpolator;

    AutomationAdapters adapters;  ///< By first index
    std::atomic<int> valueCount = 0;
    /// Changes by index, with room for every value, and the controllers' and note controllers' messages that could not
    /// be decoded at once, by arrival. Taken and dropped under the processing lock.
    mutable HeldChanges heldChanges;
    // Guarded by the processing lock.
    int replacements = 0;  ///< Of the thread that holds the lock
    /// While the held ones are taken, a change made meanwhile, as by a controller that drives its target, is held too;
    /// while a held message is decoded, its own changes apply at once, before the held changes that came after it, and
    /// its reads answer what the parameters have, not those changes.
    enum class Taking { Nothing, Held, Message };
    Taking taking = Taking::Nothing;
    // As they are read; a checked build checks the lock wherever they are touched.
    int Replacements() const {
        ONDRIMA_EXPECT(processingLock.IsHeldHere());
        return replacements;
    }
    Taking WhatIsTaken() const {
        ONDRIMA_EXPECT(processingLock.IsHeldHere());
        return taking;
    }

    std::atomic<PluginEditor*> editor = nullptr;
    std::atomic<bool> editorOpen = false;
    mutable YLock pendingUpdatesLock;
    std::vector<AutomationAdapter*> pendingEditorUpdates;  ///< Always has room for every adapter.
};

}  // namespace ondrima
