#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "audio/plugin/YAudioPlugin.h"
#include "base/platform/ThreadTimer.h"
#include "hosts/EchoCheck.h"
#include "hosts/HostedEditor.h"
#include "hosts/ModuleInstance.h"

namespace ondrima {

using PluginFactory = std::unique_ptr<YAudioPlugin> (*)();

/// What a host knows of its song at the start of a block. Positions are in quarter notes.
struct HostTransport {
    std::optional<double> position, tempo, barStart;
    bool hasTimeSignature = false;
    int numerator = 4, denominator = 4;
    double cycleStart = 0, cycleEnd = 0;  ///< No loop unless the start lies before the end.
    bool playing = false;
};

/// What the VST 2.4 and the VST 3 adapter share: the plug-in that they own, its state block, its transport, its
/// editor, and the way into its processing.
class HostAdapter : public YAudioPluginAdapter {
public:
    HostAdapter(const HostAdapter&) = delete;
    HostAdapter& operator=(const HostAdapter&) = delete;

    YAudioPlugin& Plugin() const { return *plugin; }

    /// The one way to end an adapter, in place of delete. Its watch stops before anything of it is destroyed, and
    /// without waiting for a tick in progress, which may be amid a call into a host that waits for the thread that ends
    /// us, or may itself have made the call in which the host ends us: the adapter is then destroyed on the watch's
    /// thread, as soon as that tick has returned, and the library stays loaded until the process ends.
    static void End(HostAdapter* adapter);

    /// The message waits for the end of the next block.
    void GenerateMIDIEvent(int offset, const MIDIMessage& message) override;

    /// One turn of the watch: carries out what the audio thread has asked for, tells the user of a state that the host
    /// could not be given, and tells the host of a latency that the processing has taken since it was told last.
    /// User-interface thread; inside our own message loops it does nothing. The timer calls it, and a test whenever it
    /// likes.
    void Watch();

protected:
    struct OutgoingMIDI {
        int offset;
        MIDIMessage message;
    };

    explicit HostAdapter(PluginFactory create);
    virtual ~HostAdapter();

    /// The host may end us from inside a call that a tick of the watch makes, and the tick then runs on to its end.
    /// From then on the adapter calls nothing of the host, its windows included: every call into the host asks first.
    /// Only its destruction, which may come after that tick, still gives back what it holds of the host, such as the
    /// VST 3 handler of a host that released us without terminating us.
    bool HasEnded() const { return ending; }

    /// The state as a zlib stream of XML. Throws if the plug-in cannot give it, and notes a state too large to be read
    /// back for the next turn of the watch to tell the user: any thread, since hosts ask for it on their audio thread
    /// too, and a box would hold up the host's call.
    std::vector<std::uint8_t> WriteStateBlock();
    /// Takes plain XML too. A block that cannot be read changes nothing, and gives false or throws. The host's call
    /// begins the hand-over, on its own thread, before it reads anything of the block (`docs/architecture.md` lists
    /// what a state load guarantees). A hand-over of another plug-in throws a YException before anything is read.
    bool ReadStateBlock(const YAudioPlugin::ReplacementAhead& handedOver, std::span<const std::uint8_t> block);

    /// Position, tempo and time signature alone.
    void FollowPosition(const HostTransport& transport);
    void FollowTransport(const HostTransport& transport);

    int InputBusCount() const { return static_cast<int>(plugin->inputChannelNames.size()) / plugin->channelsPerGroup; }
    int OutputBusCount() const {
        return static_cast<int>(plugin->outputChannelNames.size()) / plugin->channelsPerGroup;
    }

    /// If the plug-in is busy and drops the block, outputs that are not also inputs become silent.
    void ProcessBlock(const InputChannelTable& inputs, const ChannelTable& outputs, int frames);

    /// Tells the plug-in of the longest block to come, and makes room for as many messages as such a block can send.
    /// Set-up only, never amid a block.
    void SetMaxBlockSize(int frames);
    /// The messages that a block can send without taking memory: one a frame, with room for a note-off on every key
    /// at least, also before the host has named its longest block. None for a plug-in that sends no MIDI. A block
    /// that sends more makes the room grow, once, as a longer block than announced makes the plug-in's buffers grow.
    std::size_t OutgoingMIDIRoom() const { return outgoingMIDIRoom; }
    /// Valid until the next call. Audio thread; takes no memory while the messages fit into the room.
    std::span<const OutgoingMIDI> TakeOutgoingMIDI();

    /// Tells the host of a change. Some hosts hand it straight back, on the same thread, and that echo is not to be
    /// applied again.
    template <class Send>
    void SendWithoutEcho(int index, Send send) {
        const EchoCheck::Sending sending(sendingAutomation, index);
        send();
    }
    /// Whether a change from the host is the echo of one that the calling thread is sending. Any thread.
    bool IsEcho(int index) const { return sendingAutomation.IsEcho(index); }

private:
    void MakeRoomForMIDI(int frames);
    /// Once for all the refusals that come until the user has closed the box.
    void TellOfRefusedState();

    ModuleUse module;  // Before the plug-in, which needs it to the last.

protected:
    std::unique_ptr<YAudioPlugin> plugin;
    HostedEditor editor{*plugin};

private:
    double lastPpqPosition = 0;
    EchoCheck sendingAutomation;
    YLock midiOutLock;
    std::vector<OutgoingMIDI> midiOutEvents, takenMIDI;
    std::size_t outgoingMIDIRoom = 0;
    std::unique_ptr<platform::ThreadTimer> watch;
    std::atomic<bool> ending = false;
    std::atomic<bool> stateRefused = false;  ///< Since the user was told last.
};

/// Some hosts announce a rate of 0 before they know the real one.
inline bool IsUsableSampleRate(double rate) {
    return rate > 100 && std::isfinite(rate);
}

/// Copies as much as fits into a host's buffer, with a final zero.
template <class Character>
void CopyText(const YString& text, std::span<Character> buffer) {
    const auto copy = [&](const auto& units) {
        const std::size_t length = std::min<std::size_t>(units.size(), buffer.size() - 1);
        *std::copy_n(units.begin(), length, buffer.begin()) = 0;
    };
    if constexpr (sizeof(Character) == 1)
        copy(text.ToNarrow());
    else
        copy(text.View());
}

template <class Character, std::size_t size>
void CopyText(const YString& text, Character (&buffer)[size]) {
    CopyText(text, std::span<Character>(buffer));
}

}  // namespace ondrima
