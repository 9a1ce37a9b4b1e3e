/*
 * Plays a host against a real plug-in instance, calling the effect's function pointers and
 * checking what comes back through the host callback, the buffers and the parameters. Open creates
 * the instance with a callback that captures nothing, so whatever a callback records goes into
 * static variables, which outlive a test. The tests cover channel counts, refused saves,
 * automation echoes, dropped blocks, outgoing MIDI and memory use while processing. Where the
 * thread matters, a second thread makes the call and is joined at once, which keeps the order of
 * events fixed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "audio/effect/YGraphicalEqualizerAudioEffectPlugin.h"
#include "audio/plugin/PluginConfiguration.h"
#include "base/text/XmlBudget.h"
#include "hosts/vst2/Vst2Adapter.h"
#include "support/common/AllocationCounter.h"
#include "support/editor/OffScreenEditor.h"
#include "support/gui/BoxReading.h"

namespace ondrima::Vst2 {
namespace {

TEST_F(Vst2Adapter, AnOldHostGetsStereoEvenWithSurroundOn) {
    SetSurroundSettings(1);
    // This host answers 2200 to every opcode, the question for its version included. The surround
    // setting is made before the instance exists, and still leaves two inputs, two outputs and
    // groups of two.
    const YAudioPlugin& plugin =
        Open([](AEffect*, int, int, std::int64_t, void*, float) { return std::int64_t{2200}; });
    EXPECT_EQ(std::tuple(effect->numInputs, effect->numOutputs, plugin.channelsPerGroup), std::tuple(2, 2, 2));
}

// A state that could not be read back is no save: the host is told so, and the chunk it was given last stays whole.
TEST_F(Vst2Adapter, AStateTooLargeToReadBackGivesNoChunkAndKeepsTheLastOne) {
    Open([](AEffect*, int opcode, int, std::int64_t, void*, float) {
        return std::int64_t{opcode == audioMasterVersion ? kVstVersion : 0};
    });
    void* chunk = nullptr;
    const std::int64_t size = effect->dispatcher(effect, effGetChunk, 0, 0, &chunk, 0);
    ASSERT_GT(size, 0);
    const auto* bytes = static_cast<const std::uint8_t*>(chunk);
    // A copy, because the chunk is the plug-in's own memory and is compared again after the
    // refused save.
    const std::vector<std::uint8_t> last(bytes, bytes + size);

    // The limit is lowered only after a first save has succeeded, and holds to the end of the
    // test, so the same settings are now too large.
    const ScopedXmlCostLimit limit(XmlKind::Document, 4096);
    void* refused = nullptr;
    EXPECT_EQ(effect->dispatcher(effect, effGetChunk, 0, 0, &refused, 0), 0);
    EXPECT_EQ(refused, nullptr);
    // This reads through the first pointer again: a refused save must neither overwrite nor free
    // the memory that the host still holds.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + size), last);
}

// A host may ask for its state on any thread, its audio thread too, where a box would hold its call up: the next turn
// of the watch tells the user, once for every refusal until the box is closed.
TEST_F(Vst2Adapter, AStateTooLargeToReadBackIsToldOnceByTheNextTurnOfTheWatch) {
    Open([](AEffect*, int opcode, int, std::int64_t, void*, float) {
        return std::int64_t{opcode == audioMasterVersion ? kVstVersion : 0};
    });
    auto& adapter = *static_cast<YAudioPluginVSTAdapter*>(effect->object);
    OffScreenPort& port = InstallOffScreenWindows();
    // The limit ends with each call, so it covers the save alone and not the turn of the watch
    // that follows.
    const auto refuse = [&] {
        const ScopedXmlCostLimit limit(XmlKind::Document, 4096);
        void* refused = nullptr;
        EXPECT_EQ(effect->dispatcher(effect, effGetChunk, 0, 0, &refused, 0), 0);  // A box here would fail the test.
    };
    // Two refusals before one turn must give one box.
    refuse();
    refuse();

    // The steps run in the order in which they are queued, once a box shows: first another
    // refusal, then the reading of the text. The refusal made while the box is open therefore
    // belongs to the same report.
    port.Then(refuse);  // As a host saves again while the box shows.
    YString box;
    ThenReadBox(port, box);
    adapter.Watch();
    EXPECT_EQ(
        box, u"Error: The settings of this instance would be too large to be loaded again, so the host was not given "
             u"them, and a project saved now does not keep them. Use fewer points in the curves, then save the project "
             u"again.");
    adapter.Watch();  // Another box would find no step of the test.
    EXPECT_FALSE(port.HasSteps());

    refuse();
    ThenReadBox(port, box);
    adapter.Watch();
    EXPECT_TRUE(box.StartsWith(u"Error: The settings of this instance")) << "A later save is told again.";
}

TEST_F(Vst2Adapter, IgnoresOnlyTheEchoOfWhatItSends) {
    YAudioPlugin& plugin = Open([](AEffect* self, int opcode, int, std::int64_t, void*, float) {
        // The host answers a change of parameter 0 by setting both 0 and 1 to 1, inside the call
        // and on the same thread. Only parameter 0 is being sent, so its new value is an echo and
        // is dropped, while parameter 1 takes the 1.
        if (opcode == audioMasterAutomate)
            for (const int index : {0, 1}) self->setParameter(self, index, 1);
        return std::int64_t{opcode == audioMasterVersion ? kVstVersion : 0};
    });
    plugin.SendAutomation(0, 0.5);
    EXPECT_NE(plugin.GetParameter(0), 1);
    EXPECT_EQ(plugin.GetParameter(1), 1);
}

// The user-interface thread tells the host of every parameter after a preset, while the host automates on its audio
// thread.
TEST_F(Vst2Adapter, TakesTheChangesThatAnotherThreadBringsWhileItSends) {
    static YAudioPlugin* hosted = nullptr;
    static std::vector<double> seen;
    YAudioPlugin& plugin = Open([](AEffect* self, int opcode, int index, std::int64_t, void*, float) {
        if (opcode == audioMasterAutomate) {
            const auto change = [&](float value) {
                self->setParameter(self, index, value);
                seen.push_back(hosted->GetParameter(index));
            };
            // Joining at once makes the other thread's change finish inside the host's callback,
            // while the send is still under way, and keeps the writes to seen in order.
            std::thread(change, 0.25f).join();
            change(1);  // The echo
            std::thread(change, 0.75f).join();
        }
        return std::int64_t{opcode == audioMasterVersion ? kVstVersion : 0};
    });
    hosted = &plugin;
    plugin.SendAutomation(YGraphicalEqualizerAudioEffectPlugin::Gain, 0.5);
    // The other thread's 0.25 is taken, the sending thread's 1 is dropped and leaves 0.25, and
    // 0.75 is taken. An echo is thus known by its thread as well as by its parameter. Both
    // fractions are exact as float, so they compare equal as double.
    EXPECT_EQ(seen, (std::vector<double>{0.25, 0.25, 0.75}));
}

TEST_F(Vst2Adapter, ADroppedBlockSilencesOnlyTheAgreedChannels) {
    SetSurroundSettings(1);
    YAudioPlugin& plugin = Open([](AEffect*, int opcode, int, std::int64_t, void*, float) {
        return std::int64_t{opcode == audioMasterVersion ? kVstVersion : 0};
    });
    // With surround on, the host still settles on stereo for both directions: the same arrangement
    // is passed in the value and in the data pointer. The call must return 1, or the counts below
    // would prove nothing.
    VstSpeakerArrangement stereo{.type = kSpeakerArrStereo, .numChannels = 2};
    const auto address = reinterpret_cast<std::intptr_t>(&stereo);
    ASSERT_EQ(effect->dispatcher(effect, effSetSpeakerArrangement, 0, address, &stereo, 0), 1);

    float input = 1, left = 1, right = 1, foreign = 1;
    float* inputs[] = {&input, &input};
    float* outputs[] = {&left, &right, &foreign};
    // While this thread holds the lock, the block on the other thread cannot have the plug-in and
    // is dropped. It must return without waiting, since join would otherwise never end. The third
    // buffer lies beyond the agreed two channels and must keep its 1.
    const YLocker busy(plugin.pluginLock);
    std::thread([&] { effect->processReplacing(effect, inputs, outputs, 1); }).join();
    EXPECT_EQ(std::tuple(left, right, foreign), std::tuple(0, 0, 1));
}

TEST_F(Vst2Adapter, ADroppedBlockInPlaceLeavesOnlyAudioInTheBuffers) {
    YAudioPlugin& plugin = Open([](AEffect*, int opcode, int, std::int64_t, void*, float) {
        return std::int64_t{opcode == audioMasterVersion ? kVstVersion : 0};
    });
    // Input and output are the same memory, so whatever a dropped block does not replace is what
    // the host plays. NaN and the infinities must become 0, and 0.5 and -0.25 must pass unchanged.
    // The two huge values are finite already, and are only required to stay so.
    float left[] = {NAN, 0.5f, INFINITY, 1e30f}, right[] = {-INFINITY, -0.25f, -NAN, -3e38f};
    float* channels[] = {left, right};
    const YLocker busy(plugin.pluginLock);
    std::thread([&] { effect->processReplacing(effect, channels, channels, 4); }).join();
    EXPECT_EQ(std::tuple(left[0], left[1], left[2], right[0], right[1], right[2]),
              std::tuple(0, 0.5f, 0, 0, -0.25f, 0));
    EXPECT_TRUE(std::isfinite(left[3]) && std::isfinite(right[3]));
}

TEST_F(Vst2Adapter, HandsOutgoingMidiOverAfterTheBlock) {
    static std::vector<int> offsets;
    offsets.clear();
    YAudioPlugin& plugin = Open([](AEffect*, int opcode, int, std::int64_t, void* data, float) {
        // The data is read as an event list only for this opcode; for others the cast pointer is
        // never followed.
        if (const auto* list = static_cast<VstEvents*>(data); opcode == audioMasterProcessEvents)
            for (const auto* event : std::span(std::begin(list->events), list->numEvents))
                offsets.push_back(event->deltaFrames);
        return std::int64_t{opcode == audioMasterVersion ? kVstVersion : 0};
    });
    for (const int offset : {5, 1, 3}) plugin.GenerateMIDIEvent(offset, {0x90, 60, 100});
    float samples[8] = {};
    float* channels[] = {samples, samples};
    effect->processReplacing(effect, channels, channels, 8);
    // The events arrive in the order in which they were generated, not sorted by their offsets.
    EXPECT_EQ(offsets, (std::vector{5, 1, 3}));
}

std::unique_ptr<YAudioPlugin> CreateMidiSender() {
    // The flag is set inside the factory so that the adapter gets a plug-in that sends MIDI from
    // the start.
    std::unique_ptr<YAudioPlugin> plugin = CreatePluginInstance();
    plugin->producesMIDIOutput = true;
    return plugin;
}

TEST_F(Vst2Adapter, SteadyBlocksThatTakeAndSendMidiTakeNoMemory) {
    constexpr int kFrames = 256, kEveryKey = 128;
    static int received;
    // The blocks have 256 frames in all three cases. The host announces 256, nothing, or only 64,
    // so the last two bring blocks longer than the plug-in was told of. Without a sufficient
    // announcement the promise covers 128 messages a block, otherwise one for each frame.
    const struct {
        int announced;  ///< 0: the host never calls effSetBlockSize.
        int mostMessages;
    } cases[] = {{kFrames, kFrames}, {0, kEveryKey}, {kFrames / 4, kEveryKey}};
    for (const auto& test : cases) {
        const int announced = test.announced, mostMessages = test.mostMessages;  // Clang 14 cannot capture a binding.
        received = 0;
        YAudioPlugin& plugin = Open(
            [](AEffect*, int opcode, int, std::int64_t, void* data, float) {
                if (opcode == audioMasterProcessEvents) received += static_cast<VstEvents*>(data)->numEvents;
                return std::int64_t{opcode == audioMasterVersion ? kVstVersion : 0};
            },
            CreateMidiSender);
        effect->dispatcher(effect, effSetSampleRate, 0, 0, nullptr, 48000);
        if (announced) effect->dispatcher(effect, effSetBlockSize, 0, announced, nullptr, 0);
        effect->dispatcher(effect, effMainsChanged, 0, 1, nullptr, 0);

        std::vector<float> samples(kFrames);
        float* channels[] = {samples.data(), samples.data()};
        VstMidiEvent note{.type = kVstMidiType, .midiData = {0x90, 60, 100}},
            controller{.type = kVstMidiType, .deltaFrames = 9, .midiData = {0xB0, 7, 90}};
        VstEvents incoming{.numEvents = 2, .events = {&note, &controller}};
        const auto play = [&](int messages) {
            effect->dispatcher(effect, effProcessEvents, 0, 0, &incoming, 0);
            for (int offset = 0; offset < messages; ++offset) plugin.GenerateMIDIEvent(offset, {0x90, 60, 100});
            effect->processReplacing(effect, channels, channels, kFrames);
        };
        play(0);  // The first block works out the filter, and makes the buffers as long as the block.
        const auto steady = [&] {
            // Quiet and full blocks alternate, so a buffer that shrank or was given away after a
            // block would have to be allocated again and be counted.
            for (const int messages : {1, 0, mostMessages, 3, mostMessages}) play(messages);
        };
        EXPECT_EQ(CountAllocations(steady), 0) << announced;
        // The five blocks send 1, 0, the most, 3 and the most again: 516 messages when the most is
        // 256, and 260 when it is 128. The two incoming events are not among them.
        EXPECT_EQ(received, 1 + 2 * mostMessages + 3) << announced;
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0);
        // Without this the fixture would close the last instance a second time.
        effect = nullptr;
    }
}

// The preset that either asks for comes from a file, and its parameters are each sent to the host.
TEST_F(Vst2Adapter, ABlockWithAPresetTriggerOrAProgramChangeTakesNoMemoryAndCallsTheHostForNothing) {
    // Atomic, as the plug-in may call the host from a thread other than the test's.
    static std::atomic<int> automated;
    automated = 0;
    YAudioPlugin& plugin = Open([](AEffect*, int opcode, int, std::int64_t, void*, float) {
        automated += opcode == audioMasterAutomate;
        return std::int64_t{opcode == audioMasterVersion ? kVstVersion : 0};
    });
    std::vector<float> samples(512);
    float* channels[] = {samples.data(), samples.data()};
    // A first block outside the count takes the memory that is needed once.
    effect->processReplacing(effect, channels, channels, 512);

    const int nextPreset = plugin.GetParameterCount() - 1;
    VstMidiEvent programChange{.type = kVstMidiType, .midiData = {0xC0, 3}};
    VstEvents incoming{.numEvents = 1, .events = {&programChange}};
    // The trigger is set before the counting starts. The count then covers handing over the
    // program change and the block that meets both requests.
    effect->setParameter(effect, nextPreset, 1);
    EXPECT_EQ(CountAllocations([&] {
                  effect->dispatcher(effect, effProcessEvents, 0, 0, &incoming, 0);
                  effect->processReplacing(effect, channels, channels, 512);
              }),
              0);
    EXPECT_EQ(automated, 0);
}

}  // namespace
}  // namespace ondrima::Vst2
