#pragma once

#include <string_view>

#include "hosts/HostAdapter.h"
#include "hosts/vst2/Abi.h"

namespace ondrima::Vst2 {

/// A new instance for a host, or null if the host is too old or the instance cannot be made. `effClose` deletes it.
AEffect* CreateVst2Plugin(Dispatcher host, PluginFactory create);

/// Presents one plug-in to a VST 2.4 host.
class YAudioPluginVSTAdapter final : public HostAdapter {
public:
    YAudioPluginVSTAdapter(Dispatcher host, PluginFactory create);

    AEffect* getAeffect() { return &effect; }

    void SendAutomation(int index, double value) override;
    /// This interface has no bypass that a plug-in could switch.
    void SendBypassAutomation(bool) override {}
    void ReportLatency() override;
    bool ChangeEditorSize(EditorSize size) override;

private:
    ~YAudioPluginVSTAdapter() override = default;  // End in its place.

    void DescribeEffect();
    void AgreeOnChannels();
    std::int64_t AskHost(HostOpcode opcode, int index = 0, std::int64_t value = 0, void* data = nullptr,
                         float option = 0);

    std::int64_t Dispatch(int opcode, int index, std::int64_t value, void* data, float option);
    void resume();
    void setSampleRate(float rate);
    void setBlockSize(int frames);
    int canDo(std::string_view text) const;
    bool setSpeakerArrangement(const VstSpeakerArrangement* input, const VstSpeakerArrangement* output);
    bool GetPinProperties(const std::vector<YString>& names, int index, VstPinProperties* properties) const;
    bool getRect(ERect** rect);
    std::int64_t getChunk(void** data);
    bool setChunk(const void* data, std::int64_t size);

    /// A host may set and read parameters on any thread, its audio thread too, where nothing may wait for a state
    /// load: a change that cannot reach the plug-in at once is held for the next block, and reads back as set.
    void ChangeParameter(int index, double value);
    double ReadParameter(int index);
    void ApplyHeldChange(int index, double value) override;
    /// Also what is held, so that a save has every change that the host has made.
    void ApplyEverythingHeld();

    void PerformProcessing(float** inputs, float** outputs, int frames);
    void processEvents(const VstEvents* events);
    /// The changes and the messages that waited, if the block can take them. Audio thread.
    void CatchUp();
    std::optional<HostTransport> GetTransport(int wanted);
    /// As long as the room for outgoing MIDI. Set-up only.
    void ReserveMIDIList();
    void SendPendingMIDIEvents();

    Dispatcher host;
    AEffect effect{};
    /// The channels of a bus in the host's speaker arrangement; -1 while it has named none.
    std::atomic<int> agreedInputs = -1, agreedOutputs = -1;
    // The host reads these after the call that gave them has returned.
    std::vector<std::uint8_t> chunkBlock;
    ERect editorRect{};
    /// What each parameter was read or set to last, for a read while a load holds the processing.
    std::vector<std::atomic<double>> lastValues;
    std::atomic<bool> inBlock = false;
    struct HeldMIDI {
        int offset;
        MIDIMessage message;
    };
    /// Messages that came while another thread held the processing, oldest first, with room from the start. Audio
    /// thread.
    std::vector<HeldMIDI> heldMIDI;
    // The outgoing MIDI of a block, and the VstEvents that lists it, with room from the set-up. Audio thread.
    std::vector<VstMidiEvent> midiOutRecords;
    std::vector<std::intptr_t> midiOutList;
};

}  // namespace ondrima::Vst2
