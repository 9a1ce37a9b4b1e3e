/*
 * Decodes raw MIDI messages, keeps count of the notes sounding and passes events on to child
 * processors. A message is split into channel and data, scaled to fractions and sent to the
 * handler for its kind; the base handlers hand it to the enabled children whose channel mask lets
 * it through. Notes first go through the counting step, which also holds back the end of notes
 * while the sustain pedal is down. Lifting the pedal, or an all-notes-off, later ends them through
 * the same counters, so these must stay in step with what was reported. Controllers go to the
 * children first and are then acted on here.
 */
#include "audio/plugin/YMIDIProcessor.h"

#include <algorithm>

#include "base/core/Guarded.h"
#include "base/core/Numbers.h"

namespace ondrima {
namespace {

/// The upper half of a status byte.
enum Status : std::uint8_t {
    NoteOff = 0x80,
    NoteOn = 0x90,
    KeyPressure = 0xA0,
    ControlChange = 0xB0,
    ProgramChange = 0xC0,
    ChannelPressure = 0xD0,
    PitchBend = 0xE0,
};

enum Controller { MainVolume = 7, Pan = 10, SustainPedal = 64, AllNotesOff = 123, MonoMode = 126 };

constexpr int kLargestData = 0x7F;
constexpr double kLargestBend = 16383;

double Fraction(int data) {
    return data / double{kLargestData};
}

bool IsChannel(int channel) {
    return channel >= 0 && channel < YMIDIProcessor::kChannelCount;
}

bool IsNote(int note) {
    return note >= 0 && note < YMIDIProcessor::kNoteCount;
}

}  // namespace

// Only the address is kept, so the child must outlive its use here. Bit n of the mask admits
// channel n, counted from 0. The mask is stored in the child, so adding it to a second parent
// replaces the mask for both.
void YMIDIProcessor::AddChild(YMIDIProcessor& child, std::uint32_t channels) {
    children.push_back(&child);
    child.channelMask = channels;
}

// A child without an enabled switch counts as enabled. Cutting the channel to 5 bits keeps the
// shift defined for any number.
template <class Call>
void YMIDIProcessor::ForEachListener(int channel, Call call) {
    const std::uint32_t bit = 1u << (channel & 31);
    for (YMIDIProcessor* child : children)
        if ((!child->enabled || *child->enabled) && (child->channelMask & bit)) call(*child);
}

// Offsets above 0 are taken one sample earlier, so 0 and 1 both become 0 and 5 becomes 4.
bool YMIDIProcessor::ProcessMIDIEvent(int sampleOffset, const MIDIMessage& message) {
    return Guarded("YMIDIProcessor::ProcessMIDIEvent", false,
                   [&] { return Decode(sampleOffset > 0 ? sampleOffset - 1 : sampleOffset, message); });
}

bool YMIDIProcessor::Decode(int sampleOffset, const MIDIMessage& message) {
    const double position = PositionAt(sampleOffset);
    const int status = message[0] & 0xF0;
    const int channel = message[0] & 0x0F;
    const int first = message[1] & kLargestData;
    const int second = message[2] & kLargestData;
    switch (status) {
        // A note-on with velocity 0 is a note-off by MIDI's rule, hence the shared case.
        case NoteOff:
        case NoteOn:
            // The softest note, 1, has velocity 0.
            ProcessNotePerform({sampleOffset, position, channel, first, Fraction(std::max(second - 1, 0)),
                                status == NoteOn && message[2] != 0});
            return true;
        // A key is never taken for the whole channel.
        case KeyPressure: ProcessAftertouch(sampleOffset, position, channel, first, Fraction(second)); return true;
        case ControlChange: return ProcessMIDIController(sampleOffset, position, channel, first, Fraction(second));
        // The listeners hear of it, but the caller is told that the message was not taken.
        case ProgramChange: ProcessProgramChange(sampleOffset, position, channel, message[1]); return false;
        case ChannelPressure:
            ProcessAftertouch(sampleOffset, position, channel, kChannelPressure, Fraction(first));
            return true;
        case PitchBend:
            // The second data byte holds the upper 7 bits. 0 gives -1 and 16383 gives 1; the
            // wheel's rest, 64 * 128 = 8192, comes out about 0.00006 above 0.
            ProcessPitchBend(sampleOffset, position, channel, (second * 128 + first) * 2 / kLargestBend - 1);
            return true;
        default: return false;
    }
}

void YMIDIProcessor::ProcessNotePerform(YMIDINoteEvent event) {
    // The two numbers index the tables below, so anything outside them is dropped here.
    if (!IsChannel(event.channel) || !IsNote(event.note)) return;
    Channel& channel = midiChannels[event.channel];
    Key& key = channel.keys[event.note];
    if (event.on) {
        ++key.sounding;
        ++channel.sounding;
    } else if (key.sounding == 0) {
        // An off for a key that is not sounding is dropped without an event, which keeps the
        // counts from going below zero.
        return;
    } else if (sustain) {
        // With the pedal down, the off is only noted and the key goes on counting as sounding.
        // There are never more held offs than strikes: a key struck twice holds 2 at most.
        key.heldOffs = std::min(key.heldOffs + 1, key.sounding);
    } else {
        CountNoteOff(event.channel, event.note);
    }
    // Counts as they stand after this event. An off held by the pedal leaves them as they were and
    // is still reported, marked as sustained.
    event.noteCount = key.sounding;
    event.channelCount = channel.sounding;
    event.sustained = sustain;
    Guarded("YMIDIProcessor::ProcessNotePerform", [&] { ProcessNote(event); });
}

// Call only while the key is sounding, since nothing here stops the counts at zero.
void YMIDIProcessor::CountNoteOff(int channel, int note) {
    Key& key = midiChannels[channel].keys[note];
    --key.sounding;
    --midiChannels[channel].sounding;
    // ProcessAllNotesOff ends notes without touching their held offs. Without this cut, lifting
    // the pedal afterwards would end them a second time and take the counts below zero.
    key.heldOffs = std::min(key.heldOffs, key.sounding);
}

// Goes straight to ProcessNote rather than through ProcessNotePerform, so a pedal that is still
// down cannot hold this end back.
void YMIDIProcessor::EndNote(int sampleOffset, double position, int channel, int note) {
    CountNoteOff(channel, note);
    ProcessNote({.sampleOffset = sampleOffset,
                 .position = position,
                 .channel = channel,
                 .note = note,
                 .noteCount = midiChannels[channel].keys[note].sounding,
                 .channelCount = midiChannels[channel].sounding});
}

void YMIDIProcessor::ReleaseHeldNotes(int sampleOffset, double position, int channel) {
    if (!IsChannel(channel)) return;
    for (int note = 0; note < kNoteCount; ++note) {
        for (Key& key = midiChannels[channel].keys[note]; key.heldOffs > 0;) {
            // Lowered before EndNote, which cuts the held offs to the strikes left. From 2 and 2
            // this order ends both notes; the other way round, the cut and the decrement would
            // both count for the first, and one note would sound on.
            --key.heldOffs;
            EndNote(sampleOffset, position, channel, note);
        }
    }
}

void YMIDIProcessor::ProcessAllNotesOff(int sampleOffset, double position) {
    Guarded("YMIDIProcessor::ProcessAllNotesOff", [&] {
        // Goes to all children, whatever their switch and mask, so that one disabled in mid-note
        // does not keep it sounding. Each clears its own counts.
        for (YMIDIProcessor* child : children) child->ProcessAllNotesOff(sampleOffset, position);
        for (int channel = 0; channel < kChannelCount; ++channel)
            for (int note = 0; note < kNoteCount; ++note)
                while (midiChannels[channel].keys[note].sounding > 0) EndNote(sampleOffset, position, channel, note);
    });
}

bool YMIDIProcessor::ProcessMIDIController(int sampleOffset, double position, int channel, int controller,
                                           double value) {
    return Guarded("YMIDIProcessor::ProcessMIDIController", false, [&] {
        // What the children return is dropped; the result tells only whether this processor acted
        // on the controller.
        ForEachListener(channel, [&](YMIDIProcessor& child) {
            child.ProcessMIDIController(sampleOffset, position, channel, controller, value);
        });
        return ActOnController(sampleOffset, position, channel, controller, value);
    });
}

bool YMIDIProcessor::ActOnController(int sampleOffset, double position, int channel, int controller, double value) {
    switch (controller) {
        case MainVolume: ProcessVolume(sampleOffset, position, channel, value); return true;
        case Pan: ProcessPan(sampleOffset, position, channel, value * 2 - 1); return true;
        case SustainPedal:
            // Data from 64 up means down: 64 / 127 is about 0.504, 63 / 127 about 0.496.
            sustain = value >= 0.5;
            if (!sustain) ReleaseHeldNotes(sampleOffset, position, channel);
            return true;
        // Ends the notes of all channels, not just those of the one the message came on.
        case AllNotesOff: ProcessAllNotesOff(sampleOffset, position); return true;
        case MonoMode: ProcessMonoMode(sampleOffset, position, channel); return true;
        default: return false;
    }
}

void YMIDIProcessor::ProcessNote(const YMIDINoteEvent& event) {
    // Children get the event with the counts made here; their own counters are not touched on this
    // way.
    ForEachListener(event.channel, [&](YMIDIProcessor& child) { child.ProcessNote(event); });
}

void YMIDIProcessor::ProcessMonoMode(int sampleOffset, double position, int channel) {
    ForEachListener(channel, [&](YMIDIProcessor& child) { child.ProcessMonoMode(sampleOffset, position, channel); });
    // Comes after the listeners have been told, so they hear of the mode before their notes end.
    ProcessAllNotesOff(sampleOffset, position);
}

void YMIDIProcessor::ProcessProgramChange(int sampleOffset, double position, int channel, int program) {
    ForEachListener(
        channel, [&](YMIDIProcessor& child) { child.ProcessProgramChange(sampleOffset, position, channel, program); });
}

void YMIDIProcessor::ProcessAftertouch(int sampleOffset, double position, int channel, int note, double value) {
    ForEachListener(
        channel, [&](YMIDIProcessor& child) { child.ProcessAftertouch(sampleOffset, position, channel, note, value); });
}

void YMIDIProcessor::ProcessVolume(int sampleOffset, double position, int channel, double value) {
    // One value for all channels: the latest message counts, whichever channel it came on. Pan and
    // pitch bend are kept likewise.
    lastVolume = value;
    ForEachListener(channel,
                    [&](YMIDIProcessor& child) { child.ProcessVolume(sampleOffset, position, channel, value); });
}

void YMIDIProcessor::ProcessPan(int sampleOffset, double position, int channel, double value) {
    lastPan = value;
    ForEachListener(channel, [&](YMIDIProcessor& child) { child.ProcessPan(sampleOffset, position, channel, value); });
}

void YMIDIProcessor::ProcessPitchBend(int sampleOffset, double position, int channel, double value) {
    lastPitchBend = value;
    ForEachListener(channel,
                    [&](YMIDIProcessor& child) { child.ProcessPitchBend(sampleOffset, position, channel, value); });
}

// A channel or key beyond MIDI's would make another message, so only their low bits are sent.
void YMIDIProcessor::GenerateNote(int sampleOffset, int channel, int note, double velocity, bool on) {
    const auto byte = [](int number) { return static_cast<std::uint8_t>(number); };
    // Brought to a whole number and then limited, so a velocity of 1.5 is sent as 127 and a
    // negative one as 0, and neither spills into the status bit of the byte.
    const int data = Limited(SaturatingInt(velocity * kLargestData), 0, kLargestData);
    GenerateMIDIEvent(sampleOffset,
                      {byte((on ? NoteOn : NoteOff) | (channel & 0x0F)), byte(note & kLargestData), byte(data), 1});
}

}  // namespace ondrima
