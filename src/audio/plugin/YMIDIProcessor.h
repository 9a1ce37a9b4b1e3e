#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace ondrima {

/// A status byte, two data bytes, and a fourth that only hosts care about.
using MIDIMessage = std::array<std::uint8_t, 4>;

/// The host's transport, which its adapter copies in before each block. Positions are in quarter notes.
struct YMIDIState {
    double tempo = 120;        ///< Beats per minute.
    double blockPosition = 0;  ///< Of the block's first sample.
    double barPosition = 0;    ///< Of the start of its bar.
    int timeSignatureNumerator = 4;
    int timeSignatureDenominator = 4;
    double cycleStart = -1;  ///< Both are -1 while the host does not loop.
    double cycleEnd = -1;
    /// The rate of processing, oversampling included. The set-up writes it, on any thread.
    std::atomic<double> sampleRate = 44100;

    /// The position of a sample of the block.
    double PositionAt(int sampleOffset) const { return sampleOffset * tempo / (sampleRate * 60) + blockPosition; }
};

struct YMIDINoteEvent {
    int sampleOffset = 0;
    double position = 0;
    int channel = 0;
    int note = 0;
    double velocity = 0;  ///< 0 to 1.
    bool on = false;

    // Filled in by ProcessNotePerform.
    int noteCount = 0;       ///< How often this key sounds on this channel after the event.
    int channelCount = 0;    ///< How many notes sound on the channel.
    bool sustained = false;  ///< The pedal was down. Such a note-off comes a second time, when the pedal is let go.
};

/// Decodes MIDI messages into calls, counts the sounding notes, works the sustain pedal, and passes everything on to
/// the children that listen on the message's channel. Channels count from 0, and offsets from the start of the block.
///
/// The host's processing context only. Takes no lock and does not allocate.
class YMIDIProcessor : public YMIDIState {
public:
    static constexpr int kChannelCount = 16;
    static constexpr int kNoteCount = 128;
    static constexpr std::uint32_t kAllChannels = ~0u;
    /// In place of a note: the pressure on the whole channel.
    static constexpr int kChannelPressure = 255;

    virtual ~YMIDIProcessor() = default;

    /// True if the message was one that is acted on. A program change is passed on, but does not count.
    virtual bool ProcessMIDIEvent(int sampleOffset, const MIDIMessage& message);

    /// The way in for notes: counts the note and calls ProcessNote. Drops the note-off of a key that does not sound,
    /// and a channel or key that MIDI does not have.
    void ProcessNotePerform(YMIDINoteEvent event);

    virtual void ProcessNote(const YMIDINoteEvent& event);
    /// Ends the notes of every channel.
    virtual void ProcessAllNotesOff(int sampleOffset, double position);
    virtual void ProcessMonoMode(int sampleOffset, double position, int channel);
    virtual void ProcessProgramChange(int sampleOffset, double position, int channel, int program);

    // Values from 0 to 1.
    virtual void ProcessAftertouch(int sampleOffset, double position, int channel, int note, double value);
    virtual void ProcessVolume(int sampleOffset, double position, int channel, double value);
    /// True for the controllers that have a meaning here.
    virtual bool ProcessMIDIController(int sampleOffset, double position, int channel, int controller, double value);

    // Values from -1 to 1.
    virtual void ProcessPan(int sampleOffset, double position, int channel, double value);
    virtual void ProcessPitchBend(int sampleOffset, double position, int channel, double value);

    /// Sends a note out through GenerateMIDIEvent.
    virtual void GenerateNote(int sampleOffset, int channel, int note, double velocity, bool on);
    virtual void GenerateMIDIEvent(int /*sampleOffset*/, const MIDIMessage& /*message*/) {}

    /// Before processing starts. The child must outlive its use; bit c of the mask makes it listen on channel c.
    void AddChild(YMIDIProcessor& child, std::uint32_t channels = kAllChannels);

    double GetLastVolume() const { return lastVolume; }
    double GetLastPan() const { return lastPan; }
    double GetLastPitchBend() const { return lastPitchBend; }

    /// If set, a switch of someone else's that makes this child deaf while it is off.
    const std::atomic<bool>* enabled = nullptr;

private:
    struct Key {
        int sounding = 0;
        int heldOffs = 0;  ///< Note-offs that wait for the pedal; never more than `sounding`.
    };
    struct Channel {
        std::array<Key, kNoteCount> keys;
        int sounding = 0;
    };

    template <class Call>
    void ForEachListener(int channel, Call call);
    bool Decode(int sampleOffset, const MIDIMessage& message);
    bool ActOnController(int sampleOffset, double position, int channel, int controller, double value);
    void ReleaseHeldNotes(int sampleOffset, double position, int channel);
    void CountNoteOff(int channel, int note);
    void EndNote(int sampleOffset, double position, int channel, int note);

    double lastVolume = 0.5;
    double lastPan = 0;
    double lastPitchBend = 0;
    std::vector<YMIDIProcessor*> children;
    std::uint32_t channelMask = kAllChannels;
    bool sustain = false;  ///< One pedal for all channels.
    std::array<Channel, kChannelCount> midiChannels;
};

}  // namespace ondrima
