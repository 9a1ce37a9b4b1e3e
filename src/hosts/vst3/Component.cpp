// The VST 3 adapter's life, state and busses.

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <span>

#include "base/core/Guarded.h"
#include "base/core/Numbers.h"
#include "base/core/StringFormatter.h"
#include "base/text/XmlBudget.h"
#include "hosts/vst3/Query.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"

namespace ondrima::Vst3 {
namespace {

/// What a stream that answers tell says of itself: how many bytes it holds from where it stands, if it answers seek
/// too, and whether it stands there again.
struct Extent {
    std::optional<std::int64_t> left;
    bool back = true;
};

/// Seeks back to where the stream stood even if the seek to its end failed, which may have moved it, and asks it
/// whether it is there.
Extent Measure(IBStream& stream) {
    std::int64_t start = -1, end = -1, now = -1;
    if (stream.tell(&start) != kResultOk || start < 0) return {};
    const bool toEnd = stream.seek(0, kIBSeekEnd, &end) == kResultOk;
    stream.seek(start, kIBSeekSet, nullptr);
    const bool back = stream.tell(&now) == kResultOk && now == start;
    return {toEnd && end >= start ? std::optional(end - start) : std::nullopt, back};
}

/// In pieces that fit a state of megabytes. The length that the stream tells is only a hint, which may lie or be its
/// container's: the room made for it is at most kMostRoom, and grows beyond as the bytes come. Counted as they come
/// too, so that a plain block of more elements or attributes than a document may hold is refused before it has all
/// been copied, and bounded by the bytes that a document may have, which ends a stream that never ends: the budget
/// counts no byte past ASCII.
std::vector<std::uint8_t> ReadAll(IBStream& stream) {
    constexpr std::int32_t kPiece = 1 << 20;
    constexpr std::int64_t kMostRoom = std::int64_t{16} << 20;
    const Extent extent = Measure(stream);
    // One whose seek back failed, or whose tell then answers another place or nothing, is not read at all, since from
    // there it would not give the state: the load is refused as an empty state is.
    if (!extent.back) return {};
    std::vector<std::uint8_t> bytes;
    if (extent.left) bytes.reserve(static_cast<std::size_t>(std::min(*extent.left, kMostRoom)));
    XmlBudget budget;
    for (std::vector<std::uint8_t> piece(kPiece);;) {
        std::int32_t count = 0;  // A failed read may leave it alone.
        stream.read(piece.data(), kPiece, &count);
        if (count <= 0) return bytes;
        const auto read = std::span(piece).first(std::min(count, kPiece));
        XmlBudget::CheckSize(std::ssize(bytes) + std::ssize(read));
        budget.CountBytes(read);
        bytes.insert(bytes.end(), read.begin(), read.end());
    }
}

/// A stream may take the block in several pieces. False once one takes nothing or fails: the host would keep a cut
/// state, and refuse it when the project is loaded.
bool WriteAll(IBStream& stream, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const auto piece =
            static_cast<std::int32_t>(std::min<std::size_t>(bytes.size(), std::numeric_limits<std::int32_t>::max()));
        std::int32_t written = 0;
        if (stream.write(bytes.data(), piece, &written) != kResultOk || written <= 0 || written > piece) return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

YString AudioBusName(BusDirection direction, int index, int count) {
    if (direction == kInput) return index == 0 ? "Stereo In" : "Sidechain";
    return count == 1 ? "Stereo Out" : Format("Stereo Out {0}", index + 1);
}

std::span<const SpeakerArrangement> Listed(const SpeakerArrangement* arrangements, int count) {
    return {arrangements, arrangements && count > 0 ? static_cast<std::size_t>(count) : 0};
}

}  // namespace

Result YAudioPluginVST3Adapter::queryInterface(const Uid* iid, void** object) {
    IComponent* const component = this;
    return AnswerQuery<FUnknown, IPluginBase, IComponent, IAudioProcessor, IConnectionPoint, IEditController,
                       IMidiMapping>(iid, object, component, component, component, this, this, this, this);
}

std::uint32_t YAudioPluginVST3Adapter::release() {
    const std::uint32_t left = --references;
    if (left == 0) End(this);
    return left;
}

Result YAudioPluginVST3Adapter::initialize(FUnknown*) {
    if (initialized) return kResultOk;  // Hosts initialise the one object as component and again as controller.
    return Guarded("YAudioPluginVST3Adapter::initialize", kResultFalse, [&] {
        plugin->hostInterfaceName = u"VST3";
        plugin->hostAdapter = this;
        inputArrangement = outputArrangement = kStereo;
        plugin->SetChannelCounts(2, 2);
        hostParameterCount = plugin->GetParameterCount() + 1 + kCountCtrlNumber;
        plugin->SetSampleRate(44100);
        plugin->InitProcessing();
        initialized = true;
        return kResultOk;
    });
}

Result YAudioPluginVST3Adapter::terminate() {
    initialized = false;
    HoldHandler(nullptr);
    if (IConnectionPoint* const former = std::exchange(peer, nullptr)) {
        former->disconnect(this);
        former->release();
    }
    return kResultOk;
}

Result YAudioPluginVST3Adapter::connect(IConnectionPoint* other) {
    if (!other) return kInvalidArgument;
    if (peer) return kResultFalse;
    peer = other;
    peer->addRef();
    return kResultOk;
}

Result YAudioPluginVST3Adapter::disconnect(IConnectionPoint* other) {
    if (!peer || other != peer) return kResultFalse;
    std::exchange(peer, nullptr)->release();
    return kResultOk;
}

Result YAudioPluginVST3Adapter::setState(IBStream* state) {
    return Guarded("YAudioPluginVST3Adapter::setState", kResultFalse, [&] {
        if (!state) return kResultFalse;
        const YAudioPlugin::ReplacementAhead handedOver(*plugin);
        return ReadStateBlock(handedOver, ReadAll(*state)) ? kResultOk : kResultFalse;
    });
}

Result YAudioPluginVST3Adapter::getState(IBStream* state) {
    return Guarded("YAudioPluginVST3Adapter::getState", kResultFalse,
                   [&] { return state && WriteAll(*state, WriteStateBlock()) ? kResultOk : kResultFalse; });
}

std::int32_t YAudioPluginVST3Adapter::getBusCount(MediaType media, BusDirection direction) {
    if (!initialized) return 0;
    if (media == kEvent) return direction == kInput ? plugin->acceptsMIDIInput : plugin->producesMIDIOutput;
    if (media != kAudio) return 0;
    if (direction != kInput) return OutputBusCount();
    return InputBusCount() <= 2 ? InputBusCount() : 0;  // Only a main bus and a side chain have names.
}

bool YAudioPluginVST3Adapter::HasBus(MediaType media, BusDirection direction, int index) {
    return index >= 0 && index < getBusCount(media, direction);
}

Result YAudioPluginVST3Adapter::getBusInfo(MediaType media, BusDirection direction, std::int32_t index, BusInfo* info) {
    if (!info || !HasBus(media, direction, index)) return kInvalidArgument;
    return Guarded("YAudioPluginVST3Adapter::getBusInfo", kResultFalse, [&] {
        const bool isSideChain = direction == kInput && index == 1;
        *info = {
            .mediaType = media,
            .direction = direction,
            .channelCount = media == kAudio ? std::popcount(ArrangementOf(direction)) : YMIDIProcessor::kChannelCount,
            .busType = isSideChain ? kAux : kMain,
            .flags = isSideChain ? 0 : kDefaultActive};
        const YString midiName = direction == kInput ? "Midi In" : "Midi Out";
        CopyText(media == kAudio ? AudioBusName(direction, index, getBusCount(media, direction)) : midiName,
                 info->name);
        return kResultOk;
    });
}

// Nothing needs to be remembered: an inactive bus comes without buffers.
Result YAudioPluginVST3Adapter::activateBus(MediaType media, BusDirection direction, std::int32_t index, std::uint8_t) {
    return HasBus(media, direction, index) ? kResultOk : kInvalidArgument;
}

SpeakerArrangement& YAudioPluginVST3Adapter::ArrangementOf(BusDirection direction) {
    return direction == kInput ? inputArrangement : outputArrangement;
}

// All busses of a direction have the arrangement of the first, or the widest that we can if any asks for too much.
SpeakerArrangement YAudioPluginVST3Adapter::Propose(BusDirection direction,
                                                    std::span<const SpeakerArrangement> wanted) {
    if (wanted.empty()) return ArrangementOf(direction);
    const auto isTooWide = [&](SpeakerArrangement speakers) {
        return std::popcount(speakers) > plugin->channelsPerGroup;
    };
    if (std::ranges::none_of(wanted, isTooWide)) return wanted.front();
    return plugin->channelsPerGroup == 2 ? kStereo : k80Music;
}

// A host that offers more or fewer busses than we have is told so, and reads back what we took.
bool YAudioPluginVST3Adapter::HasArrangements(BusDirection direction, std::span<const SpeakerArrangement> wanted) {
    return std::ssize(wanted) == getBusCount(kAudio, direction) &&
           std::ranges::count(wanted, ArrangementOf(direction)) == std::ssize(wanted);
}

Result YAudioPluginVST3Adapter::setBusArrangements(SpeakerArrangement* inputs, std::int32_t numIns,
                                                   SpeakerArrangement* outputs, std::int32_t numOuts) {
    return Guarded("YAudioPluginVST3Adapter::setBusArrangements", kResultFalse, [&] {
        const auto wantedInputs = Listed(inputs, numIns), wantedOutputs = Listed(outputs, numOuts);
        const SpeakerArrangement input = Propose(kInput, wantedInputs), output = Propose(kOutput, wantedOutputs);
        if (input != inputArrangement || output != outputArrangement) {
            inputArrangement = input;
            outputArrangement = output;
            plugin->SetChannelCounts(std::popcount(input), std::popcount(output));
        }
        return HasArrangements(kInput, wantedInputs) && HasArrangements(kOutput, wantedOutputs) ? kResultOk
                                                                                                : kResultFalse;
    });
}

Result YAudioPluginVST3Adapter::getBusArrangement(BusDirection direction, std::int32_t index,
                                                  SpeakerArrangement* arrangement) {
    if (!arrangement || !HasBus(kAudio, direction, index)) return kInvalidArgument;
    *arrangement = ArrangementOf(direction);
    return kResultOk;
}

Result YAudioPluginVST3Adapter::setupProcessing(ProcessSetup* setup) {
    if (!setup) return kInvalidArgument;
    return Guarded("YAudioPluginVST3Adapter::setupProcessing", kResultFalse, [&] {
        SetMaxBlockSize(setup->maxSamplesPerBlock);
        if (IsUsableSampleRate(setup->sampleRate)) {
            plugin->SetSampleRate(RoundHalfUp(setup->sampleRate));
            plugin->InitProcessing();
        }
        return canProcessSampleSize(setup->symbolicSampleSize);
    });
}

Result YAudioPluginVST3Adapter::setActive(std::uint8_t on) {
    activating = true;
    if (on) Guarded("YAudioPluginVST3Adapter::setActive", [&] { plugin->InitProcessing(); });
    activating = false;
    return kResultOk;
}

std::uint32_t YAudioPluginVST3Adapter::getLatencySamples() {
    return Guarded("YAudioPluginVST3Adapter::getLatencySamples", 0, [&] { return plugin->GetLatency(); });
}

std::uint32_t YAudioPluginVST3Adapter::getTailSamples() {
    const int tail = Guarded("YAudioPluginVST3Adapter::getTailSamples", 0, [&] { return plugin->GetTailSize(); });
    return tail < 0 ? kInfiniteTail : tail;
}

// A host answers this by activating us anew, and asks for the latency after every activation anyway.
void YAudioPluginVST3Adapter::ReportLatency() {
    IComponentHandler* const handler = Handler();
    if (handler && !activating) handler->restartComponent(kLatencyChanged);
}

}  // namespace ondrima::Vst3
