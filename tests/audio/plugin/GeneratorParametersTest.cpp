/*
 * Checks a signal generator whose settings are spread over several adapters, one after another in
 * the host's numbering. The tests send positions in through the rig and compare the generator's
 * fields, its change flags and the texts shown; they also fire editor events and collect the
 * indexes reported to the host. Where chance is involved, the random state is set first, so
 * results can be computed from known draws. The last test repeats the path with a complete
 * plug-in, from an automated value to the sound and through a saved state.
 */
#include "FakePlugin.h"
#include "ParameterRig.h"
#include "audio/plugin/GeneratorEditor.h"
#include "base/core/Random.h"
#include "support/audio/GeneratorEffect.h"

namespace ondrima {
namespace {

// Where the areas start.
constexpr int kStepValues = 4, kStepTypes = 36, kOperations = 68, kAddedHarmonics = 72, kRecipe = 86, kHarmonics = 96;

struct RecordingEditor final : GeneratorEditor {
    void ShowChanges() override { ++redraws; }
    void RefreshViewer(Viewer refreshed) override { viewer = refreshed; }

    int redraws = 0;
    std::optional<Viewer> viewer;
};

class GeneratorParameters : public PluginTest {
protected:
    GeneratorParameters() {
        record.name = u"LFO";
        record.outerPath = u"Band";
        record.object = &generator;
        record.orderKey = 5;
        record.exposesHarmonics = true;
        rig.Load({}, {&record});
    }

    /// The parameters that the host has been told of since the last time.
    std::vector<int> TakeSent() {
        std::vector<int> indexes;
        // The exchange empties the list as it is read, so each call returns just what was sent
        // since the one before.
        for (const auto& [index, value] : std::exchange(rig.sent, {})) indexes.push_back(index);
        return indexes;
    }

    YSignalGenerator generator;
    YCompoundParameterInfo record;
    ParameterRig rig;
};

TEST_F(GeneratorParameters, ComeInAreasBehindTheShape) {
    // The last area starts at 96 and holds a level and a phase for 64 harmonics: 96 + 128 = 224.
    EXPECT_EQ(rig.GetValueCount(), 224);
    EXPECT_EQ(rig.At(0).orderKey, 5);
    EXPECT_EQ(rig.At(kStepValues).orderKey, 78);

    record.exposesHarmonics = false;
    ParameterRig plain;
    plain.Load({}, {&record});
    // Without exposed harmonics the numbering ends at 86, where the recipe would start, so the
    // recipe's ten parameters disappear too.
    EXPECT_EQ(plain.GetValueCount(), 86);
}

TEST_F(GeneratorParameters, MapTheHostsValuesOntoTheSettings) {
    struct Case {
        int index;
        const char16_t* identifier;
        double position;
        std::function<double()> stored;
        double value;
        const char16_t *text, *typed;
    };
    YSignalGenerator& g = generator;
    // Shape 3 is 0.2 * 15. A step type is one of 37 equal slices, so 19 / 37 gives type 19. The
    // phase is held as a float, hence the expected 0.1f and the wider tolerance when it is read
    // back.
    const Case cases[]{
        {0, u"Shape", 0.2, [&] { return g.shapePosition; }, 3, u"Sine power 4", u"3"},
        {3, u"Smoothness", 0.5, [&] { return g.smoothness; }, 0.5, u"50.0%", u"50"},
        {kStepValues + 31, u"Step sequencer - Value 32", 0.25, [&] { return g.steps.values[31]; }, -0.5, u"-50.0%",
         u"-50"},
        {kStepTypes, u"Step sequencer - Shape 1", 19 / 37.0, [&] { return g.steps.types[0]; }, 19, u"Sine saw", u"19"},
        {kOperations + 2, u"Transformations - Full skew", 0.75, [&] { return g.operations.fullSkew; }, 0.5, u"50.0%",
         u"50%"},
        {kAddedHarmonics + 13, u"Shape harmonics - Phase 7", 0.1, [&] { return g.operations.harmonicPhases[6]; }, 0.1f,
         u"10.0%", u"10"},
        {kRecipe + 5, u"Post-processor - Sharpen", 0.25, [&] { return g.recipe.sharpen; }, -0.5, u"-50.0%", u"-50"},
        {kHarmonics + 127, u"Harmonics - Phase 64", 0.5, [&] { return g.harmonics.phases[63]; }, 0.5, u"50.0%", u"50"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.index);
        const AutomationAdapter& adapter = rig.At(test.index);
        const int own = rig.In(test.index);
        EXPECT_EQ(rig.GetParameterID(test.index), YString(u"Band - LFO - ") + test.identifier);
        // Asked before anything is set, so the text has to follow from the position alone and not
        // from the stored value.
        EXPECT_EQ(adapter.GetParameterValueNameFrom01(own, test.position), test.text);
        EXPECT_NEAR(adapter.ParseParameterValueName(own, test.typed), test.position, 1e-12);

        generator.changed = false;
        rig.SetParameter(test.index, test.position, true);
        EXPECT_DOUBLE_EQ(test.stored(), test.value);
        EXPECT_NEAR(rig.GetParameter(test.index), test.position, 1e-8);
        EXPECT_EQ(adapter.GetParameterValueName(own), test.text);
        EXPECT_TRUE(generator.changed);
        // Only the changed flag is reset by hand, so the harmonics case, which follows the recipe
        // case, also shows that recipeChanged does not stay set.
        EXPECT_EQ(generator.recipeChanged, test.index == kRecipe + 5);
    }
    EXPECT_EQ(rig.effect.changes, std::ssize(cases));

    rig.SetParameter(kStepTypes, 1, false);
    // Position 1 would be slice 37, one past the end, and is held at the last type, 36; a typed 40
    // is limited in the same way.
    EXPECT_EQ(generator.steps.types[0], 36);
    EXPECT_EQ(rig.At(kStepTypes).ParseParameterValueName(0, u"40"), 36 / 37.0);

    generator.steps.types[0] = 255;  // A step preset may hold a type that has no shape, and that sounds flat.
    EXPECT_EQ(rig.GetParameter(kStepTypes), 0);
    EXPECT_EQ(rig.At(kStepTypes).GetParameterValueNameFrom01(0, rig.GetParameter(kStepTypes)), u"Default");
}

TEST_F(GeneratorParameters, TellTheHostOfEachEditOnce) {
    RecordingEditor editor;
    record.editor = &editor;
    // The second round of connections must leave no second set of listeners, or the lists below
    // would come out doubled.
    for (int times = 0; times < 2; ++times)
        for (const AutomationAdapterPtr& adapter : rig.adapters) adapter->ConnectEditor();
    using Indexes = std::vector<int>;

    editor.OnShapeChange.Fire();
    editor.OnPhaseChange.Fire();
    editor.OnOperationsChange.Fire();
    EXPECT_EQ(TakeSent(), (Indexes{0, 1, 2, 3, 68, 68, 69, 70, 71}));
    editor.OnStepValueChange.Fire({nullptr, 7});
    editor.OnStepTypeChange.Fire({nullptr, 7});
    EXPECT_EQ(TakeSent(), (Indexes{kStepValues + 7, kStepTypes + 7, kStepTypes + 7}));
    editor.OnRecipeChange.Fire();
    EXPECT_EQ(TakeSent().size(), 10u);

    for (const int harmonic : {63, 64, 255}) {
        editor.OnHarmonicLevelChange.Fire({nullptr, harmonic});
        editor.OnHarmonicPhaseChange.Fire({nullptr, harmonic});
    }
    // Level and phase alternate, so harmonic 63 has the indexes 96 + 2 * 63 = 222 and 223.
    // Harmonics 64 and 255 lie beyond the 64 exposed ones and report nothing.
    EXPECT_EQ(TakeSent(), (Indexes{222, 223}));

    AttachmentTable control;
    // The table has no entry yet, and the dispatch must then fire nothing; the list below holds
    // just the two entries set afterwards.
    editor.DispatchByEntryParity(nullptr, control);
    for (const int entry : {5, 12}) {
        control.Set(GeneratorEditor::kAddedHarmonicTag, YCallbackArgument::Integer(entry));
        editor.DispatchByEntryParity(nullptr, control);
    }
    EXPECT_EQ(TakeSent(), (Indexes{kAddedHarmonics + 5, kAddedHarmonics + 12}));

    rig.SetParameter(kStepTypes, 0.5, false);
    rig.needsUpdate.load()->UpdateEditor();
    EXPECT_EQ(editor.redraws, 1);
    EXPECT_EQ(editor.viewer, GeneratorEditor::Viewer::StepSequencer);
}

TEST_F(GeneratorParameters, RandomizeTheShapeAndTheRecipeWithinTheirRanges) {
    // Copies only the settings part of the generator, as a snapshot to compare with after the
    // rounds.
    const SignalSettings before = generator;
    for (int round = 0; round < 20; ++round) {
        for (const AutomationAdapterPtr& adapter : rig.adapters) adapter->Randomize(0.9);
        EXPECT_TRUE(generator.steps.depth >= 0 && generator.steps.depth <= 1);
    }
    EXPECT_EQ(rig.effect.changes, 3 * 20);
    EXPECT_NE(generator.recipe.slope, before.recipe.slope);
    EXPECT_EQ(generator.steps.values, before.steps.values);
    EXPECT_TRUE(generator.operations == before.operations);
    EXPECT_GT(LargestDifference(generator.GetCycle(), GetSignalShape(kDefaultSignalShape)), 0.01);
}

TEST_F(GeneratorParameters, RandomizeTheShapeByTheAmountButTheCustomMorphAlwaysAnew) {
    // From state 1 the draws are 41, 18467 and 6334 out of 32767.
    const double first = 41 / 32767.0, second = 18467 / 32767.0, third = 6334 / 32767.0;
    struct Case {
        double amount, shape, stepDepth;
    };
    // Shape 12 is position 12 / 15 = 0.8. At amount 0.5 the first draw moves it to about 0.301, or
    // shape 4.52, and the depth drops to about 0.223. At amount 1 the shape's sum is negative and
    // stops at 0, while the depth is drawn anew as a twentieth power.
    for (const Case test : {Case{0, 12, 0.3},
                            {0.5, 15 * (0.8 + (first - 0.5) * 2 * 0.5), 0.3 + (third - 0.5) * 0.25},
                            {1, 0, std::pow(third, 20)}}) {
        generator.shapePosition = 12;
        generator.steps.depth = 0.3;
        // Set again for each case, because the previous Randomize has used up draws.
        SetRandomState(1);
        rig.At(0).Randomize(test.amount);
        EXPECT_NEAR(generator.shapePosition, test.shape, 1e-12) << test.amount;
        EXPECT_DOUBLE_EQ(generator.envelopeDepth, second) << test.amount;
        EXPECT_NEAR(generator.steps.depth, test.stepDepth, 1e-12) << test.amount;
    }
}

TEST_F(GeneratorParameters, AreMixedFromPresetsByChance) {
    generator.smoothness = 0.5;
    // The three presets are alike, so whichever ones are mixed, the smoothness comes out as 0.5.
    for (int count = 0; count < 3; ++count)
        generator.presets.AddCurrentAsPreset([](auto&&...) { return YString("Soft"); });
    // The mix happens when the divisor divides the draw: 41 % 41 is 0 and brings back 0.5, but 41
    // % 2 is 1 and leaves the 0.
    for (const auto& [divisor, smoothness] : {std::pair{2, 0.0}, {41, 0.5}}) {
        generator.smoothness = 0;
        record.chanceDivisor = divisor;
        SetRandomState(1);  // The next draw is 41.
        rig.effect.RandomizeSignalGeneratorsFromPresets();
        EXPECT_DOUBLE_EQ(generator.smoothness, smoothness);
    }
}

TEST_F(PluginTest, AGeneratorIsAutomatedByTheHostAndRestoredFromTheState) {
    const auto play = [](auto& plugin) { return plugin.host.Play(Channels(2, std::vector<float>(kCycleLength)))[0]; };
    FakePlugin<GeneratorEffect> first, second;
    ASSERT_EQ(first.GetParameterID(0), u"Oscillator - Shape");
    EXPECT_LT(LargestDifference(play(first), GetSignalShape(kDefaultSignalShape)), 1e-6);

    first.SetParameter(0, 1 / 15.0, false);
    play(first);  // The ramp.
    EXPECT_LT(LargestDifference(play(first), GetSignalShape(1)), 1e-6);

    ASSERT_TRUE(second.Load(first.Save()));
    EXPECT_NEAR(second.GetParameter(0), 1 / 15.0, 1e-9);
    // Unlike the first plug-in, the second gets no block for a ramp: a loaded shape has to sound
    // from the first sample.
    EXPECT_LT(LargestDifference(play(second), GetSignalShape(1)), 1e-6);
}

}  // namespace
}  // namespace ondrima
