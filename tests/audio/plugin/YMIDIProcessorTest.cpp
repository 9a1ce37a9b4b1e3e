/*
 * Sends MIDI messages to a YMIDIProcessor and compares the calls it makes on a child with an
 * expected text. The child writes each call into a log, and Play returns that log and empties it,
 * so an expected text covers the calls since the last Play. Note counts and the pedal stay in the
 * processor, so within a test later steps build on earlier ones.
 */
#include "audio/plugin/YMIDIProcessor.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

namespace ondrima {
namespace {

/// Writes down the calls that it gets.
struct Listener : YMIDIProcessor {
    void ProcessNote(const YMIDINoteEvent& event) override {
        last = event;
        Log(event.on ? "on" : event.sustained ? "held" : "off", event.note, event.noteCount, event.channelCount);
    }
    void ProcessAllNotesOff(int, double) override { Log("silence"); }
    void ProcessMonoMode(int, double, int channel) override { Log("mono", channel); }
    void ProcessProgramChange(int, double, int channel, int program) override { Log("program", channel, program); }
    void ProcessAftertouch(int, double, int channel, int note, double value) override {
        Log("pressure", channel, note, value);
    }
    void ProcessVolume(int, double, int, double value) override { Log("volume", value); }
    void ProcessPan(int, double, int, double value) override { Log("pan", value); }
    void ProcessPitchBend(int, double, int, double value) override { Log("bend", value); }
    bool ProcessMIDIController(int, double, int, int controller, double) override {
        // Controller 64 is the sustain pedal. It stays out of the log, so the pedal tests see only
        // what happens to the notes.
        if (controller != 64) Log("cc", controller);
        return true;
    }
    void GenerateMIDIEvent(int, const MIDIMessage& message) override { generated = message; }

    void Log(const char* what, auto... numbers) {
        log << what;
        ((log << ' ' << numbers), ...);
        log << "; ";
    }

    std::ostringstream log;
    YMIDINoteEvent last;
    MIDIMessage generated{};
};

struct MIDIProcessor : testing::Test {
    MIDIProcessor() { processor.AddChild(child); }

    std::string Play(std::initializer_list<MIDIMessage> messages) {
        for (const MIDIMessage& message : messages) processor.ProcessMIDIEvent(0, message);
        // Leaves an empty stream behind. Play({}) sends nothing and just fetches what direct calls
        // to the processor have logged.
        return std::exchange(child.log, {}).str();
    }

    static constexpr MIDIMessage kOn{0x90, 60, 100}, kOff{0x80, 60}, kPedalDown{0xB0, 64, 64}, kPedalUp{0xB0, 64, 63};
    YMIDIProcessor processor;
    Listener child;
};

TEST_F(MIDIProcessor, DecodesEachKindOfMessage) {
    // Data bytes lose their top bit: 255 becomes 127 and 129 becomes 1. A bend joins two groups of
    // seven bits, the low one first: 0 and 64 give 8192, and 2 * 8192 / 16383 - 1 is about
    // 6.1e-05, so the middle is not quite 0. Pressure on a whole channel arrives with note 255.
    const std::tuple<MIDIMessage, bool, const char*> cases[]{
        {{0xA3, 61, 127}, true, "pressure 3 61 1; "},
        {{0xA3, 255, 127}, true, "pressure 3 127 1; "},
        {{0xD3, 127}, true, "pressure 3 255 1; "},
        {{0xC2, 9}, false, "program 2 9; "},
        {{0xB0, 1, 5}, false, "cc 1; "},
        {{0xB0, 129, 5}, false, "cc 1; "},
        {{0xB0, 7, 127}, true, "cc 7; volume 1; "},
        {{0xB0, 10, 0}, true, "cc 10; pan -1; "},
        {{0xB5, 126}, true, "cc 126; mono 5; silence; "},
        {{0xE0, 0, 0}, true, "bend -1; "},
        {{0xE0, 0, 64}, true, "bend 6.10389e-05; "},
        {{0xE0, 255, 255}, true, "bend 1; "},
        {{0xF8}, false, ""},
        {{0x40, 60, 100}, false, ""},
    };
    for (const auto& [message, result, calls] : cases) {
        EXPECT_EQ(processor.ProcessMIDIEvent(0, message), result) << calls;
        EXPECT_EQ(Play({}), calls);
    }
    EXPECT_EQ(processor.GetLastVolume(), 1);
    EXPECT_EQ(processor.GetLastPan(), -1);
    EXPECT_EQ(processor.GetLastPitchBend(), 1);
}

TEST_F(MIDIProcessor, PlacesANoteInTheMusic) {
    processor.sampleRate = 48000;
    processor.blockPosition = 8;
    processor.ProcessMIDIEvent(12001, {0x92, 60, 127});
    EXPECT_EQ(child.last.sampleOffset, 12000);
    // 12000 samples are a quarter of a second, which adds 0.5 to the 8 of the block. Sample 12001
    // would give slightly more, so the position follows the rounded offset.
    EXPECT_EQ(child.last.position, 8.5);
    EXPECT_EQ(child.last.channel, 2);
    EXPECT_EQ(child.last.velocity, 126.0 / 127);
}

TEST_F(MIDIProcessor, CountsNotesAndDropsStrayNoteOffs) {
    // The numbers are the note, how often it sounds, and how many notes its channel has. The first
    // and last note offs find no note 60 and are dropped; a note on with velocity 0 counts as a
    // note off.
    EXPECT_EQ(Play({kOff, kOn, kOn, {0x90, 61, 1}, kOff, {0x90, 60, 0}, kOff}),
              "on 60 1 1; on 60 2 2; on 61 1 3; off 60 1 2; off 60 0 1; ");
    // Note 61 still sounds from the step before. Controller 123 comes on channel 7, yet it ends
    // the notes of channels 0 and 15 too.
    EXPECT_EQ(Play({{0x9F, 5, 1}, {0xB7, 123}}), "on 5 1 1; cc 123; silence; off 61 0 0; off 5 0 0; ");
}

TEST_F(MIDIProcessor, ThePedalHoldsNoMoreNoteOffsThanThereAreNotes) {
    Play({kOn, kOn, kPedalDown});
    EXPECT_EQ(Play({kOff, kOff, kOff}), "held 60 2 2; held 60 2 2; held 60 2 2; ");
    EXPECT_EQ(Play({kPedalUp}), "off 60 1 1; off 60 0 0; ");
    EXPECT_EQ(Play({kOn, kOff}), "on 60 1 1; off 60 0 0; ");
}

TEST_F(MIDIProcessor, ThePedalReleasesOnlyItsOwnChannel) {
    Play({kOn, kPedalDown, kOff});
    EXPECT_EQ(Play({{0xB1, 64, 0}}), "");
    EXPECT_EQ(Play({kOff, kPedalUp}), "off 60 0 0; ") << "a note that has ended is no longer held";
}

TEST_F(MIDIProcessor, DropsChannelsAndKeysThatDoNotExist) {
    // These calls skip the decoding of bytes, which can only yield channels 0 to 15 and notes 0 to
    // 127.
    for (const auto& [channel, note] : {std::pair{16, 60}, {-1, 60}, {0, 128}, {0, -1}}) {
        processor.ProcessNotePerform({.channel = channel, .note = note, .on = true});
        processor.ProcessMIDIController(0, 0, channel, 64, 0);
    }
    EXPECT_EQ(Play({}), "");
}

TEST_F(MIDIProcessor, AChildHearsItsChannelsWhileItIsEnabledAndAllNotesOffAlways) {
    std::atomic<bool> enabled = true;
    Listener choosy;
    choosy.enabled = &enabled;
    processor.AddChild(choosy, 1u << 3);
    Play({{0xC2, 1}, {0xC3, 2}});
    enabled = false;
    // Neither the disabled flag nor the mask, which has only the bit of channel 3, stops the
    // silence, though it comes on channel 0. The controller call itself is not passed on.
    Play({{0xC3, 3}, {0xB0, 123}});
    EXPECT_EQ(choosy.log.str(), "program 3 2; silence; ");
}

TEST_F(MIDIProcessor, GeneratesNotesThatAreNeverOtherMessages) {
    struct Case {
        int channel, note;
        double velocity;
        bool on;
        MIDIMessage sent;
    };
    // Channel and note keep their low bits: 16 becomes 0, -1 becomes 15 and 200 becomes 72.
    // Velocity is held within 0 to 1 and cut to a whole number: 0.5 * 127 is 63.5 and is sent as
    // 63. NAN is sent as 0.
    for (const Case& test : {
             Case{3, 60, 0.5, true, {0x93, 60, 63, 1}},
             {0, 61, 1, false, {0x80, 61, 127, 1}},
             {16, 200, 3, false, {0x80, 72, 127, 1}},
             {-1, 60, -0.5, true, {0x9F, 60, 0, 1}},
             {2, 60, NAN, false, {0x82, 60, 0, 1}},
         }) {
        child.GenerateNote(0, test.channel, test.note, test.velocity, test.on);
        EXPECT_EQ(child.generated, test.sent) << test.channel << ' ' << test.note << ' ' << test.velocity;
    }
}

}  // namespace
}  // namespace ondrima
