/*
 * Sends raw MIDI messages and automation through a small plug-in rig and checks the parameter
 * values, preset steps, window events and XML that come out. The fixture loads three unit
 * parameters before the controller lists, so targets have indexes 0 to 2 and the assignments' own
 * settings begin at 3. Many tests aim an assignment at parameter 0, send messages and read the
 * result through After. Each test gets a fresh fixture, but the cases of one table share theirs,
 * so values, bends and switch states carry over from case to case.
 */
#include <gtest/gtest.h>

#include "ParameterRig.h"
#include "audio/plugin/ParameterFinder.h"
#include "support/common/AllocationCounter.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

TEST(ControllerValue, SpansWhatItsRangeModeSays) {
    struct Case {
        YRangeMode mode;
        double value, range, low, high;
    };
    for (const auto& [mode, value, range, low, high] : {
             // Low is the result at position -1 and high the one at 1; only Interval uses the
             // maximum of 0.8. UpAndDown keeps its two sides equal, so at 0.1 a range of 1 shrinks
             // from 0.5 to 0.1 each way and spans 0 to 0.2. FullRange keeps its width and slides
             // inside the limits instead: 0.1 with 0.25 each way becomes 0 to 0.5. UpOnly stops at
             // 1, DownOnly falls as the controller rises, and an unknown mode such as 9 stays at
             // the value.
             Case{YRangeMode::UpAndDown, 0.1, 1, 0, 0.2},
             {YRangeMode::UpAndDown, 0.5, 0.2, 0.4, 0.6},
             {YRangeMode::FullRange, 0.1, 0.5, 0, 0.5},
             {YRangeMode::FullRange, 0.5, 0.5, 0.25, 0.75},
             {YRangeMode::FullRange, 1, 0.5, 0.5, 1},
             {YRangeMode::UpOnly, 0.1, 0.5, 0.1, 0.6},
             {YRangeMode::UpOnly, 0.7, 0.5, 0.7, 1},
             {YRangeMode::DownOnly, 0.3, 0.5, 0.3, 0},
             {YRangeMode::Interval, 0.3, 0, 0.3, 0.8},
             {YRangeMode{9}, 0.3, 1, 0.3, 0.3},
         }) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_NEAR(ComputeControllerValue(-1, value, 0.8, range, mode, false), low, 1e-15);
        EXPECT_NEAR(ComputeControllerValue(1, value, 0.8, range, mode, false), high, 1e-15);
        // Inversion swaps the ends, so the top position gives the low one.
        EXPECT_NEAR(ComputeControllerValue(1, value, 0.8, range, mode, true), low, 1e-15);
    }
}

struct Controllers : testing::Test, ParameterRig {
    Controllers() {
        Load({UnitParameter("Range"), UnitParameter("Gain"), UnitParameter("Phase")});
        midi.CreateControllerLists();
        midi.controllersEnabled = midi.noteControllersEnabled = true;
    }

    // Returns the assignment so that a test can go on to change it. The target takes the
    // parameter's ID beside its index, and that text is what the saved XML shows as ParameterName.
    template <class Assignment>
    Assignment& Aim(Assignment& assignment, int index) {
        assignment.enabled.toggle.on = true;
        assignment.target.Set(index, GetParameterID(index));
        return assignment;
    }

    /// Where the messages put parameter 0; -1 if they leave it alone.
    double After(std::initializer_list<MIDIMessage> messages) {
        // Cleared so that earlier messages do not count. The count, not the value, tells whether
        // anything happened: a message that sets the value already there still counts, as when
        // aftertouch 127 follows controller 74 at 127 and both give 1.
        effect.changes = 0;
        for (const MIDIMessage& message : messages) ProcessMIDIEvent(0, message);
        return effect.changes > 0 ? GetParameter(0) : -1;
    }

    void LoadControllers(const std::string& content) {
        // The content may hold two sibling elements, and a document needs a single root.
        YXmlItem element = ParseXmlText("<s>" + content + "</s>");
        midi.StoreControllers(YXmlStore::Loading(element));
    }
};

TEST_F(Controllers, AreParametersThemselves) {
    // Five settings for each of 32 controllers take indexes 3 to 162, and three for each of 32
    // note controllers take 163 to 258. The names count from 1, while the arrays count from 0.
    ASSERT_EQ(GetValueCount(), 3 + 32 * 5 + 32 * 3);
    EXPECT_EQ(GetParameterID(3), u"MIDI controllers - Controller 1 Enabled");
    EXPECT_EQ(GetParameterID(162), u"MIDI controllers - Controller 32 Invert");
    EXPECT_EQ(GetParameterID(258), u"MIDI note controllers - Note controller 32 MaxValue");
    EXPECT_EQ(At(258).orderKey, 73);
    EXPECT_EQ(At(258).GetParameterValueName(0), u"100.0%");
    // Automation alone sets up an assignment here, without Aim: index 3 switches the first
    // controller on and index 5 is another of its settings. Untouched, it already listens to
    // controller 1 and targets parameter 0.
    SetParameter(3, 1, false);
    SetParameter(5, 0.5, false);
    EXPECT_EQ(After({{0xB0, 1, 127}}), 0.5);
}

TEST_F(Controllers, AnswerTheirSourceOnTheirChannel) {
    YController& controller = Aim(midi.controllers[7], 0);
    controller.channel = 5;
    // Channel 5 is the low nibble 4 of the status byte. Both kinds of aftertouch message reach one
    // source. Velocities start from 1, so 65 gives 64 / 127, and a bend of 0, 64 is 64 * 128 =
    // 8192 of 16383. A note-off leaves the note-on source alone but moves the other velocity
    // source.
    const std::tuple<int, MIDIMessage, double> cases[]{
        {74, {0xB4, 74, 127}, 1},
        {74, {0xB5, 74, 127}, -1},
        {74, {0xB4, 75, 127}, -1},
        {kAftertouchSource, {0xD4, 127}, 1},
        {kAftertouchSource, {0xA4, 60, 0}, 0},
        {kPitchBendSource, {0xE4, 0, 64}, 8192.0 / 16383},
        {kNoteOnVelocitySource, {0x94, 60, 65}, 64.0 / 127},
        {kNoteOnVelocitySource, {0x84, 60, 0}, -1},
        {kVelocitySource, {0x94, 60, 127}, 126.0 / 127},
        {kVelocitySource, {0x84, 60, 0}, 0},
    };
    for (const auto& [source, message, value] : cases) {
        controller.controller = source;
        EXPECT_DOUBLE_EQ(After({message}), value) << source;
    }
}

TEST_F(Controllers, ShareASourceAndNeedBothSwitches) {
    Aim(midi.controllers[0], 0);
    // Both assignments still have their first source, controller 1, so one message at 0 puts the
    // plain one at 0 and the inverted one at 1.
    Aim(midi.controllers[31], 2).invert.toggle.on = true;
    EXPECT_EQ(After({{0xBF, 1, 0}}), 0);
    EXPECT_EQ(GetParameter(2), 1);
    // The assignment itself stays enabled, so only the common switch can silence it.
    midi.controllersEnabled = false;
    EXPECT_EQ(After({{0xBF, 1, 127}}), -1);
}

TEST_F(Controllers, FollowThePitchForAsLongAsANoteSounds) {
    YNoteController& controller = Aim(midi.noteControllers[0], 0);
    // The position of a frequency on a logarithmic scale from 20 Hz over three decades, with key
    // 57 as 440 Hz: log10(440 / 20) / 3 is about 0.447. A full bend moves it by one semitone.
    const auto logarithmic = [](double semitones) { return std::log10(440 * std::exp2(semitones / 12) / 20) / 3; };
    constexpr MIDIMessage kBendUp{0xE0, 127, 127}, kBendDown{0xE0, 0, 0};
    EXPECT_NEAR(After({{0x90, 57, 1}}), logarithmic(0), 1e-12);
    EXPECT_NEAR(After({kBendUp}), logarithmic(1), 1e-12);
    EXPECT_EQ(After({{0xB0, 64, 127}, {0x80, 57}}), -1);
    EXPECT_NEAR(After({kBendDown}), logarithmic(-1), 1e-12) << "the pedal holds it";
    EXPECT_EQ(After({{0xB0, 64, 0}, kBendUp}), -1);

    // After a reset neither a bend nor the late note-off may change anything, and that note-off
    // must not be counted against a later note.
    After({{0x90, 57, 1}});
    midi.ResetHeldNotes();
    EXPECT_EQ(After({kBendUp, {0x80, 57}}), -1);
    controller.mode = YNoteControllerMode::Linear;
    controller.value.real.value = 0.5;
    // The bend is still fully up, so key 68 sounds 12 semitones above 440 Hz, at 880 Hz. That is
    // 860 / 19980 of the linear range from 20 Hz, laid over the upper half from 0.5 to 1.
    EXPECT_NEAR(After({{0x90, 68, 1}}), 0.5 + 0.5 * 860 / 19980, 1e-12);
    EXPECT_GT(After({kBendDown}), 0) << "the count did not go below zero";
}

TEST_F(Controllers, WorkAsSwitches) {
    using enum YNoteControllerMode;
    YNoteController& controller = Aim(midi.noteControllers[0], 0);
    // The expected results are for press, release, press and release, with -1 for no change. The
    // assignment keeps its first note, which answers key 48; only the modes for all octaves accept
    // 60 or 36 as well. Each case that responds ends at 0, so the next one starts from off.
    const std::tuple<YNoteControllerMode, std::uint8_t, std::vector<double>> cases[]{
        {OnOff, 48, {1, 0, 1, 0}},
        {OnOff, 60, {-1, -1, -1, -1}},
        {OnOffAllOctaves, 60, {1, 0, 1, 0}},
        {Switch, 48, {1, -1, 0, -1}},
        {Switch, 36, {-1, -1, -1, -1}},
        {SwitchAllOctaves, 36, {1, -1, 0, -1}},
        {SwitchAllOctaves, 37, {-1, -1, -1, -1}},
    };
    for (const auto& [mode, key, expected] : cases) {
        controller.mode = mode;
        const MIDIMessage on{0x90, key, 1}, off{0x80, key};
        // Braces evaluate their elements from left to right, which keeps the messages in order;
        // function arguments would not promise that.
        EXPECT_EQ((std::vector{After({on}), After({off}), After({on}), After({off})}), expected) << int{key};
    }
}

TEST_F(Controllers, StepPresetsOnEnteringAnOuterThird) {
    midi.presetTrigger.controller = 9;
    Play(0xB0, 9, 127);
    midi.presetTrigger.enabled = true;
    // A step comes only on entering an outer third: 0 steps back, 10 stays there, 127 steps on and
    // 100 stays. 64 lies in the middle, so 85 (0.669) steps on again, and 42 (0.331) steps back.
    for (const std::uint8_t value : {0, 10, 127, 100, 64, 85, 42}) Play(0xB0, 9, value);
    midi.presetTrigger.controller = kPitchBendSource;
    Play(0xE0, 0, 127);
    midi.presetTrigger.controller = kNoteOnVelocitySource;
    midi.presetTrigger.channel = 2;
    // Only the note-on on channel 2 steps, and it steps on although its velocity is the lowest.
    After({{0x90, 60, 1}, {0x91, 60, 1}, {0x81, 60}});
    EXPECT_EQ(presetSteps, "<>><>>");
}

TEST_F(Controllers, TellTheSettingsWindowWhatTheyHear) {
    std::vector<std::pair<int, int>> heard;
    const auto listen = [&](auto& params) { heard.emplace_back(params.item.channel, params.item.number); };
    midi.OnMIDIController.Connect(&effect, listen);
    midi.OnMIDINote.Connect(&effect, listen);
    midi.OnSettingChange.Connect(&effect, [&] { heard.emplace_back(); });
    const ScopedWakeUp windows;
    // The note-on is heard twice, as controller number 131 and as key 60.
    After({{0xB2, 74, 1}, {0xD0, 1}, {0xE0, 1, 1}, {0x9F, 60, 1}});
    SetParameter(4, 1, false);
    // The rig only remembers which adapter asked for an update, so the test runs it by hand. The
    // events then wait until they are executed on this thread; the setting change adds the pair of
    // zeros.
    needsUpdate.load()->UpdateEditor();
    GlobalEventProcessor().ExecutePendingEvents();
    EXPECT_EQ(heard, (decltype(heard){{3, 74}, {1, 128}, {1, 129}, {16, 131}, {16, 60}, {0, 0}}));
}

TEST_F(Controllers, SaveOnlyWhatIsEnabledAndDiffersFromTheDefaults) {
    YXmlItem element("s");
    Aim(midi.controllers[1], 0);
    Aim(midi.controllers[12], 2);
    midi.StoreControllers(YXmlStore::Saving(element));

    // The second save goes into the same element and must replace the first: controller 1
    // disappears and controller 12 names its new target. A maximum of 0 is left out, since a
    // missing one reads as 0.
    midi.controllers[1].enabled.toggle.on = false;
    Aim(midi.controllers[12], 1).maxValue.real.value = 0;
    Aim(midi.noteControllers[0], 2);
    midi.noteControllersEnabled = false;
    midi.presetTrigger.channel = 3;
    midi.StoreControllers(YXmlStore::Saving(element));
    midi.StoreSwitches(YXmlStore::Saving(element));
    EXPECT_EQ(
        ToXmlText(element),
        R"(<s ControllersEnabled="1"><Controllers><Controller12 Enabled="1" FullRange="4" ParameterName="Gain"/>)"
        R"(</Controllers><NoteControllers><NoteController0 Enabled="1" Mode="Logarithmic" ParameterName="Phase"/>)"
        R"(</NoteControllers><PreviousNextPresetController Channel="3"/></s>)");
}

TEST_F(Controllers, ReadBackEverySetting) {
    const std::string document =
        R"(<s NoteControllersEnabled="1"><PreviousNextPresetController Channel="2" Controller="130" Enabled="1"/>)"
        R"(<Controllers><Controller31 Channel="16" Controller="129" Enabled="1" FullRange="1" Invert="1" )"
        R"(MaxValue="0.75" ParameterName="Phase" Range="0.5" Value="0.25"/></Controllers><NoteControllers>)"
        R"(<NoteController3 Channel="4" Enabled="1" MaxValue="0.5" )"
        R"x(Mode="Switch (all octaves)" Note="50" ParameterName="gain" Value="0.125"/></NoteControllers></s>)x";
    YXmlItem loaded = ParseXmlText(document), saved("s");
    // The same two calls load and then save. The lower-case "gain" finds the parameter Gain, yet
    // is saved as it was spelled.
    for (const YXmlStore store : {YXmlStore::Loading(loaded), YXmlStore::Saving(saved)}) {
        midi.StoreSwitches(store);
        midi.StoreControllers(store);
    }
    EXPECT_EQ(ToXmlText(saved), document);
    EXPECT_EQ(midi.controllers[31].target.GetIndex(), 2);
    EXPECT_EQ(midi.noteControllers[3].target.GetIndex(), 1);
}

TEST_F(Controllers, ReadOldAndDamagedDocuments) {
    Aim(midi.controllers[5], 1);
    // Values beyond the limits are clamped: 1e999 becomes 1 and -2 becomes 0. Controller 5, which
    // the document does not mention, is switched off but keeps its target.
    LoadControllers(R"(<Controllers><Controller0 Enabled="256" Value="1e999" Range="-2"/></Controllers>
        <NoteControllers><NoteController0 Mode="Switch" Logarithmic="0"/><NoteController1 Mode="Odd" Logarithmic="1"/>
        <NoteController2 Mode="Odd"/><NoteController3/></NoteControllers>)");
    const YController& first = midi.controllers[0];
    EXPECT_FALSE(first.enabled.toggle.on);
    EXPECT_EQ(first.rangeMode, YRangeMode::UpOnly);
    EXPECT_EQ(first.maxValue.real.value, 0);
    EXPECT_EQ(first.value.real.value, 1);
    EXPECT_EQ(first.range.real.value, 0);
    EXPECT_FALSE(midi.controllers[5].enabled.toggle.on);
    EXPECT_EQ(midi.controllers[5].target.GetIndex(), 1);
    // A Logarithmic attribute decides over Mode, so the first two give 0 and 1. An unknown Mode
    // alone gives 0, and neither attribute gives 1.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(midi.noteControllers[index].mode, static_cast<YNoteControllerMode>(index % 2)) << index;
}

TEST(ParameterFinder, UnderstandsOlderSpellingsAndGuessesTheRest) {
    ParameterRig rig;
    rig.Load({UnitParameter("Dry"), UnitParameter("Band 1 Width"), UnitParameter("Band 2 - Gain"),
              UnitParameter("Low - Band 2 - Gain"), UnitParameter("LFO - Shape - Shape"),
              UnitParameter("Output level trim")});
    // Each case has the name sought, the index expected and the name left afterwards, as the
    // finder may rewrite it in place. An index of -1 accepts any parameter, but the name must then
    // be its ID. The long rows of brackets check that deep nesting is survived.
    const std::tuple<YString, int, YString> cases[]{
        {"", 0, ""},
        {"band 2 - GAIN", 2, "band 2 - GAIN"},
        {"Width", 1, "Width"},
        {"Gain (Band 2)", 2, "Band 2 - Gain"},
        {"Low Gain (Band 2)", 3, "Low - Band 2 - Gain"},
        {"LFO Shape", 4, "LFO - Shape - Shape"},
        {"Main output level", 5, "Output level trim"},
        {"Nothing alike", 0, "Dry"},
        {std::u16string(40, u'(') + u"trim" + std::u16string(40, u')'), -1, {}},
        {std::u16string(500'000, u'(') + std::u16string(500'000, u')'), -1, {}},
    };
    ParameterFinder finder(rig);
    for (auto [name, index, stored] : cases) {
        const int found = finder.FindParameterByName(name);
        EXPECT_EQ(name, index < 0 ? rig.GetParameterID(found) : stored);
        EXPECT_TRUE(index < 0 || found == index) << name;
    }
}

TEST(Automation, AllocatesNothing) {
    constexpr const char* kNames[]{"A", "B"};
    YADSR adsr;
    YEnvelope envelope;
    envelope.points = {{.x = 0}, {.x = 0.5}, {.x = 1}};
    YCompoundParameterInfo compound[2];
    // The compounds hold plain pointers, so these objects are declared before the rig and outlive
    // it.
    compound[0].object = &adsr;
    compound[1].object = &envelope;
    ParameterRig rig;
    compound[1].OnChange.Connect(&rig.effect, [] {});
    rig.Load({UnitParameter("F"), YParameterInfo::Integer("I", {}, 0, 9, 0),
              YParameterInfo::Enumeration("E", {}, kNames, 0)},
             {&compound[0], &compound[1]});
    rig.midi.CreateControllerLists();
    rig.midi.controllersEnabled = rig.midi.noteControllersEnabled = true;
    const auto automate = [&] {
        for (const double value : {0.0, 0.3, 1.0})
            for (int index = 0; index < rig.GetValueCount(); ++index)
                if (rig.GetParameter(index) != value) rig.SetParameter(index, value, false);
        for (const std::uint8_t status : {0x90, 0xA0, 0xB0, 0xE0, 0x80}) rig.Play(status, 1, 100);
    };
    // An allocation may block, which the audio thread cannot afford.
    EXPECT_EQ(CountAllocations(automate), 0);
    EXPECT_GT(CountAllocations([&] { rig.GetParameterID(50); }), 0) << "the counter works";
}

}  // namespace
}  // namespace ondrima
