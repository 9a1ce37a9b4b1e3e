/*
 * Tests the windows that the generator's editor opens for the envelope shape, the steps, the
 * advanced settings and the harmonics recipe. Edits there must sound at once, go to the host, and
 * vanish on Cancel where there is one. Actions for a window that blocks its caller are queued with
 * Then before the click that opens it, and run in the order of queueing. The other windows stay
 * open beside the editor, so they must also follow presets, automation and the editor's own
 * buttons, and must go when the editor goes.
 */
#include <numbers>

#include "OscillatorTest.h"
#include "base/core/Random.h"
#include "editor/generator/GeneratorStepEditor.h"
#include "gui/inputs/YEdit.h"
#include "support/common/TemporaryFolder.h"
#include "support/common/XmlText.h"
#include "support/gui/FileChoice.h"

namespace ondrima {
namespace {

/// A mono WAV file of half a second: 441 Hz and its octave.
std::string ToneFile() {
    std::string bytes;
    // Writes the low byte first, as WAV files need: 44100 is 0xAC44 and comes out as 44 AC 00 00
    // in hexadecimal.
    const auto put = [&](int number, int size) {
        for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(number >> 8 * byte);
    };
    constexpr int kFrames = 22050;
    // The first size counts what follows it: 36 bytes of headers and two bytes for each frame.
    bytes += "RIFF", put(36 + 2 * kFrames, 4), bytes += "WAVEfmt ", put(16, 4);
    // Uncompressed samples, one channel, 44100 frames and 88200 bytes a second, 2 bytes a frame,
    // 16 bits a sample.
    put(1, 2), put(1, 2), put(44100, 4), put(88200, 4), put(2, 2), put(16, 2);
    bytes += "data", put(2 * kFrames, 4);
    for (int frame = 0; frame < kFrames; ++frame) {
        // A period of 100 frames at 44100 Hz gives 441 Hz.
        const double angle = 2 * std::numbers::pi * frame / 100;
        // The two amplitudes add up to 28000 at most, which stays inside 16 bits. The decay makes
        // the places in the sample differ in level.
        put(static_cast<int>(std::exp(-frame / 15000.0) * (20000 * std::sin(angle) + 8000 * std::sin(2 * angle))), 2);
    }
    return bytes;
}

// Adds the openers and the queued answers to file and error dialogs, with one good and one broken
// sample on disk.
class GeneratorWindows : public OscillatorTest {
protected:
    // This window blocks until it is closed, so its actions must be queued first. The step window
    // returns at once and is used after the call.
    void OpenShapeWindow() { ClickButton(Find(u"Trackers"), u"edit", 0); }
    void OpenStepWindow() { ClickButton(Find(u"Trackers"), u"edit", 1); }

    void ThenChoose(const YString& path) {
        // The path is captured by value because the action runs after this method has returned.
        Then([this, path] { ChooseFile(*this, path); });
    }
    void ThenDismissAnError() {
        Then([this] {
            EXPECT_EQ(FrontWindow().GetCaption(), u"Error");
            HitKey(YKey::Escape);
        });
    }

    // Must be declared before the two paths, whose initializers write into it.
    TemporaryFolder folder;
    const YString tone = folder.Write(u"tone.wav", ToneFile());
    const YString damaged = folder.Write(u"damaged.wav", "RIFF");
};

TEST_F(GeneratorWindows, TheDrawnShapeSoundsAtOnceAndIsGoneAfterCancel) {
    Enter(u"EnvelopeDepth", u"50");
    // Taken after the depth is set, as Cancel has to bring back the sound from just before the
    // window opened.
    const YSignalGenerator::Table before = generator.GetTable();
    Then([&] {
        auto& graph = Find<YGraphEditor>(u"graph");
        DoubleClick(graph, PlotPoint(graph, 0.7, 0.9));
        EXPECT_NE(generator.GetTable(), before);
        ExpectNothingClipped(u"generator-envelope");
        Click(Find(u"cancelbutton"));
    });
    OpenShapeWindow();
    EXPECT_EQ(generator.GetTable(), before);

    // Destroys the editor while its window is still waiting. The call below must return all the
    // same, and the plug-in must have forgotten the editor.
    Then([&] { window.reset(); });
    OpenShapeWindow();
    EXPECT_EQ(plugin.Effect().record.editor, nullptr);
}

TEST_F(GeneratorWindows, StepsGetTheChosenShapeWhileItsButtonIsDown) {
    Enter(u"StepDepth", u"100");
    // Drops what the depth sent, so that the lists below hold nothing but step parameters.
    TakeSent();
    OpenStepWindow();
    Click(Find(u"Type19"));
    // There are 8 steps: 0.3 * 8 = 2.4 hits step 2, counted from 0, and a height of 0.75 means 2 *
    // 0.75 - 1 = 0.5.
    ClickInPlot(u"graph", 0.3, 0.75);
    EXPECT_EQ(TakeSent(), (Indexes{stepValues + 2, stepTypes + 2}));
    // The second click lets the button up, so the next step gets a value but no type.
    Click(Find(u"Type19"));
    ClickInPlot(u"graph", 0.4, 1);
    EXPECT_EQ(TakeSent(), (Indexes{stepValues + 3}));
    EXPECT_EQ(generator.steps.types, (decltype(generator.steps.types){0, 0, 19}));
    // 5 / 16 of the cycle is the middle of step 2, as 2.5 / 8 is the same fraction.
    EXPECT_NEAR(generator.GetTable()[kCycleLength * 5 / 16], 0.5, 0.02);

    // A right click resets a step to its base, which is -1 at first and 0 once the caption button
    // has been clicked.
    for (const double base : {-1.0, 0.0}) {
        auto& graph = Find<YGraphEditor>(u"graph");
        RightClick(graph, PlotPoint(graph, 0.05, 0.8));
        EXPECT_EQ(generator.steps.values[0], base);
        ClickCaptionButton(FrontWindow(), u"StepBaseLowest");
    }
}

TEST_F(GeneratorWindows, CancelUndoesRandomSteps) {
    Enter(u"StepDepth", u"100");
    const StepSequence before = generator.steps;
    const YSignalGenerator::Table sound = generator.GetTable();
    OpenStepWindow();
    Enter(u"Count", u"12");
    SetRandomState(1);  // The next draw is 41.
    Click(Find(u"RandomValues"));
    SetRandomState(1);
    Click(Find(u"RandomShapes"));
    // (41 - 16383) / 16384 is about -0.9974. The state is set again before the shapes, so their
    // first draw is 41 too, and 41 % 37 is type 4.
    EXPECT_EQ(generator.steps.values[0], (41 - 16383) / 16384.0f);
    EXPECT_EQ(generator.steps.types[0], 41 % 37);
    // Index 12 is the first one past the count of 12, and random draws must leave it alone.
    EXPECT_EQ(generator.steps.values[12], before.values[12]);
    EXPECT_EQ(generator.steps.types[12], 0);
    ExpectNothingClipped(u"generator-steps");

    Click(Find(u"cancelbutton"));
    EXPECT_TRUE(generator.steps == before);
    EXPECT_EQ(generator.GetTable(), sound);
}

TEST_F(GeneratorWindows, AnUnknownStepTypeIsKeptAndRenderedFlat) {
    Enter(u"StepDepth", u"100");
    OpenStepWindow();
    // A type of -1 is stored as 255. Types2 lies beyond the count of 2 and is ignored.
    YXmlItem preset = ParseXmlText(R"(<preset Count="2" Item0="1" Item1="-1" Types0="-1" Types2="5"/>)");
    Find<GeneratorStepEditor>(u"StepSequencerEditor").presets.LoadPresetItem(preset);
    Settle();
    EXPECT_EQ(generator.steps.types, (decltype(generator.steps.types){255}));
    // These frames lie in the first of the two steps, whose value is 1.
    for (const int frame : {10, 1500, 4000}) EXPECT_FLOAT_EQ(generator.GetTable()[frame], 1);
}

TEST_F(GeneratorWindows, AdvancedSettingsSoundAtOnceAndFollowAutomation) {
    // Beyond what the control allows, so opening the window brings it down to 1.
    generator.operations.halve = 3;
    Click(Find(u"Advanced"));
    EXPECT_EQ(generator.operations.halve, 1);
    Enter(u"Halve", u"0");
    // The four parameters of the group go out together, though only Halve was typed.
    EXPECT_EQ(TakeSent(), (Indexes{operations, operations + 1, operations + 2, operations + 3}));

    Enter(u"3", u"50");
    Enter(u"8phase", u"90");
    EXPECT_EQ(TakeSent(), (Indexes{addedHarmonics + 2, addedHarmonics + 13}));
    EXPECT_GT(DistanceFromShape(kDefaultSignalShape), 0.1);

    auto& curve = FindControl(Find(u"Transform"), u"Graph");
    EXPECT_FALSE(curve.IsEnabledForInput());
    ClickCaptionButton(Find(u"Transform"), u"Enabled");
    EXPECT_TRUE(generator.operations.transformEnabled && curve.IsEnabledForInput());

    // Skew runs from -100% to 100%, so 0.75 means 2 * 0.75 - 1 = 50%.
    plugin.SetParameter(operations + 1, 0.75, false);
    plugin.PlayCycle();
    plugin.UpdatePendingEditors();
    EXPECT_EQ(Find<YControlValue>(u"Skew").GetContent()->text, u"50.0%");
    ExpectNothingClipped(u"generator-advanced");
}

TEST_F(GeneratorWindows, ACustomSampleIsMixedInOnceItHasLoaded) {
    Click(Find(u"Advanced"));
    // The file choice comes first and the error box after it, so they are queued in that order.
    ThenChoose(damaged);
    ThenDismissAnError();
    ClickCaptionButton(Find(u"CustomSample"), u"Load");
    EXPECT_FALSE(generator.customSample.on || Find(u"Depth").IsEnabledForInput());

    ThenChoose(tone);
    ClickCaptionButton(Find(u"CustomSample"), u"Load");
    Click(Find(u"Depth"));
    EXPECT_GT(DistanceFromShape(kDefaultSignalShape), 0.1);
}

TEST_F(GeneratorWindows, TheHarmonicsGeneratorAnalysesASampleAndKeepsItWhenTheNextFails) {
    ShowHarmonics();
    Click(Find(u"Generator"));
    const std::uint64_t seed = generator.recipe.seed;
    Click(Find(u"NewSeed"));
    EXPECT_NE(generator.recipe.seed, seed);
    EXPECT_EQ(Find<YEdit>(u"Log").GetText(), u"Sample not loaded or too short.");
    Enter(u"Slope", u"-20");
    // The indexes are sorted, so this also shows that nothing below the recipe's area was sent.
    EXPECT_EQ(TakeSent().front(), recipe);

    ThenChoose(tone);
    Click(Find(u"File"));
    const YString path = generator.recipe.sampleFilePath;
    ThenChoose(damaged);
    ThenDismissAnError();
    Click(Find(u"File"));
    EXPECT_EQ(generator.recipe.sampleFilePath, path);

    auto& sample = Find<YGraphEditor>(u"Sample");
    // The position follows the drag to its end, so 0.4 counts and not the start at 0.2.
    Drag(sample, PlotPoint(sample, 0.2, 0.5), PlotPoint(sample, 0.4, 0.5));
    EXPECT_NEAR(generator.recipe.samplePosition, 0.4, 0.01);
    EXPECT_GE(Find<YEdit>(u"Log").GetText().FindNoCase(u"Detected pitch 441"), 0);
    ExpectNothingClipped(u"generator-recipe");
}

TEST_F(GeneratorWindows, TheHarmonicsGeneratorReloadsAStoredSampleOrSaysWhyNot) {
    ShowHarmonics();
    generator.recipe.sampleFilePath = folder.Path(u"gone.wav");
    ThenDismissAnError();
    Click(Find(u"Generator"));
    // Leaves a noise of 80 behind in the window, to be told apart from the recipe's own value
    // below.
    Enter(u"Noise", u"80");
    Click(Find(u"closebutton"));

    // Resets the fields that are not named here, so the noise is 0 again.
    generator.recipe = {.sampleFilePath = tone};
    Click(Find(u"Generator"));
    EXPECT_EQ(generator.loadedSample.FrameCount(), 22050);
    EXPECT_EQ(generator.recipe.noise, 0) << "The window's saved state has no say.";
}

TEST_F(GeneratorWindows, FollowAPresetThatIsLoadedWhileTheyAreOpen) {
    YSignalGenerator other;
    other.steps.count = 5;
    other.steps.baseLowest = false;
    other.operations.transformEnabled = other.customSample.on = true;
    YXmlItem preset(u"preset");
    other.SavePreset(preset);

    OpenStepWindow();
    // Taken now, because Find looks in the front window and the next one will cover this.
    auto& steps = Find<YGraphEditor>(u"graph");
    FindControl<YButton>(*editor, u"Advanced").PerformClick();  // The first window covers it.
    Settle();
    generator.presets.LoadPresetItem(preset);
    Settle();
    // Five steps have six borders, with a mark at each.
    EXPECT_EQ(steps.xAxis.renderer->GetMarks().size(), 6u);
    EXPECT_EQ(steps.yAxis.range.minimum, -1);
    EXPECT_TRUE(FindControl(Find(u"Transform"), u"Graph").IsEnabledForInput());
    EXPECT_TRUE(Find(u"Depth").IsEnabledForInput());
}

TEST_F(GeneratorWindows, TheHarmonicsGeneratorFollowsTheEditorsRandomizeButton) {
    ShowHarmonics();
    Click(Find(u"Generator"));
    auto& log = Find<YEdit>(u"Log");
    FindControl<YButton>(FindControl(*editor, u"ModeHarmonics"), u"Random").PerformClick();
    Settle();
    EXPECT_EQ(log.GetText(), u"Sample not loaded or too short.");
}

TEST_F(GeneratorWindows, SurviveRandomUseAndDieWithTheirEditor) {
    const std::function<void()> openers[]{[&] { OpenStepWindow(); }, [&] { Click(Find(u"Advanced")); },
                                          [&] { ShowHarmonics(), Click(Find(u"Generator")); }};
    for (const auto& open : openers) {
        // Without events the window is still untouched when the next Open destroys its editor,
        // with 60 it may be in any state.
        for (const int events : {0, 60}) {
            // The last round may have left the harmonics mode on, and Open shows the editor in the
            // generator's mode.
            generator.mode = SignalGeneratorMode::Normal;
            Open();
            open();
            if (events > 0) FeedRandomEvents(2, events);
        }
    }
}

}  // namespace
}  // namespace ondrima
