/*
 * Declares a host object around a single effect pointer, kept from construction to destruction.
 * Short queries read the effect's fields or go through Dispatch right here, and the longer
 * exchanges are defined out of line. The plug-in holds this object's address, so the object has to
 * stay where it was made.
 */
#pragma once

#include "host/HostedPlugin.h"
#include "hosts/vst2/Abi.h"

namespace ondrima::host {

/// Hosts a plug-in through VST 2.4.
class Vst2Plugin final : public HostedPlugin {
public:
    explicit Vst2Plugin(const EntryPoints& library);
    ~Vst2Plugin() override;

    // For callers that need the raw structure beyond the common interface.
    Vst2::AEffect& Effect() { return *effect; }
    std::int64_t Dispatch(int opcode, int index = 0, std::int64_t value = 0, void* data = nullptr, float option = 0);
    /// The answer to an opcode that fills a text.
    std::string Text(int opcode, int index = 0);

    void Start(double sampleRate, int maximumFrames, int channels = 2) override;
    // Read afresh each time, so a change is seen as soon as the plug-in has stored it.
    int Latency() override { return effect->initialDelay; }
    void Process(std::span<float* const> inputs, std::span<float* const> outputs, int frames) override;

    int ParameterCount() override { return effect->numParams; }
    std::string ParameterName(int index) override { return Text(Vst2::effGetParamName, index); }
    std::string ParameterText(int index) override { return Text(Vst2::effGetParamDisplay, index); }
    double Parameter(int index) override { return effect->getParameter(effect, index); }
    void SetParameter(int index, double value) override;
    void SendMidi(MidiMessage message) override;

    Bytes SaveState() override;
    bool LoadState(std::span<const std::uint8_t> state) override;

    std::optional<EditorSize> OpenEditor(void* parentWindow) override;
    void CloseEditor() override { Dispatch(Vst2::effEditClose); }
    void Idle() override { Dispatch(Vst2::effEditIdle); }
    EditorSize ResizeEditor(EditorSize wanted) override;
    bool SendKey(char16_t character, int virtualKey) override;

private:
    // Static, because the plug-in calls a plain function pointer.
    static std::int64_t Callback(Vst2::AEffect* effect, int opcode, int index, std::int64_t value, void*, float option);
    EditorSize CurrentEditorSize();

    Vst2::AEffect* effect;
    Vst2::VstTimeInfo time{};
    // Kept between blocks to reuse its memory.
    std::vector<float> unusedChannel;
};

}  // namespace ondrima::host
