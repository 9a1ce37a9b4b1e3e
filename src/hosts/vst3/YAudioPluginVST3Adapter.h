#pragma once

#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#include "hosts/HostAdapter.h"
#include "hosts/vst3/Interfaces.h"

namespace ondrima::Vst3 {

/// Presents one plug-in to a VST 3 host, as component, processor and edit controller in one. It starts with one
/// reference, and the last release deletes it: at once, or, amid a tick of its watch, once that tick has returned.
///
/// The host sees the plug-in's parameters under their indexes, then a bypass, then a proxy for each MIDI controller,
/// since VST 3 delivers controllers only as parameter changes.
class YAudioPluginVST3Adapter final : public IComponent,
                                      public IAudioProcessor,
                                      public IConnectionPoint,
                                      public IEditController,
                                      public IMidiMapping,
                                      public HostAdapter {
public:
    // Projects store these.
    static constexpr ParamId kBypassId = 0x7FFF;
    static constexpr ParamId kFirstProxyId = 10000;

    explicit YAudioPluginVST3Adapter(PluginFactory create) : HostAdapter(create) {}

    Result queryInterface(const Uid* iid, void** object) override;
    std::uint32_t addRef() override { return ++references; }
    std::uint32_t release() override;

    // Both the component and the controller, whose state is the component's block: a host that restores in its three
    // calls hands it to setState twice.
    Result initialize(FUnknown* context) override;
    Result terminate() override;
    Result setState(IBStream* state) override;
    Result getState(IBStream* state) override;

    // IComponent
    Result getControllerClassId(Uid*) override { return kResultFalse; }
    Result setIoMode(std::int32_t) override { return kNotImplemented; }
    std::int32_t getBusCount(MediaType media, BusDirection direction) override;
    Result getBusInfo(MediaType media, BusDirection direction, std::int32_t index, BusInfo* info) override;
    Result getRoutingInfo(RoutingInfo*, RoutingInfo*) override { return kNotImplemented; }
    Result activateBus(MediaType media, BusDirection direction, std::int32_t index, std::uint8_t on) override;
    Result setActive(std::uint8_t on) override;

    // IAudioProcessor
    Result setBusArrangements(SpeakerArrangement* inputs, std::int32_t numIns, SpeakerArrangement* outputs,
                              std::int32_t numOuts) override;
    Result getBusArrangement(BusDirection direction, std::int32_t index, SpeakerArrangement* arrangement) override;
    Result canProcessSampleSize(SampleSize size) override { return size == kSample32 ? kResultTrue : kResultFalse; }
    std::uint32_t getLatencySamples() override;
    Result setupProcessing(ProcessSetup* setup) override;
    Result setProcessing(std::uint8_t) override { return kNotImplemented; }
    Result process(ProcessData* data) override;
    std::uint32_t getTailSamples() override;

    // IConnectionPoint
    Result connect(IConnectionPoint* other) override;
    Result disconnect(IConnectionPoint* other) override;
    Result notify(void* message) override { return message ? kResultFalse : kInvalidArgument; }

    // IEditController
    Result setComponentState(IBStream*) override { return kNotImplemented; }
    std::int32_t getParameterCount() override { return hostParameterCount; }
    Result getParameterInfo(std::int32_t index, ParameterInfo* info) override;
    Result getParamStringByValue(ParamId id, double value, char16_t* text) override;
    Result getParamValueByString(ParamId id, const char16_t* text, double* value) override;
    double normalizedParamToPlain(ParamId, double value) override { return value; }
    double plainParamToNormalized(ParamId, double value) override { return value; }
    double getParamNormalized(ParamId id) override;
    Result setParamNormalized(ParamId id, double value) override;
    Result setComponentHandler(IComponentHandler* handler) override;
    IPlugView* createView(const char* name) override;

    // IMidiMapping
    Result getMidiControllerAssignment(std::int32_t bus, std::int16_t channel, std::int16_t controller,
                                       ParamId* id) override;

    // YAudioPluginAdapter
    void SendAutomation(int index, double value) override;
    void SendBypassAutomation(bool on) override;
    void ReportLatency() override;
    bool ChangeEditorSize(EditorSize size) override;

private:
    class View;

    ~YAudioPluginVST3Adapter() override { HoldHandler(nullptr); }  // End in its place.
    /// Holds a reference to the host's handler, and gives back the one held before.
    void HoldHandler(IComponentHandler* handler);
    /// Null once the host has ended us.
    IComponentHandler* Handler() const;

    bool HasBus(MediaType media, BusDirection direction, int index);
    SpeakerArrangement& ArrangementOf(BusDirection direction);
    SpeakerArrangement Propose(BusDirection direction, std::span<const SpeakerArrangement> wanted);
    bool HasArrangements(BusDirection direction, std::span<const SpeakerArrangement> wanted);

    int PluginParameterCount() const;
    ParamId IdOf(int index) const;
    std::optional<int> IndexOf(ParamId id) const;
    bool IsPluginParameter(ParamId id) const { return std::cmp_less(id, PluginParameterCount()); }

    void ApplyParameterChanges(IParameterChanges& changes);
    void RouteParameterChange(ParamId id, double value);
    void ReceiveEvents(IEventList& events);
    void SendEvents(IEventList& events);

    std::atomic<std::uint32_t> references = 1;
    bool initialized = false;
    IConnectionPoint* peer = nullptr;
    std::atomic<IComponentHandler*> componentHandler = nullptr;
    std::atomic<bool> activating = false;
    SpeakerArrangement inputArrangement = kStereo, outputArrangement = kStereo;
    View* currentView = nullptr;  ///< The one that shows the editor, or else the last made, while it lives.
    /// The plug-in's parameters, the bypass and the controllers' proxies. Set once, by initialize.
    int hostParameterCount = 0;
};

}  // namespace ondrima::Vst3
