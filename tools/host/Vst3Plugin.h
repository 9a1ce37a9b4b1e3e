/*
 * Presents one VST 3 plug-in as a HostedPlugin, keeping a separate reference to each interface it
 * is reached through. The object is itself the component handler and the plug frame, so the
 * plug-in's calls about edits and view sizes arrive in the private overrides. Callers name
 * parameters by index, the plug-in by id, and the parameter list translates. Changes and events
 * gather in a pending set, which has its own lock, until a block takes them.
 */
#pragma once

#include <deque>

#include "base/core/YLock.h"
#include "host/HostedPlugin.h"
#include "host/Vst3Services.h"

namespace ondrima::host {

/// Hosts a plug-in through VST 3: the factory's first class, which must be its own edit controller.
class Vst3Plugin final : public HostedPlugin, Lent<Vst3::IComponentHandler>, Lent<Vst3::IPlugFrame> {
public:
    explicit Vst3Plugin(const EntryPoints& library);
    ~Vst3Plugin() override;

    Vst3::IPluginFactory& Factory() { return *factory; }
    Vst3::IComponent& Component() { return *component; }
    Vst3::IAudioProcessor& Processor() { return *processor; }
    Vst3::IEditController& Controller() { return *controller; }

    void Start(double sampleRate, int maximumFrames, int channels = 2) override;
    int Latency() override { return static_cast<int>(processor->getLatencySamples()); }
    void Process(std::span<float* const> inputs, std::span<float* const> outputs, int frames) override;

    int ParameterCount() override { return static_cast<int>(parameters.size()); }
    std::string ParameterName(int index) override;
    std::string ParameterText(int index) override;
    // Reads the controller's normalized value, whereas SetParameter goes through the queue. An
    // index outside the list throws std::out_of_range in both.
    double Parameter(int index) override { return controller->getParamNormalized(parameters.at(index).id); }
    void SetParameter(int index, double value) override { QueueChange(parameters.at(index).id, value); }
    void SendMidi(MidiMessage message) override;

    Bytes SaveState() override;
    bool LoadState(std::span<const std::uint8_t> state) override;

    std::optional<EditorSize> OpenEditor(void* parentWindow) override;
    void CloseEditor() override;
    EditorSize ResizeEditor(EditorSize wanted) override;
    bool SendKey(char16_t character, int virtualKey) override;

private:
    /// What waits for the next block.
    struct Pending {
        ParameterChanges changes;
        EventList events;
        // A deque, since appending to it leaves the earlier messages where they are; a vector
        // could move them and leave the events pointing at freed memory.
        std::deque<MidiMessage> eventBytes;  ///< Data events point into it.
    };

    Vst3::Result beginEdit(Vst3::ParamId) override;
    Vst3::Result performEdit(Vst3::ParamId id, double value) override;
    Vst3::Result endEdit(Vst3::ParamId) override;
    Vst3::Result restartComponent(int flags) override;
    Vst3::Result resizeView(Vst3::IPlugView* resized, Vst3::ViewRect* size) override;

    void Stop();
    void QueueChange(Vst3::ParamId id, double value);
    void QueueController(int channel, int number, double value);
    void QueueEvent(MidiMessage message);

    // Members are destroyed from last to first, so the view goes before the controller, the
    // factory after everything made from it, and this context last of all.
    Lent<Vst3::FUnknown> context;
    Reference<Vst3::IPluginFactory> factory;
    Reference<Vst3::IComponent> component;
    Reference<Vst3::IAudioProcessor> processor;
    Reference<Vst3::IEditController> controller;
    Reference<Vst3::IPlugView> view;
    std::vector<Vst3::ParameterInfo> parameters;
    Vst3::ProcessContext time{};
    YLock pendingLock;  // The standard mutex keeps what it takes of the system: a handle, once two threads meet.
    std::unique_ptr<Pending> pending = std::make_unique<Pending>();
};

}  // namespace ondrima::host
