#pragma once

#include <string_view>

#include "hosts/HostAdapter.h"
#include "hosts/vst2/Abi.h"

namespace ondrima::Vst2 {

/// A new instance for a host, or null if the host is too old or the instance cannot be made. `effClose` deletes it: at
/// once, or, amid a tick of its watch, once that tick has returned.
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
    /// Resizes the host's windows itself if the host does not; neither once the host has ended us.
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

    void PerformProcessing(float** inputs, float** outputs, int frames);
    void processEvents(const VstEvents* events);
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
    // The outgoing MIDI of a block, and the VstEvents that lists it, with room from the set-up. Audio thread.
    std::vector<VstMidiEvent> midiOutRecords;
    std::vector<std::intptr_t> midiOutList;
};

}  // namespace ondrima::Vst2
