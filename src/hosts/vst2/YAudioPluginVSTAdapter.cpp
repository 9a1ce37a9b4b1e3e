/*
 * Turns the calls of a VST 2 host into calls of a plug-in, and the plug-in's wishes into calls of
 * the host. CreateVst2Plugin makes an adapter whose AEffect carries plain function pointers; those
 * that do work find the adapter again through the effect's object field. Control calls go through
 * Dispatch, and audio through PerformProcessing, which follows the host's transport, has the block
 * processed and then sends the MIDI that came out. Once the adapter exists, it reaches the host
 * through AskHost alone, which makes no more calls when the adapter has ended.
 */
#include "hosts/vst2/YAudioPluginVSTAdapter.h"

#include <algorithm>
#include <limits>

#include "base/core/Guarded.h"
#include "base/core/Numbers.h"

namespace ondrima::Vst2 {
namespace {

// A VstEvents of any length, as words: the count and a spare one, the addresses, and the two that it always has room
// for.
constexpr std::size_t kEventListHead = 2, kEventListSpare = 2;

// No call gives the size of its buffer. These are the sizes that every host allows, with the final zero.
constexpr int kParameterTextSize = 25;
constexpr int kEffectNameSize = 32;
constexpr int kVendorTextSize = 64;

// The cast is right only because DescribeEffect stored a pointer of exactly this type. The
// reference is good until effClose has deleted the adapter.
YAudioPluginVSTAdapter& AdapterOf(AEffect* effect) {
    return *static_cast<YAudioPluginVSTAdapter*>(effect->object);
}

// Without a buffer it copies nothing and returns false, which the opcodes for the effect, product
// and vendor names pass on to the host as 0.
bool FillText(void* buffer, int size, const YString& text) {
    if (buffer) CopyText(text, std::span(static_cast<char*>(buffer), size));
    return buffer != nullptr;
}

/// Spreads the host's channels over groups of eight, where a group's last channel stands in for the missing ones.
/// A host that has agreed on fewer channels than a bus has (`agreed` above 0) owes us no buffers for the rest.
template <class Table>
Table Regroup(float** channels, int busses, int channelsPerBus, int agreed) {
    // With eight channels to a bus and two agreed, last is 1, so the slots of a group get channels
    // 0, 1, 1, 1, 1, 1, 1, 1. An agreed count of 0 or -1 means the full width.
    const int last = (agreed > 0 ? agreed : channelsPerBus) - 1;
    Table table{};
    // The step to the next bus is its full width even if fewer channels were agreed, because the
    // host's table keeps a place for each channel that the effect declared. A bus whose first
    // address is null keeps its empty slots.
    for (int bus = 0; channels && bus < std::min(busses, kMaxGroups); ++bus, channels += channelsPerBus)
        for (int channel = 0; channels[0] && channel < kGroupStride; ++channel)
            table[SlotOf(bus, channel)] = channels[std::min(channel, last)];
    return table;
}

}  // namespace

AEffect* CreateVst2Plugin(Dispatcher host, PluginFactory create) {
    return Guarded("VST Plugin main", nullptr, [&]() -> AEffect* {
        // There is no effect to name yet, so the host is asked with a null one. An answer of 0
        // counts as too old.
        if (!host || host(nullptr, audioMasterVersion, 0, 0, nullptr, 0) == 0) return nullptr;
        // Nothing here keeps the adapter: it belongs to itself until effClose calls End.
        return (new YAudioPluginVSTAdapter(host, create))->getAeffect();
    });
}

// The order matters. The later steps call the host with the address of the effect, and a host may
// call back at once, so DescribeEffect has to fill in the functions first. The MIDI lists get
// their room before resume makes the plug-in ready to process.
YAudioPluginVSTAdapter::YAudioPluginVSTAdapter(Dispatcher host, PluginFactory create)
    : HostAdapter(create), host(host) {
    plugin->hostInterfaceName = u"VST";
    plugin->hostAdapter = this;
    DescribeEffect();
    AgreeOnChannels();
    ReserveMIDIList();
    ReportLatency();
    resume();
}

void YAudioPluginVSTAdapter::DescribeEffect() {
    // Takes MIDI but has no audio input. Dispatch derives the plug-in's category from the flag set
    // here, so the two answers agree.
    const bool isSynth = plugin->acceptsMIDIInput && plugin->inputChannelNames.empty();
    effect.magic = kEffectMagic;
    effect.numParams = plugin->GetParameterCount();
    // A synth with an editor gets 16 + 32 + 256 + 1 = 305, an effect without one 48.
    effect.flags = effFlagsCanReplacing | effFlagsProgramChunks | (isSynth ? effFlagsIsSynth : 0) |
                   (editor.IsOffered() ? effFlagsHasEditor : 0);
    effect.ioRatio = 1;
    effect.object = this;
    // Hosts find the plug-in of a saved project by this number, so changing it would cut those
    // projects off from the plug-in.
    effect.uniqueID = FourCharacters("Trq4");
    effect.version = 1;

    // Lambdas without captures turn into the plain function pointers that the interface wants. The
    // 0 is the answer to a call that fails, since no exception may travel into the host.
    effect.dispatcher = [](AEffect* self, int opcode, int index, std::int64_t value, void* data, float option) {
        return Guarded("YAudioPluginVSTAdapter::dispatcher", 0,
                       [&] { return AdapterOf(self).Dispatch(opcode, index, value, data, option); });
    };
    // A host may answer audioMasterAutomate by setting the same parameter again. IsEcho picks out
    // such calls, which belong to a SendAutomation still under way, so that the plug-in does not
    // get its own value back, rounded to float.
    effect.setParameter = [](AEffect* self, int index, float value) {
        if (!AdapterOf(self).IsEcho(index)) AdapterOf(self).plugin->SetParameter(index, value, false);
    };
    effect.getParameter = [](AEffect* self, int index) {
        return static_cast<float>(AdapterOf(self).plugin->GetParameter(index));
    };
    effect.processReplacing = [](AEffect* self, float** inputs, float** outputs, int frames) {
        Guarded("YAudioPluginVSTAdapter::processReplacing",
                [&] { AdapterOf(self).PerformProcessing(inputs, outputs, frames); });
    };
    // We offer neither of these, but hosts expect every address to be set.
    effect.process = [](AEffect*, float**, float**, int) {};
    effect.processDoubleReplacing = [](AEffect*, double**, double**, int) {};
}

// Hosts before version 2.3 know nothing wider than stereo.
void YAudioPluginVSTAdapter::AgreeOnChannels() {
    const std::int64_t version = std::max<std::int64_t>(AskHost(audioMasterVersion), 1);
    // Only shortens: a plain resize would add empty names to a list that is already short enough.
    const auto cut = [](std::vector<YString>& names, std::size_t count) {
        names.resize(std::min(names.size(), count));
    };
    // InputBusCount is asked before the names are cut and before channelsPerGroup changes, so it
    // still counts the original busses. Two input busses of eight channels go from 16 names to 4,
    // two for each bus. A plug-in without audio inputs keeps its outputs as they are.
    if (version < 2300 && !plugin->inputChannelNames.empty()) {
        cut(plugin->inputChannelNames, 2 * InputBusCount());
        cut(plugin->outputChannelNames, 2);
        plugin->channelsPerGroup = 2;
    }
    // A host with a version below 100 is told of at least two inputs, even for a plug-in that has
    // none. Only the declared number changes: processing goes by InputBusCount and leaves the
    // additional buffers alone.
    effect.numInputs = std::max(static_cast<int>(plugin->inputChannelNames.size()), version < 100 ? 2 : 0);
    effect.numOutputs = static_cast<int>(plugin->outputChannelNames.size());
}

// After the end each question gets 0, which callers have to take as a refusal or as no data;
// GetTransport, for one, then returns nothing.
std::int64_t YAudioPluginVSTAdapter::AskHost(HostOpcode opcode, int index, std::int64_t value, void* data,
                                             float option) {
    return HasEnded() ? 0 : host(&effect, opcode, index, value, data, option);
}

std::int64_t YAudioPluginVSTAdapter::Dispatch(int opcode, int index, std::int64_t value, void* data, float option) {
    constexpr int kUnknownCategory = 0, kSynthCategory = 2;
    switch (opcode) {
        // The adapter may be deleted when End returns, so nothing of it may be touched after this.
        case effClose: End(this); return 1;
        // The rate comes in the float option, the block size in the 64-bit value.
        case effSetSampleRate: setSampleRate(option); return 0;
        case effSetBlockSize: setBlockSize(SaturatingInt(value)); return 0;
        case effMainsChanged:
            // Any value but 0 switches processing on. Switching off needs no work, as the next
            // start prepares the plug-in anew.
            if (value) resume();
            return 0;
        case effSetSpeakerArrangement:
            // The input arrangement comes as an address in value, the output arrangement in data.
            return setSpeakerArrangement(reinterpret_cast<VstSpeakerArrangement*>(value),
                                         static_cast<VstSpeakerArrangement*>(data));
        case effGetSpeakerArrangement:
            // The answer is no, but a host that looks at its pointers anyway finds null there
            // instead of what they held before.
            for (void** arrangement : {reinterpret_cast<void**>(value), static_cast<void**>(data)})
                if (arrangement) *arrangement = nullptr;
            return 0;
        case effGetInputProperties:
            return GetPinProperties(plugin->inputChannelNames, index, static_cast<VstPinProperties*>(data));
        case effGetOutputProperties:
            return GetPinProperties(plugin->outputChannelNames, index, static_cast<VstPinProperties*>(data));
        case effProcessEvents: processEvents(static_cast<VstEvents*>(data)); return 1;

        case effEditGetRect: return getRect(static_cast<ERect**>(data));
        case effEditOpen: return editor.Open(data);
        case effEditClose: editor.Close(); return 0;
        case effEditIdle: editor.Idle(); return 0;
        case effEditKeyDown:
        case effEditKeyUp:
            return editor.ProcessVSTKeyDown(static_cast<char16_t>(index), static_cast<std::uint8_t>(value),
                                            opcode == effEditKeyDown);

        case effGetChunk: return getChunk(static_cast<void**>(data));
        case effSetChunk: return setChunk(data, value);

        case effGetParamName: FillText(data, kParameterTextSize, plugin->GetParameterID(index)); return 0;
        case effGetParamDisplay: FillText(data, kParameterTextSize, plugin->GetParameterValueName(index)); return 0;
        case effGetParamLabel: FillText(data, kParameterTextSize, plugin->GetParameterUnitsName(index)); return 0;
        case effCanBeAutomated: return index >= 0 && index < effect.numParams;
        // There are no programs. A size of 1 has room for the final zero alone, which gives an
        // empty name.
        case effGetProgramName: FillText(data, 1, {}); return 0;

        case effGetEffectName: return FillText(data, kEffectNameSize, plugin->pluginName);
        case effGetProductString: return FillText(data, kVendorTextSize, plugin->pluginName);
        case effGetVendorString: return FillText(data, kVendorTextSize, plugin->makerName);
        case effGetVendorVersion: return 1;
        case effGetVstVersion: return kVstVersion;
        case effIdentify: return FourCharacters("NvEf");
        case effGetPlugCategory: return effect.flags & effFlagsIsSynth ? kSynthCategory : kUnknownCategory;
        // The null check has to come first, since a string_view cannot be made from a null
        // address.
        case effCanDo: return data ? canDo(static_cast<const char*>(data)) : 0;
        case effGetCurrentMidiProgram: return -1;
        case effSetTotalSampleToProcess: return value;
        // Opcodes without a case, effOpen among them, need no action and get 0.
        default: return 0;
    }
}

// Runs at construction and again whenever the host switches processing on, so the request for MIDI
// and InitProcessing must both bear repetition.
void YAudioPluginVSTAdapter::resume() {
    if (plugin->acceptsMIDIInput) AskHost(audioMasterWantMidi, 0, 1);
    Guarded("YAudioPluginVSTAdapter::resume", [&] { plugin->InitProcessing(); });
}

void YAudioPluginVSTAdapter::setSampleRate(float rate) {
    // An unusable rate leaves the former one in force. InitProcessing comes after SetSampleRate,
    // to prepare for the new rate.
    if (!IsUsableSampleRate(rate)) return;
    plugin->SetSampleRate(rate);
    plugin->InitProcessing();
}

void YAudioPluginVSTAdapter::setBlockSize(int frames) {
    // The block size is set first, so that the room for MIDI is asked for with the new size in
    // force.
    SetMaxBlockSize(frames);
    ReserveMIDIList();
}

void YAudioPluginVSTAdapter::ReserveMIDIList() {
    midiOutRecords.reserve(OutgoingMIDIRoom());
    // Room for 64 events takes 2 + 64 + 2 = 68 words. While a block stays within the room,
    // SendPendingMIDIEvents allocates nothing on the audio thread.
    midiOutList.reserve(kEventListHead + OutgoingMIDIRoom() + kEventListSpare);
}

// The text must match in full, upper and lower case included. A text that is not listed gets 0,
// which says that we do not know it, not that we refuse.
int YAudioPluginVSTAdapter::canDo(std::string_view text) const {
    constexpr int kYes = 1, kNo = -1, kUnknown = 0;
    const auto isOneOf = [&](std::initializer_list<std::string_view> texts) {
        return std::ranges::count(texts, text) > 0;
    };
    if (isOneOf({"receiveVstEvents", "receiveVstEvent", "receiveVstMidiEvents", "receiveVstMidiEvent"}))
        return plugin->acceptsMIDIInput ? kYes : kNo;
    if (isOneOf({"sendVstEvents", "sendVstEvent", "sendVstMidiEvents", "sendVstMidiEvent"}))
        return plugin->producesMIDIOutput ? kYes : kNo;
    if (isOneOf({"plugAsChannelInsert", "canMono", "plugAsSend", "receiveVstTimeInfo"})) return kYes;
    return text == "bypass" ? kNo : kUnknown;
}

bool YAudioPluginVSTAdapter::setSpeakerArrangement(const VstSpeakerArrangement* input,
                                                   const VstSpeakerArrangement* output) {
    // Both checks come before any change, so a refused arrangement leaves the agreed counts as
    // they were. They compare with the channels of all busses together; the clamps below then cut
    // to the width of one.
    if (input && input->numChannels > std::ssize(plugin->inputChannelNames)) return false;
    if (output && output->numChannels > std::ssize(plugin->outputChannelNames)) return false;
    const int widest = plugin->channelsPerGroup;
    // With eight channels to a bus, an input of 2 gives 2 and one of 16, where two busses allow
    // it, gives 8. No input arrangement gives -1, and a plug-in without input busses 0. An output
    // counts as at least one channel.
    agreedInputs = InputBusCount() == 0 ? 0 : input ? std::clamp(input->numChannels, -1, widest) : -1;
    agreedOutputs = output ? std::clamp(output->numChannels, 1, widest) : 1;
    plugin->SetChannelCounts(agreedInputs, agreedOutputs);
    return true;
}

bool YAudioPluginVSTAdapter::GetPinProperties(const std::vector<YString>& names, int index,
                                              VstPinProperties* properties) const {
    // One pin is one channel, so index runs over the names of all busses.
    if (!properties || index < 0 || index >= std::ssize(names)) return false;
    CopyText(names[index], properties->label);
    const int width = plugin->channelsPerGroup;
    // A width of 1 gives flags 1 and arrangement 0, a width of 2 gives 3 and 1, and a width of 8
    // gives 5 and 25.
    properties->flags = kVstPinIsActive | (width == 1 ? 0 : width == 2 ? kVstPinIsStereo : kVstPinUseSpeaker);
    properties->arrangementType = width == 1 ? kSpeakerArrMono : width == 2 ? kSpeakerArrStereo : kSpeakerArr80Music;
    return true;
}

bool YAudioPluginVSTAdapter::getRect(ERect** rect) {
    const std::optional<EditorSize> size = rect ? editor.GetSize() : std::nullopt;
    if (!size) return false;
    // A plain cast would turn 40000 into -25536; this gives 32767.
    const auto narrow = [](int length) {
        return static_cast<std::int16_t>(std::min<int>(length, std::numeric_limits<std::int16_t>::max()));
    };
    editorRect = {.top = 0, .left = 0, .bottom = narrow(size->height), .right = narrow(size->width)};
    *rect = &editorRect;
    return true;
}

std::int64_t YAudioPluginVSTAdapter::getChunk(void** data) {
    if (!data) return 0;
    // The address given out before is void from here on. If writing the state throws, the former
    // block stays, since the assignment comes last.
    chunkBlock = WriteStateBlock();
    *data = chunkBlock.data();
    return std::ssize(chunkBlock);
}

bool YAudioPluginVSTAdapter::setChunk(const void* data, std::int64_t size) {
    if (!data || size <= 0 || size > std::numeric_limits<int>::max()) return false;
    // Made before the state is read and alive until ReadStateBlock has returned, which takes it as
    // a proof of that.
    const YAudioPlugin::ReplacementAhead handedOver(*plugin);
    return ReadStateBlock(handedOver, {static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(size)});
}

void YAudioPluginVSTAdapter::PerformProcessing(float** inputs, float** outputs, int frames) {
    constexpr int kWanted = kVstTransportChanged | kVstTransportPlaying | kVstTransportCycleActive |
                            kVstAutomationWriting | kVstAutomationReading | kVstPpqPosValid | kVstTempoValid |
                            kVstBarsValid | kVstCyclePosValid | kVstTimeSigValid;
    // Null inputs are allowed, as Regroup then leaves their table empty, but without outputs or
    // frames the whole call is skipped.
    if (frames <= 0 || !outputs) return;
    // The transport has to be in place before the block is processed. A plug-in that does not
    // follow it spares the host the question.
    if (plugin->followHostTransport) {
        if (const auto transport = GetTransport(kWanted)) FollowTransport(*transport);
    }
    // Each agreed count is read once a block, so a change made meanwhile by setSpeakerArrangement
    // cannot split a table between two widths.
    ProcessBlock(Regroup<InputChannelTable>(inputs, InputBusCount(), plugin->channelsPerGroup, agreedInputs),
                 Regroup<ChannelTable>(outputs, OutputBusCount(), plugin->channelsPerGroup, agreedOutputs), frames);
    SendPendingMIDIEvents();
}

// Hosts deliver the events of a block on the audio thread.
void YAudioPluginVSTAdapter::processEvents(const VstEvents* events) {
    if (!events || events->numEvents <= 0) return;
    // The position is brought up to date first, so that the plug-in takes the events at the host's
    // present place and tempo.
    if (const auto transport = GetTransport(kVstPpqPosValid | kVstTempoValid | kVstBarsValid | kVstTimeSigValid))
        FollowPosition(*transport);
    for (const VstMidiEvent* event : std::span(std::begin(events->events), events->numEvents))
        if (event && event->type == kVstMidiType)
            plugin->ProcessMIDIEvent(event->deltaFrames, std::to_array(event->midiData));
}

// Hosts are careless with the validity flags, so the values are taken whatever those say.
std::optional<HostTransport> YAudioPluginVSTAdapter::GetTransport(int wanted) {
    // The answer is an address in the form of a number. The struct stays the host's, so its values
    // are copied out at once and the pointer is not kept.
    const auto* time = reinterpret_cast<const VstTimeInfo*>(AskHost(audioMasterGetTime, 0, wanted));
    if (!time) return std::nullopt;
    return HostTransport{.position = time->ppqPos,
                         .tempo = time->tempo,
                         .barStart = time->barStartPos,
                         .hasTimeSignature = true,
                         .numerator = time->timeSigNumerator,
                         .denominator = time->timeSigDenominator,
                         .cycleStart = time->cycleStartPos,
                         .cycleEnd = time->cycleEndPos,
                         .playing = (time->flags & kVstTransportPlaying) != 0};
}

// Gathers the messages of the block into records, lists their addresses in the layout of VstEvents
// and hands the list over in one call. Both vectors keep their capacity from block to block.
void YAudioPluginVSTAdapter::SendPendingMIDIEvents() {
    const auto pending = TakeOutgoingMIDI();
    if (pending.empty()) return;
    midiOutRecords.clear();
    for (const auto& [offset, message] : pending)
        midiOutRecords.push_back({.type = kVstMidiType,
                                  .byteSize = sizeof(VstMidiEvent),
                                  .deltaFrames = offset,
                                  .midiData = {message[0], message[1], message[2], message[3]}});

    // The count fills a whole word: on little-endian x64 its low half is numEvents and its high
    // half falls on the padding. Three events give the words 3, 0, three addresses, 0, 0.
    midiOutList.assign({std::ssize(midiOutRecords), 0});
    // Addresses are taken only now that all records are in place, since a vector that grows moves
    // its elements.
    for (VstMidiEvent& event : midiOutRecords) midiOutList.push_back(reinterpret_cast<std::intptr_t>(&event));
    midiOutList.resize(midiOutList.size() + kEventListSpare);
    AskHost(audioMasterProcessEvents, 0, 0, midiOutList.data());
}

void YAudioPluginVSTAdapter::SendAutomation(int index, double value) {
    if (index < 0 || index >= plugin->GetParameterCount()) return;
    // The call runs inside SendWithoutEcho, the counterpart of the IsEcho check in setParameter.
    SendWithoutEcho(index, [&] { AskHost(audioMasterAutomate, index, 0, nullptr, static_cast<float>(value)); });
}

void YAudioPluginVSTAdapter::ReportLatency() {
    // The host looks into the effect when it hears of the change, so the new delay has to be there
    // before the call.
    effect.initialDelay = plugin->GetLatency();
    AskHost(audioMasterIOChanged);
}

bool YAudioPluginVSTAdapter::ChangeEditorSize(EditorSize size) {
    return Guarded("YAudioPluginVSTAdapter::ChangeEditorSize", false, [&] {
        // Resizing the host's windows runs their window procedures, which are the host's too.
        return !HasEnded() && plugin->IsEditorOpen() &&
               (AskHost(audioMasterSizeWindow, size.width, size.height) || editor.ResizeHostWindows(size));
    });
}

}  // namespace ondrima::Vst2
