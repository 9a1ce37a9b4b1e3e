/*
 * Runs a shared set of cases about parameter changes, controllers and notes that meet a state
 * load, through the calls a VST 2 host makes. The fixture opens an instance and gives
 * HeldChangesCases the plug-in together with functions that each perform one host action on the
 * effect. Each test then runs one case, so the steps and expectations live in that class and only
 * the translation into effect calls lives here. In the other direction, Host runs whatever
 * function a case has stored in latencyAnswer when the plug-in reports changed inputs, outputs or
 * delay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "hosts/vst2/Vst2Adapter.h"
#include "support/audio/HeldChangesCases.h"

namespace ondrima::Vst2 {
namespace {

// A host may set and read parameters on any thread, its audio thread too, where nothing may wait for a state load.
struct Vst2HeldChanges : Vst2Adapter {
    // The effect exists by now, because the initializer of cases has called Open. From here on
    // Host can find the fixture through the effect.
    Vst2HeldChanges() { effect->user = this; }

    std::int64_t static Host(AEffect* self, int opcode, int, std::int64_t, void*, float) {
        // The plug-in may call during its creation, when there is no effect yet or its user
        // pointer is not set, so both are checked first.
        if (opcode == audioMasterIOChanged && self && self->user) {
            // An empty function means that the case has nothing to do at this moment.
            if (const std::function<void()>& answer = static_cast<Vst2HeldChanges*>(self->user)->latencyAnswer)
                answer();
        }
        return opcode == audioMasterVersion ? kVstVersion : 0;
    }

    void Send(int status, int first, int second) {
        // The event and its list live on the stack and are gone once Send returns, so the plug-in
        // has to take what it needs within the dispatcher call.
        VstMidiEvent event{.type = kVstMidiType,
                           .byteSize = sizeof(VstMidiEvent),
                           .midiData = {static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(first),
                                        static_cast<std::uint8_t>(second)}};
        VstEvents events{.numEvents = 1, .events = {&event}};
        effect->dispatcher(effect, effProcessEvents, 0, 0, &events, 0);
    }
    void Bend(double bend) {
        // Maps -1 to 1 onto the 14 bits of a MIDI pitch bend, low seven bits first. For 0 this
        // gives 8191.5, rounded to 8192, sent as 0 and 64; for 1 it gives 16383, sent as 127 and
        // 127. A bend outside that range would not fit the two data bytes.
        const auto value = static_cast<int>(std::lround((bend + 1) / 2 * 16383));
        Send(0xE0, value & 0x7F, value >> 7);
    }

    void PlayBlock() {
        // Both channels share one buffer, processed in place, as the cases need blocks to pass and
        // not their sound.
        float* channels[] = {std::begin(samples), std::begin(samples)};
        effect->processReplacing(effect, channels, channels, std::ssize(samples));
    }

    float samples[64]{};
    // Stays declared before cases: its initializer opens the instance and hands out functions that
    // use this member, which must exist by then.
    std::function<void()> latencyAnswer;
    HeldChangesCases cases{
        Open(Host),
        {.setParameter = [this](int index, double value) { effect->setParameter(effect, index, value); },
         .moveController = [this](int number, int value) { Send(0xB0, number, value); },
         .playNote = [this](int key, bool on) { Send(on ? 0x90 : 0x80, key, on ? 100 : 0); },
         .bend = [this](double bend) { Bend(bend); },
         .playBlock = [this] { PlayBlock(); },
         .answerLatency = [this](std::function<void()> answer) { latencyAnswer = std::move(answer); },
         .reactivate =
             [this] {
                 // Off and on again, in this order: the plug-in is switched on afresh with its
                 // settings kept.
                 effect->dispatcher(effect, effMainsChanged, 0, 0, nullptr, 0);
                 effect->dispatcher(effect, effMainsChanged, 0, 1, nullptr, 0);
             },
         .saveState =
             [this] {
                 void* chunk = nullptr;
                 const auto size = effect->dispatcher(effect, effGetChunk, 0, 0, &chunk, 0);
                 const auto* bytes = static_cast<const std::uint8_t*>(chunk);
                 // Copied out, because the chunk belongs to the plug-in and a later save may
                 // replace it.
                 return std::vector<std::uint8_t>(bytes, bytes + size);
             },
         .loadState =
             [this](const std::vector<std::uint8_t>& state) {
                 // A copy, because the dispatcher takes a pointer to memory that is not const. It
                 // lives until the call returns, and the plug-in must answer 1 for an accepted
                 // state.
                 std::vector<std::uint8_t> chunk = state;
                 EXPECT_EQ(effect->dispatcher(effect, effSetChunk, 0, std::ssize(chunk), chunk.data(), 0), 1);
             }}};
};

TEST_F(Vst2HeldChanges, AChangeHeldBeforeALoadDoesNotSurviveIt) {
    // GoogleTest builds a new fixture for each test, so a change still held at the end of one case
    // cannot reach the next.
    cases.AChangeHeldBeforeALoadDoesNotSurviveIt();
}

TEST_F(Vst2HeldChanges, AChangeThatArrivesDuringALoadIsAppliedAfterIt) {
    cases.AChangeThatArrivesDuringALoadIsAppliedAfterIt();
}

TEST_F(Vst2HeldChanges, AChangeFromAnotherThreadWhileALoadTakesWhatWasHeldSurvivesTheLoad) {
    cases.AChangeFromAnotherThreadWhileALoadTakesWhatWasHeldSurvivesTheLoad();
}

TEST_F(Vst2HeldChanges, AChangeMadeWhileTheHeldOnesApplyIsKept) {
    cases.AChangeMadeWhileTheHeldOnesApplyIsKept();
}

TEST_F(Vst2HeldChanges, TheLaterOfTwoHeldChangesToOneParameterWins) {
    cases.TheLaterOfTwoHeldChangesToOneParameterWins();
}

TEST_F(Vst2HeldChanges, ASaveHasTheChangesHeldForTheNextBlock) {
    cases.ASaveHasTheChangesHeldForTheNextBlock();
}

TEST_F(Vst2HeldChanges, AChangeWhileAStateIsParsedComesAfterTheStateOrAfterItsRefusal) {
    cases.AChangeWhileAStateIsParsedComesAfterTheStateOrAfterItsRefusal();
}

TEST_F(Vst2HeldChanges, AChangeToTheValueBeforeALoadSentWhileAStateIsParsedSurvivesIt) {
    cases.AChangeToTheValueBeforeALoadSentWhileAStateIsParsedSurvivesIt();
}

TEST_F(Vst2HeldChanges, ASaveOrAPresetWhileAStateIsParsedLeavesWhatCameAfterItForAfterTheState) {
    cases.ASaveOrAPresetWhileAStateIsParsedLeavesWhatCameAfterItForAfterTheState();
}

TEST_F(Vst2HeldChanges, AControllerMovedWhileTheAssignmentsAreReplacedDrivesTheNewTargetAfterThem) {
    cases.AControllerMovedWhileTheAssignmentsAreReplacedDrivesTheNewTargetAfterThem();
}

TEST_F(Vst2HeldChanges, TheValueKnownIsWhatTheParametersHave) {
    cases.TheValueKnownIsWhatTheParametersHave();
}

TEST_F(Vst2HeldChanges, AControllerMovedAfterALoadBeganDrivesTheNewAssignments) {
    cases.AControllerMovedAfterALoadBeganDrivesTheNewAssignments();
}

TEST_F(Vst2HeldChanges, AControllerMovedOftenWhileALoadHoldsTheLocksEndsAtItsLastPosition) {
    cases.AControllerMovedOftenWhileALoadHoldsTheLocksEndsAtItsLastPosition();
}

TEST_F(Vst2HeldChanges, NotesPlayedWhileTheAssignmentsAreReplacedDriveTheNewNoteControllersAfterThem) {
    cases.NotesPlayedWhileTheAssignmentsAreReplacedDriveTheNewNoteControllersAfterThem();
}

TEST_F(Vst2HeldChanges, ANotePlayedAtEitherSideOfALoadsBeginningDrivesTheNoteControllersOfItsSide) {
    cases.ANotePlayedAtEitherSideOfALoadsBeginningDrivesTheNoteControllersOfItsSide();
}

TEST_F(Vst2HeldChanges, ANoteAndAChangeOfItsTargetAroundALoadApplyInTheirOrder) {
    cases.ANoteAndAChangeOfItsTargetAroundALoadApplyInTheirOrder();
}

TEST_F(Vst2HeldChanges, AChangeAfterAHandOverWhileABlockTakesSurvivesTheState) {
    cases.AChangeAfterAHandOverWhileABlockTakesSurvivesTheState();
}

TEST_F(Vst2HeldChanges, AChangeBetweenTwoHandOversDoesNotSurviveTheSecond) {
    cases.AChangeBetweenTwoHandOversDoesNotSurviveTheSecond();
}

TEST_F(Vst2HeldChanges, AChangeThatABlockBringsAsTheLoadEndsComesAfterTheState) {
    // The shared case brings a bypass along with the change, though the functions given to it
    // above include none for a bypass.
    cases.AChangeAndABypassThatABlockBringsAsTheLoadEndsComeAfterTheState();
}

}  // namespace
}  // namespace ondrima::Vst2
