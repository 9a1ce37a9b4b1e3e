/*
 * Checks the waveform a signal generator renders, from the fixed tables of shapes up to the
 * finished cycle. Settings are changed directly on the generator and take effect with Compute,
 * which combines shape, envelope, steps, sample and operations, or sums harmonics, and scales the
 * result. Most expected cycles are formulas over one turn, brought to the same peak before they
 * are compared. Further tests cover quiet, smoothed and wild settings, the step sequencer, the way
 * back from a waveform to harmonics, and copies.
 */
#include <gtest/gtest.h>

#include <functional>

#include "audio/generator/YSignalGenerator.h"
#include "support/common/AllocationCounter.h"
#include "support/common/Printers.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

using std::numbers::pi;
constexpr int kTriangle = 1, kFullSaw = 13;

// Takes the angle in whole turns, so 0.25 gives 1 and a phase can be added as a fraction of a
// cycle.
double Sin(double turns) {
    return std::sin(2 * pi * turns);
}

/// One cycle of a formula over 0 to 1, at a peak of 1.
std::vector<float> Normalized(const std::function<double(double)>& formula) {
    std::vector<float> cycle(kCycleLength);
    float peak = 0;
    for (int n = 0; n < kCycleLength; ++n) {
        cycle[n] = static_cast<float>(formula(static_cast<double>(n) / kCycleLength));
        peak = std::max(peak, std::abs(cycle[n]));
    }
    // The formula must differ from 0 somewhere, or this would divide by 0.
    for (float& value : cycle) value /= peak;
    return cycle;
}

TEST(SignalShapes, HaveTheirKnownValues) {
    struct Case {
        int shape, index;
        double value;
    };
    // Index 1024 is an eighth of a cycle, where the triangle, shape 1, has climbed to 0.5. Shape
    // 13 falls from 1 to -1, so three quarters of the way it is at -0.5. In the last case the
    // remainder is 39906, which gives -0.920188.
    for (const auto [shape, index, value] : {Case{0, 1024, 0.0625},
                                             {1, 1024, 0.5},
                                             {1, 7168, -0.5},
                                             {2, 1024, 0.0625},
                                             {3, 1024, 0.25},
                                             {4, 5120, -0.5},
                                             {5, 2048, 1},
                                             {5, 4096, 0},
                                             {6, 2048, 0.5},
                                             {7, 256, 0.33306},
                                             {8, 0, 0},
                                             {8, 8191, 0},
                                             {9, 1024, 0.840896},
                                             {10, 1024, 0.93303},
                                             {11, 0, 0},
                                             {11, 15, 1},
                                             {11, 4095, 0},
                                             {11, 4111, -1},
                                             {12, 4096, 0.5},
                                             {13, 6144, -0.5},
                                             {14, 0, -0.9976806},
                                             {15, 0, (0xCCDD1122u % 1000000) * 0.000002 - 1}})
        EXPECT_NEAR(GetSignalShape(shape)[index], value, 1e-5) << shape << " at " << index;
}

TEST(StepShapes, StandInTheirStoredOrder) {
    struct Case {
        int type;
        const char16_t* name;
        int index;
        double value;
    };
    // A step shape runs over indexes 0 to 1023, so 341 and 682 are exactly one and two thirds of
    // the way. "Sqr down" at two thirds is (1 - 2/3) squared, or 1/9. Types outside 0 to 36 give
    // the default, which is 1 throughout.
    for (const auto [type, name, index, value] : {Case{0, u"Default", 5, 1},
                                                  {4, u"Sqr down", 682, 1 / 9.0},
                                                  {11, u"Sine up", 341, 0.25},
                                                  {15, u"Step left", 511, 0},
                                                  {16, u"Step right", 511, 1},
                                                  {18, u"Saw down", 341, 1 / 3.0},
                                                  {20, u"Sine saw down", 341, 0.25},
                                                  {21, u"Wobble 1", 341, std::pow(1 / 3.0, 1.6)},
                                                  {26, u"Wobble 2", 682, std::pow(1 / 3.0, 0.625) * 14 / 15},
                                                  {33, u"Wobble 1 mirror", 682, std::pow(1 / 3.0, 0.625)},
                                                  {36, u"Wobble 4 mirror", 1023, 0},
                                                  {37, u"Default", 1023, 1},
                                                  {-1, u"Default", 0, 1}}) {
        EXPECT_EQ(YString(GetStepShapeName(type)), name);
        EXPECT_NEAR(GetStepShape(type)[index], value, 1e-6) << type;
    }
}

TEST(Waveform, FollowsItsFormula) {
    using Settings = SignalSettings;
    // A case changes a new generator and names the formula it should then follow. Only the form of
    // the formula counts, since Normalized removes its scale.
    struct Case {
        const char* what;
        std::function<void(Settings&)> change;
        std::function<double(double)> formula;
        double tolerance = 1e-5;
    };
    const auto square = [](double x) { return x < 0.5 ? 1 : -1; };
    // The arcsine straightens the sine into a triangle: an eighth of a turn gives asin(0.707) * 2
    // / pi = 0.5. The default envelope has the same corners, 1 at 0.25 and -1 at 0.75.
    const auto triangle = [](double x) { return std::asin(Sin(x)) * 2 / pi; };
    // The sample is a sine a quarter turn ahead. Mixed equally with the plain sine, it gives a
    // sine an eighth of a turn ahead.
    const auto withCosine = [](Settings& s, double depth) {
        s.customSample.on = true;
        s.customSample.depth = depth;
        std::ranges::copy(Normalized([](double x) { return Sin(x + 0.25); }), s.customSample.values.begin());
    };
    // Position 5.5 is the mean of shapes 5 and 6. At a depth of 0.5 the steps weigh half as much
    // as a bare shape, but as much as the envelope. A phase of 1.25 is held at 1, a whole cycle,
    // where wrapping would leave a quarter. A full skew of -log10(2) gives the exponent 2, and
    // harmonicLevels[1] is the third harmonic, as the list starts at the second.
    const Case cases[]{
        {"new", [](Settings&) {}, Sin, 1e-7},
        {"morph", [](Settings& s) { s.shapePosition = 5.5; },
         [](double x) { return 1.5 * Sin(x) + 0.3 * Sin(2 * x) + 0.1 * Sin(4 * x); }},
        {"beyond the last shape", [](Settings& s) { s.shapePosition = 99; },
         [](double x) { return GetSignalShape(15)[static_cast<int>(x * kCycleLength)]; }},
        {"envelope", [](Settings& s) { s.envelopeDepth = 1; }, triangle},
        {"half envelope", [](Settings& s) { s.envelopeDepth = 0.5; }, [&](double x) { return Sin(x) + triangle(x); }},
        {"steps", [](Settings& s) { s.steps.count = 2, s.steps.depth = 1; }, square},
        {"steps over the shape", [](Settings& s) { s.steps.count = 2, s.steps.depth = 0.5; },
         [&](double x) { return 0.5 * Sin(x) + 0.25 * square(x); }},
        {"steps over the envelope", [](Settings& s) { s.steps.count = 2, s.steps.depth = 0.5, s.envelopeDepth = 1; },
         [&](double x) { return triangle(x) + square(x); }},
        {"sample", [&](Settings& s) { withCosine(s, 0.5); }, [](double x) { return Sin(x + 0.125); }},
        {"sample over the envelope", [&](Settings& s) { withCosine(s, 0.5), s.envelopeDepth = 1; },
         [&](double x) { return triangle(x) + Sin(x + 0.25); }},
        {"sample off", [&](Settings& s) { withCosine(s, 1), s.customSample.on = false; }, Sin},
        {"phase", [](Settings& s) { s.operations.phase = -0.25; }, [](double x) { return Sin(x - 0.75); }},
        {"phase beyond a cycle", [](Settings& s) { s.operations.phase = 1.25; }, Sin},
        {"skew", [](Settings& s) { s.operations.skew = 1; }, [](double x) { return Sin(((4 * x - 6) * x + 3) * x); },
         2e-3},
        {"full skew", [](Settings& s) { s.operations.fullSkew = -std::log10(2); },
         [](double x) { return Sin(1 - (1 - x) * (1 - x)); }, 2e-3},
        {"halve", [](Settings& s) { s.operations.halve = 0.5; },
         [](double x) { return Sin(x < 0.75 ? x / 1.5 : 2 * x - 1); }, 3e-3},
        {"added harmonic",
         [](Settings& s) { s.operations.harmonicLevels[1] = -0.5, s.operations.harmonicPhases[1] = 0.1; },
         [](double x) { return Sin(x) - 0.5 * Sin(3 * x + 0.1); }},
        {"time backwards",
         [](Settings& s) {
             s.operations.transformEnabled = true;
             // With the two ends exchanged, index n reads the cycle at 1 - n / 8191. The line runs
             // from the first sample to the last, which is 8191 steps and not 8192, hence the
             // factor in the formula.
             std::swap(s.operations.transform.points[0].y, s.operations.transform.points[1].y);
         },
         [](double x) { return Sin(-x * 8192 / 8191); }},
        {"rectified",
         [](Settings& s) {
             s.operations.amplitudeTransformEnabled = true;
             // Levels are mapped along straight lines between these points, so -0.5 becomes 0.5
             // and the sine is folded upwards.
             s.operations.amplitudeTransform.points = {{-1, 1}, {0, 0}, {1, 1}};
         },
         [](double x) { return std::abs(Sin(x)); }},
        {"harmonics",
         [](Settings& s) {
             s.mode = SignalGeneratorMode::Harmonics;
             // A magnitude counts by its square, so 0.5 sounds at 0.25. The fourth entry lies
             // beyond the count and must stay silent.
             s.harmonics = {.count = 3, .magnitudes{1, 0, 0.5, 1}, .phases{0, 0, 0.25}};
         },
         [](double x) { return Sin(x) + 0.25 * Sin(3 * x + 0.25); }},
    };
    for (const Case& test : cases) {
        YSignalGenerator generator;
        test.change(generator);
        generator.Compute();
        EXPECT_LE(LargestDifference(generator.GetCycle(), Normalized(test.formula)), test.tolerance) << test.what;
        // The table ends with its first value once more, after the cycle. The square wave shows
        // this, as its cycle starts at 1 and ends at -1.
        EXPECT_EQ(generator.GetTable().back(), generator.GetTable().front()) << test.what;
    }
}

TEST(Waveform, IsNotRaisedToFullScaleWhenVeryQuiet) {
    YSignalGenerator generator;
    generator.steps.depth = 1;
    // Steps of 0.05 come out at 0.5, ten times as high, where full scale would need a factor of
    // twenty.
    generator.steps.values.fill(0.05f);
    generator.Compute();
    EXPECT_FLOAT_EQ(generator.GetCycle()[100], 0.5);

    generator.mode = SignalGeneratorMode::Harmonics;
    // Without harmonics the peak is 0. The cycle must then be silent, and a division by that peak
    // would fail the comparison with NaN.
    generator.harmonics.count = 0;
    generator.Compute();
    EXPECT_EQ(RootMeanSquare(generator.GetCycle()), 0);
}

TEST(Waveform, IsSmoothedAroundItsEnds) {
    for (const double smoothness : {0.1, 0.2}) {
        YSignalGenerator plain, rotated;
        for (YSignalGenerator* generator : {&plain, &rotated})
            generator->shapePosition = kFullSaw, generator->smoothness = smoothness;
        // Half a cycle of phase moves the jump from the ends of the cycle to its middle. Both must
        // be smoothed alike, so smoothing has to read on across the ends: index 0 of the plain
        // cycle matches index 4096 of the rotated one.
        rotated.operations.phase = 0.5;
        plain.Compute();
        rotated.Compute();
        EXPECT_LT(std::abs(plain.GetCycle()[0]), 0.1);  // Halfway up the jump.
        EXPECT_LT(LargestDifference(plain.GetCycle().first<4096>(), rotated.GetCycle().last<4096>()), 1e-5);
    }
}

TEST(Waveform, SurvivesSettingsOutOfRange) {
    for (const double wild : {2.0, -2.0, 1e30, -1e30, double{INFINITY}, double{NAN}}) {
        YSignalGenerator generator;
        ShapeOperations& operations = generator.operations;
        // Settings are not put back, so the wild values pile up until the last round has all ten
        // at once.
        for (double* setting : {&generator.shapePosition, &generator.envelopeDepth, &generator.smoothness,
                                &generator.steps.depth, &operations.phase, &operations.skew, &operations.fullSkew,
                                &operations.halve, &operations.harmonicLevels[6], &operations.harmonicPhases[6]}) {
            *setting = wild;
            // NaN is not greater than 0, so it takes the count of -1. Neither count may lead
            // outside the 32 steps, nor may type 255 lead outside the shapes.
            generator.steps.count = wild > 0 ? 1000 : -1;
            generator.steps.types.fill(255);
            generator.Compute();
            // A NaN in the table fails this comparison too.
            for (const float value : generator.GetTable()) ASSERT_LE(std::abs(value), 1.0001) << wild;
        }
    }
}

TEST(Waveform, IsRenderedAgainWithoutAllocating) {
    YSignalGenerator generator;
    generator.envelopeDepth = generator.steps.depth = generator.smoothness = 0.5;
    generator.operations.transformEnabled = generator.operations.amplitudeTransformEnabled = true;
    // The first rendering is not counted, as it may set up what later ones reuse.
    generator.Compute();
    EXPECT_EQ(CountAllocations([&] { generator.Compute(); }), 0);
}

TEST(StepSequencer, SharesTheCycleAndShapesEachStep) {
    YSignalGenerator generator;
    generator.steps.count = 3;
    generator.steps.values = {1, -1, 0.5};
    generator.steps.types[2] = 1;  // "Linear up"
    Cycle steps;
    // Three steps share 8192 samples, so they begin at 0, 2730 and 5461. The depth halves the
    // values of the steps but not the base: the last step climbs from -1 to 0.5 * 0.5 = 0.25.
    generator.RenderStepSequencer(steps, 0.5);
    EXPECT_EQ((std::array{steps[2729], steps[2730], steps[5460], steps[5461], steps[8191]}),
              (std::array{0.5f, -0.5f, -0.5f, -1.0f, 0.25f}));

    // The climb now starts from 0 instead of -1.
    generator.steps.baseLowest = false;
    generator.RenderStepSequencer(steps, 1);
    EXPECT_EQ((std::array{steps[5461], steps[8191]}), (std::array{0.0f, 0.5f}));
}

TEST(StepSequencer, SoundsAsItsShapeIsDrawn) {
    YSignalGenerator generator;
    generator.steps.count = 1;
    generator.steps.values[0] = 0.5;
    // 36 is the last type with its own shape. Types 37 and 255 lie beyond it and must sound as
    // GetStepShape draws them.
    for (const int type : {1, 36, 37, 255}) {
        generator.steps.types[0] = static_cast<std::uint8_t>(type);
        Cycle steps;
        generator.RenderStepSequencer(steps, 1);
        const StepShape& drawn = GetStepShape(type);
        // Index 8191 falls on 8191 * 1024 / 8192, cut to 1023, the last point of the drawn shape.
        for (const int n : {0, 4096, 8191})  // From the lowest value, 0 and 1 of the shape span -1 to the step's.
            EXPECT_NEAR(steps[n], drawn[n * kStepShapeLength / kCycleLength] * 1.5 - 1, 1e-6) << type << " " << n;
    }
}

TEST(HarmonicsFromWaveform, GiveBackWhatWasRendered) {
    YSignalGenerator generator;
    generator.mode = SignalGeneratorMode::Harmonics;
    const HarmonicSeries series{.count = 4, .magnitudes{1, 0.5, 0, 0.25}, .phases{0.125, 0.75, 0, 0.5}};
    generator.harmonics = series;
    generator.Compute();
    // Compute is not called again, so the cycle still holds the harmonics although the mode says
    // otherwise.
    generator.mode = SignalGeneratorMode::Normal;
    // All magnitudes and phases are cleared, so none of the old ones can be mistaken for a result.
    // The count of 9 is to be kept.
    generator.harmonics = {.count = 9};

    generator.SetHarmonicsFromWaveform(generator.GetCycle());
    EXPECT_EQ(generator.mode, SignalGeneratorMode::Harmonics);
    EXPECT_EQ(generator.harmonics.count, 9);
    // The cycle was scaled when it was rendered, so the magnitudes must be brought back to a
    // largest value of 1. Their squares must be undone as well.
    EXPECT_LT(LargestDifference(generator.harmonics.magnitudes, series.magnitudes), 1e-3);
    EXPECT_LT(LargestDifference(generator.harmonics.phases, series.phases), 1e-4);
}

TEST(SignalGenerator, CopySharesTheLockAndMayOutliveItsSource) {
    auto source = std::make_unique<YSignalGenerator>();
    source->shapePosition = kTriangle;
    source->loadedSample.SetSampleBufferSize(2, 5);
    // The chosen preset is not copied, so the copy stays at index 0.
    source->presets.SetCurrentPresetIndex(3);
    source->Compute();

    YSignalGenerator copy;
    copy.CopyFrom(*source);
    EXPECT_TRUE(static_cast<SignalSettings&>(copy) == static_cast<SignalSettings&>(*source));
    EXPECT_EQ(&copy.GetLock(), &source->GetLock());
    // The copy uses the source's lock, so that lock must live on after the source is gone. The
    // last Compute runs in that state.
    source.reset();
    // The rendered cycle was copied along with the settings, as the copy has not called Compute
    // yet.
    EXPECT_EQ(copy.GetCycle()[1024], 0.5);
    EXPECT_EQ(copy.loadedSample.FrameCount(), 5);
    EXPECT_EQ(copy.presets.GetCurrentPresetIndex(), 0);
    copy.Compute();
}

}  // namespace
}  // namespace ondrima
