// What is particular to each interface.

#include "host/HostTest.h"
#include "host/Vst2Plugin.h"
#include "host/Vst3Plugin.h"
#include "support/common/Signals.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

using namespace Vst2;
using namespace Vst3;

// Members are built in this order and destroyed in reverse: the plug-in needs the installation's
// entry points, so the installation must come first and outlive it.
struct Vst2Protocol : testing::Test {
    Installation installation;
    host::Vst2Plugin plugin{installation.GetEntryPoints()};
};

TEST_F(Vst2Protocol, DescribesTheEffect) {
    // VST 2 hosts find the plug-in of a saved project by this number, so it has to stay as it is.
    EXPECT_EQ(plugin.Effect().uniqueID, 0x54727134);
    // The editor's flag is masked out, so the check holds with or without an editor; one flag more
    // or less among the others fails it.
    EXPECT_EQ(plugin.Effect().flags & ~effFlagsHasEditor, 16 | 32);
    EXPECT_EQ(std::pair(plugin.Effect().numInputs, plugin.Effect().numOutputs), std::pair(2, 2));
    EXPECT_EQ(plugin.Text(effGetEffectName), "Ondrima");
    EXPECT_EQ(plugin.Text(effGetVendorString), "Tavrinko");
    // The text is matched by case: "bypass" answers -1, while "Bypass" is unknown and answers 0.
    for (auto [text, answer] :
         {std::pair<std::string, int>{"bypass", -1}, {"receiveVstMidiEvent", 1}, {"canMono", 1}, {"Bypass", 0}})
        EXPECT_EQ(plugin.Dispatch(effCanDo, 0, 0, text.data()), answer) << text;
    // This host callback answers 0 to whatever it is asked, and the entry point must then return
    // null instead of an effect.
    EXPECT_EQ(installation.GetEntryPoints().VSTPluginMain(
                  [](AEffect*, int, int, std::int64_t, void*, float) { return std::int64_t{0}; }),
              nullptr);
}

TEST_F(Vst2Protocol, StaysInsideTheHostsBuffersAndItsOwnLists) {
    std::size_t longest = 0;
    for (int index = 0; index < plugin.ParameterCount(); ++index)
        longest = std::max(longest, plugin.ParameterName(index).size());
    // Equality, not an upper bound: a longer name fails, and so do names cut shorter than 24
    // characters.
    EXPECT_EQ(longest, 24u);

    VstPinProperties pin{};
    // One index below the list, one beyond its end and the greatest int, with which a sum on the
    // index would overflow.
    for (const int index : {-1, 282, 0x7FFFFFFF}) {
        // The write must have no effect: the value read back is 0, not the 1 just set.
        plugin.SetParameter(index, 1);
        EXPECT_EQ(plugin.Parameter(index), 0);
        EXPECT_EQ(plugin.ParameterText(index), "");
        EXPECT_EQ(plugin.Dispatch(effGetInputProperties, index, 0, &pin), 0);
    }
    // A negative size with a valid pointer, then a size with a null pointer: each must be refused
    // with 0 before a byte is read.
    EXPECT_EQ(plugin.Dispatch(effSetChunk, 0, -1, &pin), 0);
    EXPECT_EQ(plugin.Dispatch(effSetChunk, 0, 100, nullptr), 0);
    // The effect has two inputs and two outputs, so a start with six channels has to throw.
    EXPECT_THROW(plugin.Start(44100, 512, 6), std::runtime_error);
}

// The two references point into the plug-in and are bound after it is built, so their order below
// it matters.
struct Vst3Protocol : testing::Test {
    Installation installation;
    host::Vst3Plugin plugin{installation.GetEntryPoints()};
    IComponent& component = plugin.Component();
    IEditController& controller = plugin.Controller();
};

TEST_F(Vst3Protocol, DescribesTheClassAndItsBusses) {
    PClassInfoW info{};
    ASSERT_EQ(host::Query<IPluginFactory3>(plugin.Factory())->getClassInfoUnicode(0, &info), kResultOk);
    // The sixteen bytes are compared in memory order, so a change in how the identifier is laid
    // out fails as well as a change of its value.
    EXPECT_EQ(std::string(info.cid.begin(), info.cid.end()), "rvaTniokTrq4Trq4");
    EXPECT_EQ(YString(info.name) + "/" + info.subCategories + "/" + info.version + "/" + info.vendor,
              u"Ondrima/Fx|EQ/7.10/");

    BusInfo bus{};
    ASSERT_EQ(component.getBusInfo(kAudio, kInput, 0, &bus), kResultOk);
    EXPECT_EQ(YString(bus.name), u"Stereo In");
    EXPECT_EQ(bus.channelCount, 2);
    // There is one audio input bus, at index 0, so index 1 is already out of range.
    EXPECT_EQ(component.getBusInfo(kAudio, kInput, 1, &bus), kInvalidArgument);
    EXPECT_EQ(component.getBusCount(kEvent, kInput), 1);
    // By the COM rule, asking one object for FUnknown gives the same pointer each time. Equal
    // pointers therefore show that the controller and the processor are one object, on which other
    // tests here depend.
    EXPECT_EQ(host::Query<FUnknown>(controller).get(), host::Query<FUnknown>(plugin.Processor()).get());
    // A query for an interface that the object does not have must give null, not some other
    // pointer.
    EXPECT_EQ(host::Query<IPlugView>(component), nullptr);
}

// The cases run in order on one instance, so each starts from what the one before left. After mono
// is taken, the refused 5.1 must read back as stereo: a refusal falls back to stereo and does not
// keep the last arrangement.
TEST_F(Vst3Protocol, AgreesOnlyToArrangementsThatItTakes) {
    struct Case {
        SpeakerArrangement input, output;
        Result answer;
        SpeakerArrangement takenInput;
        // The last two cases override this: their stereo arrangements are refused for the number
        // of busses alone.
        int inputBusses = 1;
    };
    for (Case wanted : {Case{kMono, kStereo, kResultOk, kMono},
                        {k51, k51, kResultFalse, kStereo},
                        {k80Music, k80Music, kResultFalse, kStereo},
                        {kMono, kMono, kResultOk, kMono},
                        {kStereo, kStereo, kResultFalse, kStereo, 2},
                        {kStereo, kStereo, kResultFalse, kStereo, 0}}) {
        // Two entries, so that the case that announces two input busses stays inside the array.
        SpeakerArrangement inputs[] = {wanted.input, wanted.input};
        EXPECT_EQ(plugin.Processor().setBusArrangements(inputs, wanted.inputBusses, &wanted.output, 1), wanted.answer)
            << wanted.inputBusses;
        SpeakerArrangement taken = 0;
        // After a refusal, a VST 3 host asks here what the plug-in would take instead, so the
        // answer must be right in both outcomes.
        plugin.Processor().getBusArrangement(kInput, 0, &taken);
        EXPECT_EQ(taken, wanted.takenInput);
    }
}

// Component and controller are one object, yet a host may initialise each of them. A second
// initialize must therefore succeed, and one after terminate must bring the output bus back once,
// not twice.
TEST_F(Vst3Protocol, MayBeInitialisedAgain) {
    host::Lent<FUnknown> context;
    EXPECT_EQ(controller.initialize(&context), kResultOk);
    component.terminate();
    EXPECT_EQ(component.getBusCount(kAudio, kOutput), 0);
    EXPECT_EQ(component.initialize(&context), kResultOk);
    EXPECT_EQ(component.getBusCount(kAudio, kOutput), 1);
    EXPECT_EQ(controller.getParameterCount(), 413);
}

// A host's "reset to default" must leave a new instance as it is: no MIDI controller switched on, the curve unmoved.
TEST_F(Vst3Protocol, DeclaresAsEachParametersDefaultTheValueOfANewInstance) {
    const std::string fresh = ToXmlText(StateOf(plugin));
    for (int index = 0; index < plugin.ParameterCount(); ++index) {
        ParameterInfo info{};
        ASSERT_EQ(controller.getParameterInfo(index, &info), kResultOk);
        // The declared default is compared with the value that the untouched instance holds now,
        // before the next step sets it.
        EXPECT_NEAR(info.defaultNormalizedValue, controller.getParamNormalized(info.id), 1e-6)
            << plugin.ParameterName(index) << " (" << info.id << ")";
        plugin.SetParameter(index, info.defaultNormalizedValue);
    }
    // This block carries the defaults to the processor; without it the state below might be
    // compared before they had arrived.
    plugin.Process({}, {}, 0);
    EXPECT_EQ(ToXmlText(StateOf(plugin)), fresh);
}

// VST 3 hosts send changes with an empty block while nothing plays. Of the two values for
// parameter 0 in that block, 0.9 and then 0.25, the last must win; 0.25 is exact in binary, so it
// can be compared with equality.
TEST_F(Vst3Protocol, TakesChangesFromABlockWithoutSamples) {
    plugin.SetParameter(plugin.FindParameter("Bypass"), 1);
    plugin.SetParameter(0, 0.9);
    plugin.SetParameter(0, 0.25);
    plugin.Process({}, {}, 0);
    EXPECT_EQ(plugin.ParameterText(plugin.FindParameter("Bypass")), "On");
    EXPECT_EQ(plugin.Parameter(0), 0.25);
}

TEST_F(Vst3Protocol, KnowsItsIdentifiers) {
    ParamId id = 0;
    const auto mapping = host::Query<IMidiMapping>(controller);
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, 3, 7, &id), kResultOk);
    // Controller 7 gets identifier 10000 + 7. Controller 130 is refused, as is 10130 below, the
    // identifier that the same sum would give it.
    EXPECT_EQ(id, 10007u);
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, 3, 130, &id), kResultFalse);

    char16_t text[kTextLength];
    // Each lies outside the identifiers in use, ~0u being the greatest that 32 bits hold. Text and
    // writes are refused, and a read gives 0.
    for (const ParamId unknown : {282u, 9999u, 10130u, ~0u}) {
        EXPECT_EQ(controller.getParamStringByValue(unknown, 0.5, text), kResultFalse);
        EXPECT_EQ(controller.setParamNormalized(unknown, 0.5), kResultFalse);
        EXPECT_EQ(controller.getParamNormalized(unknown), 0);
    }

    // No block is played before the save, so a value set through the controller alone must already
    // be in the saved state.
    controller.setParamNormalized(0x7FFF, 1);
    host::Vst3Plugin restored(installation.GetEntryPoints());
    restored.LoadState(plugin.SaveState());
    EXPECT_EQ(restored.Controller().getParamNormalized(0x7FFF), 1);
}

TEST_F(Vst3Protocol, ReportsAStreamThatFails) {
    struct BrokenStream final : host::Lent<IBStream> {
        // The first read claims more than there was room for, and the others fail without giving a count.
        Result read(void* buffer, int count, int* done) override {
            if (++reads > 1) return kResultFalse;
            // Only the room offered is filled; just the count reported is too large.
            std::memset(buffer, 'x', count);
            *done = 1 << 20;
            return kResultOk;
        }
        Result write(const void*, int, int*) override { return kResultFalse; }
        Result seek(std::int64_t, SeekMode, std::int64_t*) override { return kNotImplemented; }
        Result tell(std::int64_t*) override { return kNotImplemented; }

        int reads = 0;
    } stream;
    EXPECT_EQ(component.getState(&stream), kResultFalse);
    EXPECT_EQ(component.setState(&stream), kResultFalse);
    // Saving reads nothing, so both reads belong to setState: one with the excessive count, then
    // the one that fails, after which it must not try again.
    EXPECT_EQ(stream.reads, 2);
    EXPECT_EQ(component.getState(nullptr), kResultFalse);
}

// The edit controller's state is the component's: a host stores both and gives them back in its three calls, of which
// both setStates load what they are given, so where the two differ (a change came between its two saves) the last wins.
TEST_F(Vst3Protocol, RestoresBothOfAHostsStatesFromTheOneBlock) {
    // Sets parameter 0, hands it over with an empty block and saves through both interfaces, which
    // must write the same bytes.
    const auto statesWith = [&](double value) {
        plugin.SetParameter(0, value);
        plugin.Process({}, {}, 0);
        std::pair<host::ByteStream, host::ByteStream> states;
        EXPECT_EQ(component.getState(&states.first), kResultOk);
        EXPECT_EQ(controller.getState(&states.second), kResultOk);
        EXPECT_TRUE(states.first.bytes == states.second.bytes);
        return states;
    };
    // The pairs are cut across: the component's state holds 0.25 and the controller's 0.75, so the
    // value shows which was loaded last.
    host::ByteStream componentState = statesWith(0.25).first, controllerState = statesWith(0.75).second;

    host::Vst3Plugin other(installation.GetEntryPoints());
    // Writing left each position at the end, and a load reads from the position on, so it goes
    // back to the start before each use.
    componentState.position = controllerState.position = 0;
    EXPECT_EQ(other.Component().setState(&componentState), kResultOk);
    EXPECT_EQ(other.Parameter(0), 0.25);
    componentState.position = 0;
    EXPECT_EQ(other.Controller().setComponentState(&componentState), kNotImplemented);
    EXPECT_EQ(other.Controller().setState(&controllerState), kResultOk);
    EXPECT_EQ(other.Parameter(0), 0.75);
    EXPECT_TRUE(other.SaveState() == controllerState.bytes);
}

TEST_F(Vst3Protocol, ReadsAStateThatArrivesInSmallPieces) {
    struct Piecemeal final : host::Lent<IBStream> {
        Result read(void* buffer, int count, int* done) override {
            // At most 300 bytes a call: 700 bytes would come as 300, 300, 100 and then 0. The end
            // is a count of 0 with kResultOk, not a failure.
            const int piece = std::min({count, 300, static_cast<int>(bytes.size()) - position});
            std::copy_n(bytes.begin() + position, piece, static_cast<std::uint8_t*>(buffer));
            position += piece;
            *done = piece;
            return kResultOk;
        }
        Result write(const void*, int, int*) override { return kResultFalse; }
        Result seek(std::int64_t, SeekMode, std::int64_t*) override { return kNotImplemented; }
        Result tell(std::int64_t*) override { return kNotImplemented; }

        host::Bytes bytes;
        int position = 0;
    } stream;
    plugin.SetParameter(0, 0.25);
    plugin.Process({}, {}, 0);
    stream.bytes = plugin.SaveState();
    // Over 600 bytes means at least three pieces, so a reader that stops after one or two fails.
    ASSERT_GT(stream.bytes.size(), 2 * 300u);

    host::Vst3Plugin other(installation.GetEntryPoints());
    EXPECT_EQ(other.Component().setState(&stream), kResultOk);
    EXPECT_EQ(other.Parameter(0), 0.25);
    EXPECT_TRUE(other.SaveState() == stream.bytes);
}

TEST_F(Vst3Protocol, HandsOverTheWholeStateOrSaysThatItCouldNot) {
    struct ShortWriter final : host::Lent<IBStream> {
        Result read(void*, int, int*) override { return kResultFalse; }
        // Each write takes at most the next of the pieces, the last of which repeats; a negative one fails.
        Result write(const void* buffer, int count, int* done) override {
            // The index stops at the last piece: {300, 0} takes 300 bytes once and then nothing.
            // The list must not be empty, or size() - 1 wraps around.
            const int piece = pieces[std::min(writes++, pieces.size() - 1)];
            if (piece < 0) return kResultFalse;
            const auto* from = static_cast<const std::uint8_t*>(buffer);
            bytes.insert(bytes.end(), from, from + std::min(count, piece));
            if (done) *done = std::min(count, piece);
            return kResultOk;
        }
        Result seek(std::int64_t, SeekMode, std::int64_t*) override { return kNotImplemented; }
        Result tell(std::int64_t*) override { return kNotImplemented; }

        std::vector<int> pieces;
        std::size_t writes = 0;
        host::Bytes bytes;
    };
    plugin.SetParameter(0, 0.25);
    plugin.Process({}, {}, 0);
    const host::Bytes whole = plugin.SaveState();
    ASSERT_GT(whole.size(), 2 * 300u);

    const struct {
        std::vector<int> pieces;
        // Small writes are fine as long as they go on. A write that takes 0 bytes with kResultOk
        // must end the save as a failure, not be repeated for ever.
        Result answer;
    } cases[] = {{{300}, kResultOk}, {{300, 0}, kResultFalse}, {{300, -1}, kResultFalse}, {{0}, kResultFalse}};
    for (const auto& [pieces, answer] : cases) {
        ShortWriter stream;
        stream.pieces = pieces;
        EXPECT_EQ(component.getState(&stream), answer) << testing::PrintToString(pieces);
        // The bytes matter only where success was reported; a refused save may leave a part
        // behind.
        EXPECT_TRUE(answer != kResultOk || stream.bytes == whole);
    }
}

TEST_F(Vst3Protocol, SurvivesBlocksWithMissingParts) {
    float samples[64] = {};
    float* channels[20];
    // All 20 channels share one silent buffer, which serves as input and output alike.
    std::ranges::fill(channels, &samples[0]);
    AudioBusBuffers tooWide{20, 0, channels}, inactive{2, 0, nullptr};
    host::EventList events;
    // A data event of three bytes without a pointer, and a note whose channel and pitch lie
    // outside the MIDI ranges.
    events.events = {{.type = kDataEvent, .data = {3, 0, nullptr}},
                     {.type = kNoteOnEvent, .noteOn = {.channel = -1, .pitch = 300}}};
    for (AudioBusBuffers* input : {&tooWide, &inactive, static_cast<AudioBusBuffers*>(nullptr)}) {
        ProcessData data{.numSamples = 64,
                         .numInputs = 1,
                         .numOutputs = 1,
                         .inputs = input,
                         .outputs = &tooWide,
                         .inputEvents = &events};
        EXPECT_EQ(plugin.Processor().process(&data), kResultOk);
        // Silence went in, so silence must come out, even where the input has no channel pointers
        // or is missing altogether.
        EXPECT_LT(RootMeanSquare(samples), 1e-6);
    }
}

}  // namespace
}  // namespace ondrima
