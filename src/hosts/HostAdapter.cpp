#include "hosts/HostAdapter.h"

#include <algorithm>
#include <cmath>

#include "audio/plugin/HostSamples.h"
#include "base/core/Guarded.h"
#include "base/core/Numbers.h"
#include "base/core/YException.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/XmlBudget.h"
#include "base/text/XmlDocument.h"
#include "base/text/XmlZLib.h"

namespace ondrima {
namespace {

/// The processing may take a new latency while the host plays, and a host compensates only what it has been told. A
/// preset trigger or a program change may come in any block, and is to be heard soon. The audio thread must do
/// neither, so the host's user-interface thread looks this often.
constexpr int kWatchPeriod = 30;  // Milliseconds

/// Hosts give the start of the bar with rounding errors; it can only lie on a beat.
double SnapToBeat(double position, int denominator) {
    const int beatsPerQuarter = std::max(denominator / 4, 1);
    return RoundHalfUp(position * beatsPerQuarter) / beatsPerQuarter;
}

}  // namespace

HostAdapter::HostAdapter(PluginFactory create) : plugin(create()) {
    MakeRoomForMIDI(0);  // A host may play before it announces its blocks, or never announce them.
    watch = platform::ThreadTimer::Start(kWatchPeriod, [this] { Watch(); });
}

void HostAdapter::Watch() {
    // A dialog of ours may hold the plug-in's locks, while the host may answer by waiting for the audio thread.
    if (IsCalledFromOurLoop()) return;
    Guarded("HostAdapter::Watch (CarryOutRequests)", [&] { plugin->CarryOutRequests(); });
    Guarded("HostAdapter::Watch (TellOfRefusedState)", [&] { TellOfRefusedState(); });
    Guarded("HostAdapter::Watch (UpdateLatency)", [&] { plugin->UpdateLatency(); });
}

void HostAdapter::TellOfRefusedState() {
    if (!stateRefused.exchange(false)) return;
    editor.ShowError(Translate(u"The settings of this instance would be too large to be loaded again, so the host was "
                               u"not given them, and a project saved now does not keep them. Use fewer points in the "
                               u"curves, then save the project again."));
    // The host may have asked again while the box showed, and the user has just been told of that too.
    stateRefused = false;
}

void HostAdapter::End(HostAdapter* adapter) {
    adapter->ending = true;
    platform::ThreadTimer::Stop(std::move(adapter->watch), [adapter] { delete adapter; });
}

HostAdapter::~HostAdapter() {
    plugin->hostAdapter = nullptr;
    if (!plugin->HasEditor() || !IsCalledFromOurLoop()) return;
    // Its dialogs are on the stack below us, and use its data until they have returned.
    Guarded("HostAdapter::~HostAdapter", [&] {
        if (plugin->IsEditorOpen()) editor.Close();
        module.LeaveBehind(std::move(plugin));
    });
}

std::vector<std::uint8_t> HostAdapter::WriteStateBlock() {
    YXmlItem settings("settings");
    if (!plugin->Store(YXmlStore::Saving(settings))) throw YException("The state could not be stored.");
    YMemoryStream block;
    try {
        SaveXmlToZLib(settings, block, XmlKind::Document);  // A state that would not read back is no save.
    } catch (const XmlTooLargeToWrite&) {
        stateRefused = true;
        throw;
    }
    return {block.Bytes().begin(), block.Bytes().end()};
}

bool HostAdapter::ReadStateBlock(const YAudioPlugin::ReplacementAhead& handedOver,
                                 std::span<const std::uint8_t> block) {
    // Without a hand-over of its own, the load would take its mark only once it has the locks, and what the host sent
    // while the block was parsed would apply before the state, which overwrites it.
    if (!handedOver.IsFor(*plugin))
        throw YException("The state was handed over to another plug-in.", YErrorCode::InvalidArgument);
    // A plain block of more elements or attributes than a document may hold is refused before the parser builds any.
    // A compressed one holds a byte of < or = about as often as any other, so one within the cap stays far below.
    XmlBudget().CountBytes(block);
    YMemoryStream stream(block);
    YXmlItem settings;
    return LoadXmlFromZLib(settings, stream) && plugin->Store(YXmlStore::Loading(settings));
}

void HostAdapter::FollowPosition(const HostTransport& transport) {
    plugin->blockPosition = transport.position.value_or(plugin->blockPosition);
    plugin->tempo = transport.tempo.value_or(plugin->tempo);
    if (transport.hasTimeSignature) {
        plugin->timeSignatureNumerator = transport.numerator;
        plugin->timeSignatureDenominator = transport.denominator;
    }
    if (transport.barStart) plugin->barPosition = SnapToBeat(*transport.barStart, transport.denominator);
}

void HostAdapter::FollowTransport(const HostTransport& transport) {
    constexpr double kLongestStep = 2;  // In quarter notes; more between two blocks is a jump.
    FollowPosition(transport);

    const bool loops = transport.cycleStart < transport.cycleEnd - 1e-20;
    plugin->cycleStart = loops ? transport.cycleStart : -1;
    plugin->cycleEnd = loops ? transport.cycleEnd : -1;

    const bool wasPlaying = plugin->transportPlaying;
    plugin->positionJumped = transport.playing && std::abs(lastPpqPosition - plugin->blockPosition) > kLongestStep;
    if (!plugin->positionJumped) plugin->transportPlaying = transport.playing;
    if (transport.playing) lastPpqPosition = plugin->blockPosition;
    plugin->playStateChanged = plugin->transportPlaying != wasPlaying;
}

void HostAdapter::ProcessBlock(const InputChannelTable& inputs, const ChannelTable& outputs, int frames) {
    if (plugin->Process(inputs, outputs, frames, true) || frames <= 0) return;
    // A dropped block is silence, but a buffer that the host processes in place still holds the input.
    for (float* output : outputs) {
        if (!output) continue;
        const std::span samples(output, frames);
        if (std::ranges::find(inputs, output) == inputs.end())
            std::ranges::fill(samples, 0.0f);
        else
            AdmitHostSamples(samples, samples);
    }
}

void HostAdapter::SetMaxBlockSize(int frames) {
    plugin->SetMaxBlockSize(frames);
    MakeRoomForMIDI(frames);
}

void HostAdapter::MakeRoomForMIDI(int frames) {
    constexpr int kEveryKey = 128, kMostMessages = 65536;  // The plug-in prepares for no longer block either.
    if (!plugin->producesMIDIOutput) return;
    outgoingMIDIRoom = std::clamp(frames, kEveryKey, kMostMessages);
    const YLocker locker(midiOutLock);
    midiOutEvents.reserve(outgoingMIDIRoom);
    takenMIDI.reserve(outgoingMIDIRoom);
}

void HostAdapter::GenerateMIDIEvent(int offset, const MIDIMessage& message) {
    const YLocker locker(midiOutLock);
    midiOutEvents.push_back({offset, message});
}

std::span<const HostAdapter::OutgoingMIDI> HostAdapter::TakeOutgoingMIDI() {
    takenMIDI.clear();
    const YLocker locker(midiOutLock);
    takenMIDI.swap(midiOutEvents);
    return takenMIDI;
}

}  // namespace ondrima
