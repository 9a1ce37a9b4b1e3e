/*
 * Checks where the harmonics of a generator come from: a recipe with a seed, a recording, or a
 * mixture of both. AnalyzeSample reads the recipe and the loaded sample, fills the harmonics and
 * leaves a message and the period it found, and Compute then renders them. Other tests cover a
 * file that can't be read, the order in which random settings are drawn, and a whole recording
 * taken as the custom sample.
 */
#include <gtest/gtest.h>

#include "audio/generator/YSignalGenerator.h"
#include "base/core/Random.h"
#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "base/streams/YStream.h"
#include "support/common/Signals.h"
#include "support/common/TemporaryFolder.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

// Makes a recording of one channel. The format is set first because it gives the channel its
// length, which the copy relies on.
YAudioFileData Recording(const std::vector<float>& samples, double rate = 44100) {
    YAudioFileData recording;
    recording.SetSampleFormat(1, rate, static_cast<int>(samples.size()), true);
    std::ranges::copy(samples, recording.Samples(0).begin());
    return recording;
}

// Stored seeds must keep their timbres. The figures are from a model in double precision.
TEST(HarmonicsGenerator, InventsTheTimbreOfItsSeed) {
    struct Case {
        HarmonicsRecipe recipe;
        double fundamental;
        double moment;  ///< The sum of each magnitude times its harmonic's number.
        double lastPhase;
    };
    // Members of the recipe that are not named keep their defaults, so a change of a default also
    // changes these figures.
    const Case cases[]{{{.seed = 7}, 0.107642, 39.8956, 0.478820},
                       {{.harmonicity = 0.25, .slope = 0.3, .fullness = 1, .seed = 8}, 0.018345, 170.6830, 0.652608},
                       {{.harmonicity = -0.25, .fullness = 0, .seed = 9, .sharpen = -0.5, .noise = 0.1},
                        0.247458,
                        1024.1908,
                        0.098119},
                       {{.harmonicity = -1, .seed = 10, .clean = 0.02, .compress = 0.9, .harmonize = 0.5},
                        0.950166,
                        1101.9930,
                        0.815353}};
    for (const Case& test : cases) {
        YSignalGenerator generator;
        generator.recipe = test.recipe;
        generator.AnalyzeSample();
        double moment = 0;
        // Magnitudes 1 and 0.5 would give 1 * 1 + 0.5 * 2 = 2. The moment thus shows a shift
        // between low and high harmonics that the fundamental alone would miss.
        for (int number = 1; const float magnitude : generator.harmonics.magnitudes) moment += magnitude * number++;
        EXPECT_NEAR(generator.harmonics.magnitudes[0], test.fundamental, 1e-5) << test.recipe.seed;
        // The expected moments run from about 40 to 1102, so the error is measured as a ratio.
        EXPECT_NEAR(moment / test.moment, 1, 1e-4) << test.recipe.seed;
        EXPECT_NEAR(generator.harmonics.phases.back(), test.lastPhase, 1e-6) << test.recipe.seed;
    }
}

TEST(HarmonicsGenerator, TakesOnePeriodOfTheSample) {
    YSignalGenerator generator;
    // One period is 44100 / 440 = 100.2 samples, which the message may report as 101 or 102.
    generator.loadedSample = Recording(Sine(44100, 440 / 44100.0));
    generator.AnalyzeSample();
    const YString& message = generator.analysisMessage;
    EXPECT_TRUE(message.StartsWith(u"The sample has been analyzed.\nDetected pitch 4")) << message;
    EXPECT_TRUE(message.EndsWith(u"Hz, length of a period 101 samples") || message.EndsWith(u" 102 samples"));
    EXPECT_LT(LargestDifference(generator.analyzedPeriod.Samples(0), GetSignalShape(kDefaultSignalShape)), 0.07);

    generator.Compute();
    EXPECT_LT(LargestDifference(generator.GetCycle(), GetSignalShape(kDefaultSignalShape)), 0.1);

    // Index 200 is harmonic 201, which a pure sine hardly has. Once the recipe takes a share at a
    // ratio of 0.5, this magnitude must change and the fundamental must drop.
    const float alone = generator.harmonics.magnitudes[200];
    generator.recipe = {.harmonicity = 0, .slope = 0, .fullness = 1, .seed = 7, .sampleRatio = 0.5};
    generator.AnalyzeSample();
    EXPECT_NE(generator.harmonics.magnitudes[200], alone);
    EXPECT_LT(generator.harmonics.magnitudes[0], 0.05);
}

TEST(HarmonicsGenerator, ReadsOnlyWhatTheSampleHolds) {
    struct Case {
        std::vector<float> samples;
        double rate, position;
        const char16_t* message;
    };
    std::vector<float> raised = Sine(8192, 0.01, 0.4);  // It never crosses zero.
    for (float& sample : raised) sample += 0.5f;
    // 8192 samples are the fewest accepted, so 8191 are refused. Positions of 1, -3 and 1e9 must
    // still lead to a period inside the recording. Silence has no pitch, nor can one be given at a
    // sample rate of 0.
    const Case cases[]{{Sine(8191, 0.01), 44100, 0.2, u"Sample not loaded or too short."},
                       {std::vector<float>(20000), 44100, 0.2, u"Unable to detect sample pitch."},
                       {Sine(8192, 0.01), 44100, 1, u"The sample has been analyzed"},
                       {Sine(16383, 0.01), 44100, -3, u"The sample has been analyzed"},
                       {Sine(20000, 0.01), 44100, 1e9, u"The sample has been analyzed"},
                       {raised, 44100, 0, u"The sample has been analyzed"},
                       {Sine(9000, 0.49), 1000, 0, u""},
                       {Noise(9000), 0, 0, u"Unable"}};
    for (const Case& test : cases) {
        YSignalGenerator generator;
        generator.loadedSample = Recording(test.samples, test.rate);
        generator.recipe.samplePosition = test.position;
        generator.AnalyzeSample();
        EXPECT_TRUE(generator.analysisMessage.StartsWith(test.message))
            << test.samples.size() << ": " << generator.analysisMessage;
    }
}

TEST(HarmonicsGenerator, KeepsItsSampleWhenAFileIsBad) {
    const TemporaryFolder folder;
    const YString path = YFile::JoinPath(folder.Path(), u"bad.wav");
    // The file begins like a WAV file but ends before any sound.
    SaveFileSafely(path, [](YStream& file) { file.WriteString(u"RIFF, but no more"); });
    YSignalGenerator generator;
    generator.loadedSample = Recording({0.5f});
    generator.recipe.sampleFilePath = u"old.wav";

    EXPECT_THROW(generator.LoadSample(path), YException);
    // A failed load must leave both the old sample and its path, so neither may be replaced before
    // the file has been read.
    EXPECT_EQ(generator.loadedSample.FrameCount(), 1);
    EXPECT_EQ(generator.recipe.sampleFilePath, u"old.wav");
}

TEST(HarmonicsGenerator, DrawsItsRecipeInAFixedOrder) {
    // The state is set before the generator is created, because a new generator draws its seed.
    // From state 1 that is 1 * 214013 + 2531011 = 2745024.
    SetRandomState64(1);
    YSignalGenerator generator;
    const HarmonicsRecipe before = generator.recipe;
    EXPECT_EQ(before.seed, 214013u + 2531011u);
    // An amount of 0 changes nothing, not even the seed.
    generator.RandomizeHarmonicSettings(0);
    EXPECT_TRUE(generator.recipe == before);

    // From state 1 the draws are 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358.
    const HarmonicsRecipe& recipe = generator.recipe;
    SetRandomState(1);
    generator.RandomizeHarmonicSettings(kSlightRandomization);
    // A slight change adds to the present value: (41 - 16383) / 163840 is about -0.1, so 0.5
    // becomes 0.4.
    EXPECT_DOUBLE_EQ(recipe.harmonicity, 0.5 + (41 - 16383) / 163840.0);
    EXPECT_EQ(recipe.noise, 0);  // It would be negative.
    EXPECT_EQ(recipe.seed, before.seed);

    SetRandomState(1);
    generator.RandomizeHarmonicSettings(kFullRandomization);
    // A full change ignores the present value. The root of 41 / 32767 is about 0.0354, which gives
    // -0.929.
    EXPECT_DOUBLE_EQ(recipe.harmonicity, 2 * std::sqrt(41 / 32767.0) - 1);
    // Fullness uses the third draw and noise the seventh. A draw added, dropped or moved before
    // them would change what a given state produces.
    EXPECT_DOUBLE_EQ(recipe.fullness, 6334 / 32767.0);
    EXPECT_EQ(recipe.sharpen, -1);
    EXPECT_DOUBLE_EQ(recipe.noise, 11478 / 32767.0);
    EXPECT_EQ(recipe.clean, 0);
    EXPECT_NE(recipe.seed, before.seed);
}

TEST(CustomSample, IsTheWholeRecordingAtFullScale) {
    YSignalGenerator generator;
    EXPECT_YEXCEPTION(generator.ImportSample({}), u"The sample is empty.");
    // The failed import must not switch the custom sample on.
    EXPECT_FALSE(generator.customSample.on);

    std::vector<float> ramp(1 << 20);  // Long enough to overflow an index of 32 bits.
    // The ramp falls from 0 to about -0.105. Stretching index 8191 over 1048575 frames takes a
    // product of about 8.6e9, which needs 64 bits.
    for (std::size_t frame = 0; frame < ramp.size(); ++frame) ramp[frame] = -1e-7f * frame;
    generator.ImportSample(Recording(ramp));
    EXPECT_TRUE(generator.customSample.on);
    // The ramp is raised to full scale with its sign kept, so the last value is -1.
    for (const int index : {0, 4096, 8191}) EXPECT_NEAR(generator.customSample.values[index], index / -8191.0, 1e-6);
}

}  // namespace
}  // namespace ondrima
