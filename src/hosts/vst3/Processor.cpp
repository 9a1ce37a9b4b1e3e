// The VST 3 adapter's share of a block. All of it runs on the audio thread.

#include <algorithm>
#include <cmath>

#include "base/core/Guarded.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"

namespace ondrima::Vst3 {
namespace {

constexpr int kNoteOff = 0x80, kNoteOn = 0x90;

HostTransport TransportOf(const ProcessContext& context) {
    const auto ifValid = [&](ContextState flag, double value) {
        return context.state & flag ? std::optional(value) : std::nullopt;
    };
    return {.position = ifValid(kProjectTimeMusicValid, context.projectTimeMusic),
            .tempo = ifValid(kTempoValid, context.tempo),
            .barStart = ifValid(kBarPositionValid, context.barPositionMusic),
            .hasTimeSignature = (context.state & kTimeSigValid) != 0,
            .numerator = context.timeSigNumerator,
            .denominator = context.timeSigDenominator,
            .cycleStart = ifValid(kCycleActive, context.cycleStartMusic).value_or(0),
            .cycleEnd = ifValid(kCycleActive, context.cycleEndMusic).value_or(0),
            .playing = (context.state & kPlaying) != 0};
}

/// What the host did not bring stays null.
template <class Table>
Table Regroup(const AudioBusBuffers* busses, int count) {
    Table table{};
    for (int bus = 0; busses && bus < std::min(count, kMaxGroups); ++bus)
        if (busses[bus].channelBuffers32)
            std::copy_n(busses[bus].channelBuffers32, std::clamp(busses[bus].numChannels, 0, kGroupStride),
                        &table[SlotOf(bus, 0)]);
    return table;
}

/// Nothing unless the data holds a whole message.
std::optional<MIDIMessage> MessageOf(const DataEvent& data) {
    if (!data.bytes || data.size < 2) return std::nullopt;
    const bool hasOneDataByte = (data.bytes[0] & 0xE0) == 0xC0;  // A program change, or channel pressure.
    if (!hasOneDataByte && data.size < 3) return std::nullopt;
    MIDIMessage message{};
    std::copy_n(data.bytes, std::min<std::size_t>(data.size, message.size()), message.begin());
    return message;
}

}  // namespace

Result YAudioPluginVST3Adapter::process(ProcessData* data) {
    if (!data) return kInvalidArgument;
    Guarded("YAudioPluginVST3Adapter::process", [&] {
        if (data->inputParameterChanges) ApplyParameterChanges(*data->inputParameterChanges);
        if (data->numSamples <= 0) return;  // The host only wanted to deliver those.

        if (data->processContext && plugin->followHostTransport) FollowTransport(TransportOf(*data->processContext));
        if (data->inputEvents) ReceiveEvents(*data->inputEvents);
        if (data->numInputs == 0 && data->numOutputs == 0) return;

        ProcessBlock(Regroup<InputChannelTable>(data->inputs, std::min(data->numInputs, InputBusCount())),
                     Regroup<ChannelTable>(data->outputs, std::min(data->numOutputs, OutputBusCount())),
                     data->numSamples);
        // Without a list, as while the host keeps our event bus inactive, the messages would pile up in the queue
        // and reach a later block at offsets that are not its own.
        if (data->outputEvents)
            SendEvents(*data->outputEvents);
        else
            TakeOutgoingMIDI();
    });
    return kResultOk;
}

// Of each parameter only the last value counts; the plug-in ramps to it. A change that cannot reach the plug-in at
// once, as while a state load holds it, the plug-in holds for a later block, and so too the controllers' messages that
// the proxies bring, which it decodes in their place among the changes. While the processing lock can be had, the
// block's changes reach the plug-in under it together, so that a save has all of them or none. While another thread
// holds it, each is held as it comes: a save that begins while they are being noted has those noted before it, and the
// rest follow with the next block.
void YAudioPluginVST3Adapter::ApplyParameterChanges(IParameterChanges& changes) {
    const YTryLocker together(plugin->processingLock);
    for (int number = 0; number < changes.getParameterCount(); ++number) {
        IParamValueQueue* const queue = changes.getParameterData(number);
        if (!queue || queue->getPointCount() < 1) continue;
        const ParamId id = queue->getParameterId();
        std::int32_t offset = 0;
        double value = 0;
        if (!IndexOf(id) || queue->getPoint(queue->getPointCount() - 1, &offset, &value) != kResultOk) continue;
        if (std::isnan(value)) continue;
        Guarded("YAudioPluginVST3Adapter::RouteParameterChange",
                [&] { RouteParameterChange(id, std::clamp(value, 0.0, 1.0)); });
    }
}

void YAudioPluginVST3Adapter::RouteParameterChange(ParamId id, double value) {
    if (id == kBypassId)
        plugin->SetBypass(value > 0.5);
    else if (id == kFirstProxyId + kPitchBend)
        plugin->ProcessPitchBend(0, plugin->blockPosition, 0, 2 * value - 1);
    else if (id >= kFirstProxyId)
        plugin->ProcessMIDIController(0, plugin->blockPosition, 0, id - kFirstProxyId, value);
    else if (!IsEcho(id))
        plugin->SetParameterIfChanged(id, value, false);
}

void YAudioPluginVST3Adapter::ReceiveEvents(IEventList& events) {
    for (int index = 0; index < events.getEventCount(); ++index) {
        Event event{};
        if (events.getEvent(index, &event) != kResultOk) continue;
        const auto play = [&](const auto& note, bool on) {
            plugin->ProcessNotePerform(
                {.sampleOffset = event.sampleOffset,
                 .position = plugin->followHostTransport ? plugin->PositionAt(event.sampleOffset) : 0,
                 .channel = note.channel,
                 .note = note.pitch,
                 .velocity = note.velocity,
                 .on = on});
        };
        if (event.type == kNoteOnEvent) play(event.noteOn, true);
        if (event.type == kNoteOffEvent) play(event.noteOff, false);
        if (event.type != kDataEvent) continue;
        if (const auto message = MessageOf(event.data)) plugin->ProcessMIDIEvent(event.sampleOffset, *message);
    }
}

// This version of VST 3 has no events for other messages than notes.
void YAudioPluginVST3Adapter::SendEvents(IEventList& events) {
    for (const auto& [offset, message] : TakeOutgoingMIDI()) {
        const int kind = message[0] & 0xF0;
        if (kind != kNoteOn && kind != kNoteOff) continue;
        const std::int16_t channel = message[0] & 15, pitch = message[1];
        const float velocity = message[2] * (1.0f / 127);
        Event event{.sampleOffset = offset, .type = kind == kNoteOn ? kNoteOnEvent : kNoteOffEvent};
        if (kind == kNoteOn)
            event.noteOn = {.channel = channel, .pitch = pitch, .velocity = velocity, .noteId = -1};
        else
            event.noteOff = {.channel = channel, .pitch = pitch, .velocity = velocity, .noteId = -1};
        events.addEvent(&event);
    }
}

}  // namespace ondrima::Vst3
