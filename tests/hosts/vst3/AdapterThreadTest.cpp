/*
 * Plays the part of a VST 3 host to YAudioPluginVST3Adapter and checks what becomes of parameter
 * changes, MIDI, the bypass and saved states when blocks, loads and saves meet on different
 * threads. The Vst3Adapter fixture owns an adapter and one small block, whose lists a test fills
 * before it calls process. Vst3HeldChanges builds on it and gives HeldChangesCases a set of
 * functions, so that the shared cases run through VST 3 calls. The handlers and HostStream are
 * what the adapter calls back into. A handler has to be taken off the adapter before it goes out
 * of scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "audio/effect/YGraphicalEqualizerAudioEffectPlugin.h"
#include "base/text/XmlBudget.h"
#include "host/Vst3Services.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"
#include "product/Product.h"
#include "support/audio/HeldChangesCases.h"
#include "support/common/AllocationCounter.h"
#include "support/common/FakeDesktop.h"

namespace ondrima::Vst3 {
namespace {

struct Vst3Adapter : testing::Test {
    Vst3Adapter() { adapter->initialize(nullptr); }
    ~Vst3Adapter() override {
        // A test that releases the adapter itself sets the pointer to null, so that the reference
        // is not given up twice.
        if (adapter) adapter->release();
    }

    // Declared before the adapter, so it is there when the adapter is made, and it goes only after
    // the destructor's body has released it.
    FakeDesktop desktop;
    YAudioPluginVST3Adapter* adapter = new YAudioPluginVST3Adapter(CreatePluginInstance);
    // The braces set the first sample to 1 and the other seven to 0, so the tests look at index 0.
    float left[8] = {1}, right[8] = {1};
    // Both input channels read left, which is also the first output: that channel is processed in
    // place, while right is an output alone.
    float* inputs[2] = {left, left};
    float* outputs[2] = {left, right};
    AudioBusBuffers input{2, 0, inputs}, output{2, 0, outputs};
    ProcessData block{.numSamples = 8, .numInputs = 1, .numOutputs = 1, .inputs = &input, .outputs = &output};
};

TEST_F(Vst3Adapter, ADroppedBlockIsSilentAndItsChangesArriveWithTheNext) {
    host::ParameterChanges changes;
    const ParamId id = 0;
    changes.addParameterData(&id, nullptr)->addPoint(0, 0.25, nullptr);
    block.inputParameterChanges = &changes;
    // Read directly from the plug-in's parameters, this shows what was applied. getParamNormalized
    // also answers with a change that is still held.
    const AutomationAdapter& first = *adapter->Plugin().GetAutomationAdapters().front();
    {
        const YAudioPlugin::ReplacementLocker load(adapter->Plugin());
        // The lock is held until after the join, so a process that waited for it would never
        // return and the test would hang. The block has to be dropped instead.
        std::thread([&] { adapter->process(&block); }).join();
    }
    EXPECT_EQ(left[0], 1) << "It is an input too.";
    EXPECT_EQ(right[0], 0);
    EXPECT_NE(first.GetParameter(id), 0.25);
    EXPECT_EQ(adapter->getParamNormalized(id), 0.25) << "A read answers what the host has set";

    // The second block brings no changes of its own, so the 0.25 can only be the one held from the
    // dropped block.
    block.inputParameterChanges = nullptr;
    adapter->process(&block);
    EXPECT_EQ(first.GetParameter(id), 0.25);
}

TEST_F(Vst3Adapter, OnlyNotesBecomeEvents) {
    // The upper half of a status byte is the kind and the lower half the channel. 0x91 is a
    // note-on and 0x82 a note-off; the others are a controller, channel pressure, pitch bend and
    // the clock. So six messages leave two events.
    for (const std::uint8_t status : {0x91, 0xB1, 0xD0, 0xE0, 0xF8, 0x82})
        adapter->GenerateMIDIEvent(3, {status, 64, 127});
    host::EventList sent;
    block.outputEvents = &sent;
    adapter->process(&block);
    ASSERT_EQ(sent.events.size(), 2u);
    EXPECT_EQ(sent.events[0].noteOn.channel, 1);
    // A velocity of 127, the highest in MIDI, becomes 1 in VST 3.
    EXPECT_FLOAT_EQ(sent.events[0].noteOn.velocity, 1);
    EXPECT_EQ(sent.events[1].type, kNoteOffEvent);
}

TEST_F(Vst3Adapter, SteadyBlocksThatTakeAndSendMidiTakeNoMemory) {
    constexpr int kEveryKey = 128;
    adapter->Plugin().producesMIDIOutput = true;
    ProcessSetup setup{.maxSamplesPerBlock = block.numSamples, .sampleRate = 48000};
    // VST 3 wants the setup while the component is inactive, so this comes before setActive.
    ASSERT_EQ(adapter->setupProcessing(&setup), kResultOk);
    adapter->setActive(true);

    // The data event keeps just a pointer to these bytes, so they have to outlive the blocks that
    // are played.
    const std::uint8_t controller[] = {0xB0, 7, 90};
    host::EventList incoming, sent;
    incoming.events = {{.type = kNoteOnEvent, .noteOn = {.pitch = 60, .velocity = 0.5f}},
                       {.sampleOffset = 3, .type = kDataEvent, .data = {.size = 3, .bytes = controller}}};
    // Room for the fullest block is taken beforehand, and clear keeps it, so growth of the test's
    // own list is not counted against the adapter.
    sent.events.reserve(kEveryKey);
    host::ParameterChanges changes;
    // One ordinary controller and the pitch bend, which has a number of its own beside them, both
    // arrive as changes of proxy parameters.
    for (const int number : {7, int{kPitchBend}}) {
        const ParamId proxy = YAudioPluginVST3Adapter::kFirstProxyId + number;
        changes.addParameterData(&proxy, nullptr)->addPoint(0, 0.7, nullptr);
    }
    block.inputEvents = &incoming;
    block.outputEvents = &sent;
    block.inputParameterChanges = &changes;

    int received = 0;
    const auto play = [&](int messages) {
        // The remainder keeps offsets inside the block: 128 messages go round its 8 samples
        // sixteen times.
        for (int offset = 0; offset < messages; ++offset)
            adapter->GenerateMIDIEvent(offset % block.numSamples, {0x90, 60, 100});
        sent.events.clear();
        adapter->process(&block);
        received += static_cast<int>(sent.events.size());
    };
    play(0);  // The first block works out the filter.
    const auto steady = [&] {
        // The counts rise and fall, and the full block comes twice, so a buffer that is given back
        // after a quiet block and taken again would show.
        for (const int messages : {1, 0, kEveryKey, 3, kEveryKey}) play(messages);
    };
    EXPECT_EQ(CountAllocations(steady), 0);
    // 1 + 0 + 128 + 3 + 128 = 260, and the first block added none. The sum shows that saving
    // memory has not cost a message.
    EXPECT_EQ(received, 1 + 2 * kEveryKey + 3);
}

TEST_F(Vst3Adapter, SendsNoMessagesLateThatABlockHadNoListFor) {
    host::EventList sent;
    adapter->GenerateMIDIEvent(1, {0x90, 60, 100});
    // This block has no outputEvents, so key 60 has nowhere to go and is dropped. Were it kept,
    // the next block would send two events, and 60 at a time that is past.
    adapter->process(&block);
    adapter->GenerateMIDIEvent(2, {0x90, 62, 100});
    block.outputEvents = &sent;
    adapter->process(&block);
    ASSERT_EQ(sent.events.size(), 1u);
    EXPECT_EQ(sent.events[0].noteOn.pitch, 62);
}

TEST_F(Vst3Adapter, FollowsTheTransportForAPluginThatWantsIt) {
    YAudioPlugin& plugin = adapter->Plugin();
    plugin.followHostTransport = true;
    // The state says which fields count. The bits for tempo and time signature are missing, so 99
    // is filled in but must not be taken.
    ProcessContext context{.state = kPlaying | kProjectTimeMusicValid | kBarPositionValid,
                           .projectTimeMusic = 8,
                           .barPositionMusic = 7.4,
                           .tempo = 99,
                           .timeSigDenominator = 8};
    block.processContext = &context;
    adapter->process(&block);
    EXPECT_EQ(plugin.barPosition, 7.5);
    EXPECT_EQ(plugin.tempo, 120) << "The host did not vouch for its tempo.";
    // The start takes two blocks: the first reports the jump and does not play yet. The second,
    // with the same context, is no jump any more, and reports the playing and the change to it.
    EXPECT_TRUE(plugin.positionJumped && !plugin.transportPlaying);
    adapter->process(&block);
    EXPECT_TRUE(!plugin.positionJumped && plugin.transportPlaying && plugin.playStateChanged);
}

/// Counts the references that the plug-in holds.
struct CountedHandler final : IComponentHandler {
    Result queryInterface(const Uid*, void**) override { return kNoInterface; }
    std::uint32_t addRef() override { return ++references; }
    std::uint32_t release() override { return --references; }
    Result beginEdit(ParamId) override { return Called(); }
    Result performEdit(ParamId, double) override { return Called(); }
    Result endEdit(ParamId) override { return Called(); }
    Result restartComponent(std::int32_t) override { return Called(); }
    // The four ways in which the plug-in can call the host's handler come through here, so that
    // calls is their sum.
    Result Called() {
        ++calls;
        return kResultOk;
    }
    // The first reference is the test's own. release never deletes, as the handler lives on the
    // test's stack, so a count back at 1 means that the adapter holds none.
    std::uint32_t references = 1;
    std::atomic<int> calls = 0;
};

// The preset that either asks for comes from a file, and its parameters are each sent to the host, which VST 3 wants
// from the user-interface thread.
TEST_F(Vst3Adapter, ABlockWithAPresetTriggerOrAProgramChangeTakesNoMemoryAndCallsTheHandlerForNothing) {
    CountedHandler handler;
    adapter->setComponentHandler(&handler);
    // A first block may set things up, so it is played before the counting starts.
    adapter->process(&block);

    // Program change on the first channel, to program 3. It has one data byte, hence the size of
    // 2.
    const std::uint8_t programChange[] = {0xC0, 3};
    host::EventList incoming;
    incoming.events = {{.type = kDataEvent, .data = {.size = 2, .bytes = programChange}}};
    host::ParameterChanges changes;
    // The trigger for the next preset is the last parameter, so its id comes from the count.
    const ParamId nextPreset = adapter->Plugin().GetParameterCount() - 1;
    changes.addParameterData(&nextPreset, nullptr)->addPoint(0, 1, nullptr);
    block.inputEvents = &incoming;
    block.inputParameterChanges = &changes;
    handler.calls = 0;
    EXPECT_EQ(CountAllocations([&] { adapter->process(&block); }), 0);
    EXPECT_EQ(handler.calls, 0);
    // The trigger is still known to the adapter after the block, though nothing was loaded or sent
    // from it.
    EXPECT_EQ(adapter->getParamNormalized(nextPreset), 1);
    adapter->setComponentHandler(nullptr);
}

/// Answers each edit with a block that changes the same parameter: from another thread, from its own, as an echo, and
/// from another again.
struct EchoingHandler final : IComponentHandler {
    // The block is copied, but its pointers still lead to the fixture's buffers, so the handler
    // must not outlive the fixture.
    EchoingHandler(YAudioPluginVST3Adapter& target, ProcessData data) : adapter(target), block(data) {}
    Result queryInterface(const Uid*, void**) override { return kNoInterface; }
    std::uint32_t addRef() override { return 2; }
    std::uint32_t release() override { return 1; }
    Result beginEdit(ParamId) override { return kResultOk; }
    Result performEdit(ParamId id, double) override {
        // Plays a block with one change and notes what the adapter then answers for the parameter,
        // on the thread that played it.
        const auto change = [&](double value) {
            host::ParameterChanges changes;
            changes.addParameterData(&id, nullptr)->addPoint(0, value, nullptr);
            ProcessData data = block;
            data.inputParameterChanges = &changes;
            adapter.process(&data);
            seen.push_back(adapter.getParamNormalized(id));
        };
        // Joined at once, so the three changes come in a fixed order and seen is not written by
        // two threads together.
        std::thread(change, 0.25).join();
        change(1);
        std::thread(change, 0.75).join();
        return kResultOk;
    }
    Result endEdit(ParamId) override { return kResultOk; }
    Result restartComponent(std::int32_t) override { return kResultOk; }

    YAudioPluginVST3Adapter& adapter;
    ProcessData block;
    std::vector<double> seen;
};

TEST_F(Vst3Adapter, TakesTheChangesThatAnotherThreadBringsWhileItSends) {
    EchoingHandler handler(*adapter, block);
    adapter->setComponentHandler(&handler);
    adapter->Plugin().SendAutomation(YGraphicalEqualizerAudioEffectPlugin::Gain, 0.5);
    // 0.25 from another thread is taken. The 1 from the sending thread counts as an echo of the
    // edit and is ignored, so 0.25 is read again. 0.75 from another thread is taken once more.
    EXPECT_EQ(handler.seen, (std::vector<double>{0.25, 0.25, 0.75}));
    adapter->setComponentHandler(nullptr);
}

// The latency is reported from a timer, at any time, so the handler must not go while the plug-in may call it.
TEST_F(Vst3Adapter, HoldsTheHostsHandlerUntilItIsReplacedOrTheAdapterEnds) {
    CountedHandler first, second;
    adapter->setComponentHandler(&first);
    EXPECT_EQ(first.references, 2u);
    adapter->setComponentHandler(&second);
    EXPECT_EQ(std::tuple(first.references, second.references), std::tuple(1u, 2u));
    adapter->terminate();
    EXPECT_EQ(second.references, 1u);

    adapter->initialize(nullptr);
    adapter->setComponentHandler(&first);
    // Here the adapter ends without terminate and with the handler still set, so its own end has
    // to give the reference back.
    adapter->release();
    adapter = nullptr;
    EXPECT_EQ(first.references, 1u);
}

/// Answers a restart for a new latency as the test likes.
struct LatencyHandler final : IComponentHandler {
    Result queryInterface(const Uid*, void**) override { return kNoInterface; }
    std::uint32_t addRef() override { return 2; }
    std::uint32_t release() override { return 1; }
    Result beginEdit(ParamId) override { return kResultOk; }
    Result performEdit(ParamId, double) override { return kResultOk; }
    Result endEdit(ParamId) override { return kResultOk; }
    Result restartComponent(std::int32_t flags) override {
        // The flags are a set of bits, so the latency may be reported together with other changes.
        // Without an answer the report is just accepted.
        if ((flags & kLatencyChanged) && answer) answer();
        return kResultOk;
    }
    std::function<void()> answer;
};

// VST 3 brings the changes with the block, and the controllers as changes of their proxies.
struct Vst3HeldChanges : Vst3Adapter {
    ~Vst3HeldChanges() override {
        // The handler is a member of this fixture and is gone before the base releases the
        // adapter, so it is taken off while it still exists.
        if (adapter) adapter->setComponentHandler(nullptr);
    }
    // Only notes the change. It reaches the adapter with the next PlayBlock, as do the notes.
    void Change(ParamId id, double value) { changes.addParameterData(&id, nullptr)->addPoint(0, value, nullptr); }
    void PlayNote(int key, bool on) {
        Event event{.type = on ? kNoteOnEvent : kNoteOffEvent};
        if (on)
            event.noteOn = {.pitch = static_cast<std::int16_t>(key), .velocity = 0.75f, .noteId = -1};
        else
            event.noteOff = {.pitch = static_cast<std::int16_t>(key), .noteId = -1};
        notes.addEvent(&event);
    }
    // The lists are emptied after the block, or the next one would bring the same changes and
    // notes again. They have no lock here, so one thread at a time may fill and play them.
    void PlayBlock() {
        block.inputParameterChanges = &changes;
        block.inputEvents = &notes;
        adapter->process(&block);
        changes.queues.clear();
        notes.events.clear();
    }

    host::ParameterChanges changes;
    host::EventList notes;
    LatencyHandler handler;
    // The table turns the cases' units into normalized values: a controller at 127 becomes 1, and
    // a bend from -1 to 1 becomes 0 to 1, so that the middle is 0.5. It comes last, as its
    // functions use the members above.
    HeldChangesCases cases{
        adapter->Plugin(),
        {.setParameter = [this](int index, double value) { Change(index, value); },
         .moveController =
             [this](int number, int value) { Change(YAudioPluginVST3Adapter::kFirstProxyId + number, value / 127.0); },
         .playNote = [this](int key, bool on) { PlayNote(key, on); },
         .bend = [this](double bend) { Change(YAudioPluginVST3Adapter::kFirstProxyId + kPitchBend, (bend + 1) / 2); },
         .playBlock = [this] { PlayBlock(); },
         .setBypass = [this](bool on) { Change(YAudioPluginVST3Adapter::kBypassId, on); },
         .answerLatency =
             [this](std::function<void()> answer) {
                 handler.answer = std::move(answer);
                 adapter->setComponentHandler(&handler);
             },
         .reactivate =
             [this] {
                 // Off and on again, as a host does to take up a new latency.
                 adapter->setActive(false);
                 adapter->setActive(true);
             },
         .saveState =
             [this] {
                 host::ByteStream stream;
                 EXPECT_EQ(adapter->getState(&stream), kResultOk);
                 return stream.bytes;
             },
         .loadState =
             [this](const std::vector<std::uint8_t>& state) {
                 host::ByteStream stream;
                 stream.bytes = state;
                 EXPECT_EQ(adapter->setState(&stream), kResultOk);
             }}};
};

// This test and those down to the bypass test run the shared case of the same name. What they do
// and expect stands in HeldChangesCases; the fixture decides just how it reaches the adapter.
TEST_F(Vst3HeldChanges, AChangeHeldBeforeALoadDoesNotSurviveIt) {
    cases.AChangeHeldBeforeALoadDoesNotSurviveIt();
}

TEST_F(Vst3HeldChanges, AChangeThatArrivesDuringALoadIsAppliedAfterIt) {
    cases.AChangeThatArrivesDuringALoadIsAppliedAfterIt();
}

TEST_F(Vst3HeldChanges, AChangeFromAnotherThreadWhileALoadTakesWhatWasHeldSurvivesTheLoad) {
    cases.AChangeFromAnotherThreadWhileALoadTakesWhatWasHeldSurvivesTheLoad();
}

TEST_F(Vst3HeldChanges, AChangeMadeWhileTheHeldOnesApplyIsKept) {
    cases.AChangeMadeWhileTheHeldOnesApplyIsKept();
}

TEST_F(Vst3HeldChanges, TheLaterOfTwoHeldChangesToOneParameterWins) {
    cases.TheLaterOfTwoHeldChangesToOneParameterWins();
}

TEST_F(Vst3HeldChanges, ASaveHasTheChangesHeldForTheNextBlock) {
    cases.ASaveHasTheChangesHeldForTheNextBlock();
}

TEST_F(Vst3HeldChanges, AChangeWhileAStateIsParsedComesAfterTheStateOrAfterItsRefusal) {
    cases.AChangeWhileAStateIsParsedComesAfterTheStateOrAfterItsRefusal();
}

TEST_F(Vst3HeldChanges, AChangeToTheValueBeforeALoadSentWhileAStateIsParsedSurvivesIt) {
    cases.AChangeToTheValueBeforeALoadSentWhileAStateIsParsedSurvivesIt();
}

TEST_F(Vst3HeldChanges, ASaveOrAPresetWhileAStateIsParsedLeavesWhatCameAfterItForAfterTheState) {
    cases.ASaveOrAPresetWhileAStateIsParsedLeavesWhatCameAfterItForAfterTheState();
}

TEST_F(Vst3HeldChanges, AControllerMovedWhileTheAssignmentsAreReplacedDrivesTheNewTargetAfterThem) {
    cases.AControllerMovedWhileTheAssignmentsAreReplacedDrivesTheNewTargetAfterThem();
}

TEST_F(Vst3HeldChanges, TheValueKnownIsWhatTheParametersHave) {
    cases.TheValueKnownIsWhatTheParametersHave();
}

TEST_F(Vst3HeldChanges, AControllerMovedAfterALoadBeganDrivesTheNewAssignments) {
    cases.AControllerMovedAfterALoadBeganDrivesTheNewAssignments();
}

TEST_F(Vst3HeldChanges, AControllerMovedOftenWhileALoadHoldsTheLocksEndsAtItsLastPosition) {
    cases.AControllerMovedOftenWhileALoadHoldsTheLocksEndsAtItsLastPosition();
}

TEST_F(Vst3HeldChanges, NotesPlayedWhileTheAssignmentsAreReplacedDriveTheNewNoteControllersAfterThem) {
    cases.NotesPlayedWhileTheAssignmentsAreReplacedDriveTheNewNoteControllersAfterThem();
}

TEST_F(Vst3HeldChanges, ANotePlayedAtEitherSideOfALoadsBeginningDrivesTheNoteControllersOfItsSide) {
    cases.ANotePlayedAtEitherSideOfALoadsBeginningDrivesTheNoteControllersOfItsSide();
}

TEST_F(Vst3HeldChanges, ANoteAndAChangeOfItsTargetAroundALoadApplyInTheirOrder) {
    cases.ANoteAndAChangeOfItsTargetAroundALoadApplyInTheirOrder();
}

TEST_F(Vst3HeldChanges, AChangeAfterAHandOverWhileABlockTakesSurvivesTheState) {
    cases.AChangeAfterAHandOverWhileABlockTakesSurvivesTheState();
}

TEST_F(Vst3HeldChanges, AChangeBetweenTwoHandOversDoesNotSurviveTheSecond) {
    cases.AChangeBetweenTwoHandOversDoesNotSurviveTheSecond();
}

TEST_F(Vst3HeldChanges, AChangeAndABypassThatABlockBringsAsTheLoadEndsComeAfterTheState) {
    cases.AChangeAndABypassThatABlockBringsAsTheLoadEndsComeAfterTheState();
}

// A load reads the bypass from its state; the host's, sent while it loads, came after it.
TEST_F(Vst3HeldChanges, ABypassSentDuringALoadIsKeptAfterIt) {
    // Saved while the bypass is still off, so a 1 after the load must come from the host and not
    // from the state.
    const YXmlItem state = cases.Save();
    cases.WhileHeld(
        [&] {
            Change(YAudioPluginVST3Adapter::kBypassId, 1);
            PlayBlock();
            EXPECT_EQ(adapter->getParamNormalized(YAudioPluginVST3Adapter::kBypassId), 1) << "A read answers it";
        },
        [&] { cases.Load(state); });
    EXPECT_EQ(adapter->getParamNormalized(YAudioPluginVST3Adapter::kBypassId), 1);
    // Until this block the bypass is only known to the adapter; the block is what puts it into the
    // plug-in.
    cases.OnAudioThread([&] { PlayBlock(); });
    EXPECT_TRUE(adapter->Plugin().bypass);
    EXPECT_EQ(cases.Save().GetAttributeDefault(u"Bypass"), u"1");
}

/// A host's stream over a state: it may stand past bytes of the host's own, answer tell and seek or only some of them,
/// claim more bytes than it has, give at most so many bytes a read, end before the state does, or never end, giving
/// bytes past ASCII after it. `whileUsed` runs as it is first called, as the host's audio thread goes on meanwhile.
struct HostStream final : host::Lent<IBStream> {
    enum class Seeks { Yes, No, OnlyToTheEnd };

    Result read(void* buffer, int count, int* done) override {
        Use();
        ++reads;
        // An endless stream has always more to give. Otherwise end is the limit, and as a seek can
        // go past it, the difference may be negative; the piece is then 0. Asked for 1024 with a
        // most of 300 and 100 left, it gives 100.
        const std::int64_t left = endless ? std::numeric_limits<int>::max() : end - position;
        const std::int64_t piece = std::max<std::int64_t>(std::min({std::int64_t{count}, most, left}), 0);
        auto* into = static_cast<std::uint8_t*>(buffer);
        for (std::int64_t at = 0; at < piece; ++at, ++position)
            into[at] = position < std::ssize(bytes) ? bytes[position] : 0xE9;
        if (done) *done = static_cast<int>(piece);
        // The end is no error: a read there succeeds with 0 bytes, so the reader has to look at
        // done.
        return kResultOk;
    }
    Result write(const void*, int, int*) override { return kResultFalse; }
    Result seek(std::int64_t offset, SeekMode mode, std::int64_t* result) override {
        Use();
        if (seeks == Seeks::No || (seeks == Seeks::OnlyToTheEnd && mode != kIBSeekEnd)) return kNotImplemented;
        // The claimed bytes count for seek and tell but not for read, which is how a stream tells
        // a length that it cannot fill.
        const std::int64_t length = std::ssize(bytes) + claimed;
        const std::int64_t origin = mode == kIBSeekSet ? 0 : mode == kIBSeekCur ? position : length;
        position = std::clamp<std::int64_t>(origin + offset, 0, length);
        // The position has moved even if tells is off and the answer is therefore kNotImplemented.
        return tell(result);
    }
    Result tell(std::int64_t* result) override {
        Use();
        if (!tells) return kNotImplemented;
        if (result) *result = position;
        return kResultOk;
    }

    std::vector<std::uint8_t> bytes;
    std::int64_t position = 0, end = 0, most = std::numeric_limits<int>::max();
    std::int64_t claimed = 0;  ///< At its end, beyond its bytes
    bool tells = true, endless = false;
    Seeks seeks = Seeks::Yes;
    std::function<void()> whileUsed;
    int reads = 0;

private:
    void Use() {
        // The function is taken out before it runs, so it runs once, even if it were to use the
        // stream itself.
        if (whileUsed) std::exchange(whileUsed, nullptr)();
    }
};

// The host hands its state over as it calls: the change and the bypass that a block brings while the stream is read
// come after the state, and a change held from before the call does not survive it. A length that the stream tells is
// a hint, and its seek needed only to learn it. A stream that cannot go back to where it stood, is cut, too large for
// its budget or never ends, is refused, and ends the hand-over all the same: the block's changes apply with the next.
TEST_F(Vst3HeldChanges, AChangeAndABypassThatABlockBringsWhileTheStreamIsReadComeAfterTheState) {
    const int point = cases.point, gain = cases.gain;
    // The state is saved with these values, so they are also what an accepted state brings back.
    const double pointBefore = adapter->getParamNormalized(point), gainBefore = adapter->getParamNormalized(gain);
    const std::vector<std::uint8_t> state = cases.host.saveState();
    ASSERT_GT(state.size(), 600u) << "The stream that ends early would hold it whole";
    const std::vector<std::uint8_t> prefix(100, 'x');  // Of the host's own
    using Seeks = HostStream::Seeks;
    // The defaults describe a stream that answers everything and loads, so a case names just what
    // differs. cut is how many bytes of the state are left before the end, with 0 for the whole.
    const struct Case {
        const char* stream;
        bool loads = true, tells = true;
        Seeks seeks = Seeks::Yes;
        std::int64_t most = std::numeric_limits<int>::max(), cut = 0, claimed = 0;
        bool endless = false;
        std::int64_t costLimit = 0;  ///< Of a document, if smaller than it is
    } streams[] = {
        {.stream = "that tells its length"},
        {.stream = "that answers neither tell nor seek", .tells = false, .seeks = Seeks::No},
        {.stream = "that gives 300 bytes a read", .tells = false, .seeks = Seeks::No, .most = 300},
        {.stream = "that tells its length and gives 300 bytes a read", .most = 300},
        {.stream = "that claims a length far beyond its bytes", .claimed = std::int64_t{1} << 40},
        {.stream = "that answers tell but not seek", .seeks = Seeks::No},
        {.stream = "that cannot seek back", .loads = false, .seeks = Seeks::OnlyToTheEnd},
        {.stream = "that ends early", .loads = false, .most = 100, .cut = 300},
        {.stream = "too large for its budget",
         .loads = false,
         .tells = false,
         .seeks = Seeks::No,
         .most = 300,
         .costLimit = 256},
        {.stream = "that never ends", .loads = false, .most = 4096, .endless = true, .costLimit = 64 << 10},
    };
    for (const bool pastHostBytes : {false, true}) {
        for (const Case& each : streams) {
            SCOPED_TRACE(testing::Message()
                         << "A stream " << each.stream << (pastHostBytes ? ", past the host's" : ""));
            const bool refused = !each.loads;
            // Played while the locks are held, so this change still waits in the adapter when
            // setState is called.
            cases.WhileHeld([&] {
                Change(point, 0.625);  // Before the call
                PlayBlock();
            });
            HostStream stream;
            if (pastHostBytes) stream.bytes = prefix;
            // The state begins at 0 or after the 100 bytes of the host's own. An adapter that went
            // back to 0 instead of to here would read those first.
            const std::int64_t start = stream.position = std::ssize(stream.bytes);
            stream.bytes.insert(stream.bytes.end(), state.begin(), state.end());
            stream.end = each.cut > 0 ? stream.position + each.cut : std::ssize(stream.bytes);
            stream.tells = each.tells;
            stream.seeks = each.seeks;
            stream.most = each.most;
            stream.claimed = each.claimed;
            stream.endless = each.endless;
            // The first tell, seek or read inside setState sets this off, so the block falls after
            // the call began and before the state is read whole.
            stream.whileUsed = [&] {
                cases.OnAudioThread([&] {
                    Change(gain, 0.125);
                    Change(YAudioPluginVST3Adapter::kBypassId, 1);
                    PlayBlock();
                });
            };
            std::optional<ScopedXmlCostLimit> limit;
            if (each.costLimit > 0) limit.emplace(XmlKind::Document, each.costLimit);
            // Asked while the smaller budget is in force, as the limit in bytes is the one that
            // setState worked under.
            const std::int64_t mostBytes = XmlBytesLimit(XmlKind::Document);
            EXPECT_EQ(adapter->setState(&stream), refused ? kResultFalse : kResultOk);
            limit.reset();
            // A stream that went to its end and cannot come back has lost its place, so it must be
            // refused without a single read.
            EXPECT_EQ(stream.reads > 0, each.seeks != Seeks::OnlyToTheEnd) << "Read only from where it stood";
            if (each.endless) {
                // The adapter may notice the limit only after a read has crossed it, so one piece
                // more is allowed.
                EXPECT_LE(stream.position - start, mostBytes + each.most) << "Read past the limit";
            }
            // An accepted state replaces the held 0.625 with its own value. A refused one replaces
            // nothing, so the held change is applied.
            EXPECT_NEAR(cases.Applied(point), refused ? 0.625 : pointBefore, 1e-9) << "The change from before the call";
            cases.OnAudioThread([&] { PlayBlock(); });
            EXPECT_NEAR(cases.Applied(gain), 0.125, 1e-9) << "The host's change was lost";
            EXPECT_TRUE(adapter->Plugin().bypass) << "The host's bypass was lost";

            // The values are put back for the next case. A bypass left on would let its check pass
            // without the host's change, so the test stops if it is.
            cases.OnAudioThread([&] {
                Change(point, pointBefore);
                Change(gain, gainBefore);
                Change(YAudioPluginVST3Adapter::kBypassId, 0);
                PlayBlock();
            });
            ASSERT_FALSE(adapter->Plugin().bypass);
        }
    }
}

// A save comes between two blocks, and has the bypass that the host set for the next.
TEST_F(Vst3HeldChanges, ASaveHasTheBypassHeldForTheNextBlock) {
    // This time the bypass comes through setParamNormalized and not with a block. No block
    // follows, so the plug-in itself stays as it was, and the save has to add what is held.
    cases.WhileHeld([&] { EXPECT_EQ(adapter->setParamNormalized(YAudioPluginVST3Adapter::kBypassId, 1), kResultOk); });
    EXPECT_FALSE(adapter->Plugin().bypass);
    EXPECT_EQ(cases.Save().GetAttributeDefault(u"Bypass"), u"1");
}

}  // namespace
}  // namespace ondrima::Vst3
