/*
 * Checks how the plug-in numbers, names, limits, holds and forwards its parameters. Bare plug-ins
 * given plain runs of values show the numbering and the threading rules alone, while fake effects
 * bring in the full list with its controllers, envelope, MIDI and busses. Each test that adds
 * adapters itself numbers the parameters before it uses the new indices. A change made while
 * another thread holds the processing waits, and is applied by a later take, either a
 * replacement's or the next block's.
 */
#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "FakePlugin.h"
#include "audio/plugin/PluginConfiguration.h"
#include "audio/plugin/YADSR.h"
#include "audio/plugin/YCompoundParameterInfo.h"

namespace ondrima {
namespace {

using PluginParameters = PluginTest;
using Names = std::vector<YString>;

/// The fake effect's six, five for each MIDI controller, three for each note controller, and the preset triggers.
constexpr int kParameterCount = 6 + 32 * 5 + 32 * 3 + 2;

// Stores what it is sent with no effect behind it, so a test can compare the value that reached
// the adapter with the one the plug-in reports. Its value text always throws, which exercises the
// plug-in's handling of a failing adapter.
class ValueRun : public AutomationAdapter {
public:
    ValueRun(const char* name, int length, int key) : AutomationAdapter(length), values(length) {
        prefix = name;
        orderKey = key;
    }

    void SetParameter(int index, double value, bool) override { values.at(index) = value; }
    double GetParameter(int index) const override { return values.at(index); }
    YString GetParameterName(int index) const override { return YString::FromInteger(index); }
    YString GetParameterValueName(int) const override { throw YException("No text."); }
    void UpdateEditor() override { ++updates; }

    std::vector<double> values;
    int updates = 0;
};

ValueRun& AddRun(YAudioPlugin& plugin, const char* name, int length, int key = 0) {
    // Nothing here deletes the run, which the plug-in receives in its own pointer type, so the
    // reference returned is good only while the plug-in keeps it.
    ValueRun* const run = new ValueRun(name, length, key);
    plugin.AddAutomationAdapter(AutomationAdapterPtr(run));
    return *run;
}

TEST_F(PluginParameters, AreNumberedByOrderKeyAndThenAsTheyCame) {
    YAudioPlugin plugin;
    EXPECT_EQ(plugin.GetParameterID(0), u"");
    AddRun(plugin, "a", 2, 5);
    AddRun(plugin, "b", 1, 1).groupPath = "group";
    AddRun(plugin, "c", 2, 5);
    AddRun(plugin, "", 1, 0);
    plugin.NumberParameters();

    Names ids;
    // One index too low and one too high are asked for as well, and both give an empty name. Key 0
    // comes first, then b with 1, then a and c, which share 5 and keep the order they were added
    // in.
    for (int index = -1; index <= plugin.GetParameterCount(); ++index) ids.push_back(plugin.GetParameterID(index));
    EXPECT_EQ(ids, (Names{"", "0", "b - group - 0", "a - 0", "a - 1", "c - 0", "c - 1", ""}));
    EXPECT_EQ(plugin.GetParameterValueName(2), u"") << "a failure gives the neutral result";
}

TEST_F(PluginParameters, TakeOnlyValuesFromZeroToOne) {
    YAudioPlugin plugin;
    AddRun(plugin, "a", 1);
    plugin.NumberParameters();
    // NaN leaves the earlier 0.25, while 7 is cut to 1 and minus infinity to 0.
    for (const auto& [given, stored] : {std::pair(0.25, 0.25), {NAN, 0.25}, {7, 1}, {-INFINITY, 0}}) {
        plugin.SetParameter(0, given, false);
        EXPECT_EQ(plugin.GetParameter(0), stored) << given;
    }
    // The value is 0 from the loop above. A change of 1e-8 is too small to count, and 1e-6 is
    // taken.
    for (const auto& [given, stored] : {std::pair(1e-8, 0.0), {NAN, 0}, {1e-6, 1e-6}}) {
        plugin.SetParameterIfChanged(0, given, false);
        EXPECT_EQ(plugin.GetParameter(0), stored) << given;
    }
}

/// Decodes every message, or throws at each, as one whose target fails would.
struct FailingDecoder final : ControllerDecoder {
    void Decode(const ControllerMessage&) override {
        if (failing) throw YException("The target failed.");
    }
    void Decode(const NoteMessage&) override {}
    bool failing = true;
};

// A replacement whose first take throws has not begun, with its own mark or a host's hand-over: it ends what it began,
// and what its take had not reached is still held, and applies at the next block, as does a change sent after the
// throw. Replacements then go on as ever.
TEST_F(PluginParameters, AReplacementWhoseFirstTakeThrowsEndsWhatItBegan) {
    for (const bool handedOver : {false, true}) {
        SCOPED_TRACE(handedOver ? "A host's hand-over" : "Its own mark");
        YAudioPlugin plugin;
        ValueRun& run = AddRun(plugin, "a", 2);
        plugin.NumberParameters();
        // The rules differ by thread: the one that holds the processing changes values at once,
        // while another's changes are held. Waiting on the future finishes the work before the
        // test goes on.
        const auto onAnotherThread = [](const std::function<void()>& work) {
            std::async(std::launch::async, work).get();
        };
        FailingDecoder decoder;
        {
            // Held behind a message for the controllers, which the take meets first.
            const YAudioPlugin::SetupLocker setup(plugin);
            onAnotherThread([&] {
                plugin.DecodeController(decoder, {.channel = 1, .source = 7, .position = 1});
                plugin.SetParameter(0, 0.25, false);
            });
        }
        const InputChannelTable noInputs{};
        const ChannelTable noOutputs{};
        {
            // Filled only in the second pass, the hand-over then lasts to the end of this scope,
            // past the throw and the next block of audio.
            std::optional<YAudioPlugin::ReplacementAhead> parsing;
            if (handedOver) parsing.emplace(plugin);
            EXPECT_THROW(YAudioPlugin::Replacement{plugin}, YException);
            // The adapter has not been reached, yet the plug-in already answers with the held
            // value.
            EXPECT_EQ(run.values[0], 0);
            EXPECT_EQ(plugin.GetParameter(0), 0.25) << "Dropped";
            plugin.Process(noInputs, noOutputs, 0, true);
            EXPECT_EQ(run.values[0], 0.25) << "Not taken by the next block";
        }
        {
            // Sent after the throw while the lock is held elsewhere, so held: no mark that the throw left begun keeps
            // it
            const YAudioPlugin::SetupLocker setup(plugin);
            onAnotherThread([&] { plugin.SetParameter(0, 0.375, false); });
        }
        EXPECT_EQ(run.values[0], 0.25);
        plugin.Process(noInputs, noOutputs, 0, true);
        EXPECT_EQ(run.values[0], 0.375) << "A change sent after the throw is not taken by the next block";

        decoder.failing = false;
        {
            const YAudioPlugin::Replacement replacing(plugin);
            onAnotherThread([&] { plugin.SetParameter(1, 0.5, false); });
            plugin.SetParameter(0, 0.75, false);
            EXPECT_EQ(run.values, (std::vector{0.75, 0.0})) << "The work's own change applies, the other is held";
        }
        plugin.Process(noInputs, noOutputs, 0, true);
        EXPECT_EQ(run.values[1], 0.5);
        plugin.SetParameter(1, 0.125, false);
        EXPECT_EQ(run.values[1], 0.125) << "With nothing held and no replacement, a change applies at once";
    }
}

TEST_F(PluginParameters, RequestsForTheEditorAreServedOnce) {
    YAudioPlugin plugin;
    ValueRun &asking = AddRun(plugin, "a", 1), &quiet = AddRun(plugin, "b", 1);
    plugin.NumberParameters();
    plugin.NeedUpdateEditor(asking);
    plugin.NeedUpdateEditor(asking);
    EXPECT_TRUE(plugin.HasPendingEditorUpdates());
    plugin.UpdatePendingEditors();
    EXPECT_FALSE(plugin.HasPendingEditorUpdates());
    EXPECT_EQ(std::pair(asking.updates, quiet.updates), std::pair(1, 0));
}

TEST_F(PluginParameters, AnEffectsComeFirstAndTheTriggersLast) {
    FakePlugin plugin;
    ASSERT_EQ(plugin.GetParameterCount(), kParameterCount);
    EXPECT_EQ(plugin.GetParameterID(FakeEffect::kMute), u"Band - Mute");
    EXPECT_EQ(plugin.GetParameterID(6), u"MIDI controllers - Controller 1 Enabled");
    EXPECT_EQ(plugin.GetParameterID(kParameterCount - 2), u"Preset trigger - previous");
    EXPECT_EQ(plugin.GetParameterID(kParameterCount - 1), u"Preset trigger - next");

    plugin.SendEffectParameter(FakeEffect::kColour);
    // An index of -1 sends nothing, which leaves one entry in the host's list.
    plugin.SendEffectParameter(-1);
    EXPECT_EQ(plugin.host.automation, (std::vector<std::pair<int, double>>{{FakeEffect::kColour, 0.5}}));
}

/// An effect with a note's envelope, which the equalizer never has.
struct EnvelopedEffect : FakeEffect {
    // The record points at this object's own envelope and the info at its record, so a copy would
    // still refer to the original's members.
    EnvelopedEffect() {
        record.name = "Envelope";
        record.object = &adsr;
        info.compoundParameters = {&record};
    }

    YADSR adsr;
    YCompoundParameterInfo record;
};

TEST_F(PluginParameters, AnADSRIsAutomatedAndRandomisedButForItsDelay) {
    FakePlugin<EnvelopedEffect> plugin;
    const YADSR& adsr = plugin.Fake().adsr;
    // The effect's own parameters take 0 to 5 and the envelope's 11 take 6 to 16, ahead of the
    // MIDI controllers.
    constexpr int kDelayIndex = 6, kAttackIndex = 7, kReservedIndex = 16;
    EXPECT_EQ(plugin.GetParameterCount(), kParameterCount + 11);
    EXPECT_EQ(plugin.GetParameterID(kAttackIndex), u"Envelope - Attack");

    plugin.SetParameter(kDelayIndex, 0.5, false);
    plugin.SetParameter(kAttackIndex, 0.5, false);
    EXPECT_EQ(plugin.Fake().TakeCalls(), "change change");
    EXPECT_EQ(plugin.GetParameterValueName(kAttackIndex), u"625 ms");
    // Half the range gives 0.625 for each, and 0.625 + 0.625 = 1.25.
    EXPECT_DOUBLE_EQ(adsr.ends.attack, 1.25) << "the delay and the attack";
    plugin.SetParameter(kReservedIndex, 0.25, false);
    EXPECT_EQ(plugin.GetParameter(kReservedIndex), 0.25);
    EXPECT_EQ(plugin.Fake().TakeCalls(), "") << "the reserved setting tells nobody";

    plugin.GenerateRandomSettings(0);
    // The delay keeps the 0.625 it was set to, while the attack, 0.625 as well before, is drawn
    // again.
    EXPECT_EQ(adsr.delay, 0.625);
    EXPECT_LE(adsr.attack, 0.1) << "even a random amount of 0 draws the envelope afresh";
    EXPECT_DOUBLE_EQ(adsr.ends.attack, adsr.delay + adsr.attack);
}

TEST_F(PluginParameters, TheOutputGainTakesARatioInDecibels) {
    FakePlugin plugin;
    // A ratio adds 20 * log10(ratio) to the gain, which starts at 0. The first 10 gives 20, NaN
    // changes nothing, the next 10 would give 40 and stops at 24, 0.1 takes off 20 to leave 4, and
    // 0 falls to the lowest, -24.
    for (const auto& [ratio, decibels] : {std::pair(10.0, 20.0), {NAN, 20}, {10, 24}, {0.1, 4}, {0, -24}}) {
        EXPECT_TRUE(plugin.AdjustOutputGain(ratio));
        EXPECT_NEAR(plugin.Fake().parameters[FakeEffect::kGain].real.value, decibels, 1e-12) << ratio;
    }
    plugin.Fake().parameters[FakeEffect::kGain].isOutputGain = false;
    EXPECT_FALSE(plugin.AdjustOutputGain(2));
}

TEST_F(PluginParameters, MIDIReachesTheEffectAndTheControllersAndComesBack) {
    struct Listening : FakeEffect {
        Listening() { info.midiProcessor = &midi; }
        YMIDIProcessor midi;
    };
    FakePlugin<Listening> plugin;
    ASSERT_TRUE(plugin.Load(Xml("<settings ControllersEnabled='1'><Controllers><Controller0 Enabled='1' "
                                "ParameterName='Level' Controller='7'/></Controllers></settings>")));
    // Status 0xB3 is a control change on the channel numbered 3 from zero. The full 127 becomes 1
    // both in the parameter mapped by name and in the effect's own MIDI processor.
    plugin.ProcessMIDIEvent(0, {0xB3, 7, 127});
    EXPECT_EQ(plugin.GetParameter(FakeEffect::kLevel), 1);
    EXPECT_EQ(plugin.Fake().midi.GetLastVolume(), 1);

    plugin.GenerateNote(0, 2, 60, 1, true);
    // 0x90 for a note-on plus channel 2 makes 0x92, and the full level 1 becomes 127.
    EXPECT_EQ(plugin.host.midi, (std::vector<MIDIMessage>{{0x92, 60, 127, 1}}));
}

template <int count>
struct WithBusses : FakeEffect {
    WithBusses() { info.inputBusCount = count; }
};

TEST_F(PluginParameters, BussesAreNamedByTheSurroundSetting) {
    EXPECT_EQ(FakePlugin<WithBusses<2>>().inputChannelNames, (Names{"In L", "In R", "Sidechain L", "Sidechain R"}));
    const FakePlugin<WithBusses<3>> stereo;
    // With two channels to a bus, index 5 is 2 * 2 + 1, the right channel of the third bus. With
    // only two busses, as above, the sidechain has no number.
    EXPECT_EQ(stereo.inputChannelNames.at(5), u"Sidechain R 2");
    EXPECT_EQ(stereo.outputChannelNames, (Names{"Out L", "Out R"}));

    SetSurroundSettings(1);
    EXPECT_EQ(FakePlugin<WithBusses<2>>().inputChannelNames.back(), u"Sidechain 7");
    const FakePlugin<WithBusses<3>> surround;
    EXPECT_EQ(surround.channelsPerGroup, 8);
    // Eight channels to a bus put the first channel of the third at 2 * 8 = 16.
    EXPECT_EQ(surround.inputChannelNames.at(16), u"Sidechain 2 0");
    EXPECT_EQ(surround.outputChannelNames.back(), u"Out 7");
}

TEST_F(PluginParameters, WithoutAnEffectThePluginIsEmptyAndHarmless) {
    YAudioEffectPluginToAudioPluginAdapter plugin;
    // A null effect leaves no parameters, passes audio through unchanged and makes the state
    // refuse to save.
    plugin.Initialize("Nothing", "Maker", nullptr, {});
    plugin.InitProcessing();
    plugin.GenerateRandomSettings(1);
    EXPECT_EQ(plugin.GetParameterCount(), 0);
    EXPECT_EQ(plugin.GetLatency(), 0);
    const Channels input(2, Noise(10));
    EXPECT_EQ(FakeHost(plugin).Play(input), input);
    YXmlItem state;
    EXPECT_FALSE(plugin.Store(YXmlStore::Saving(state)));
}

}  // namespace
}  // namespace ondrima
