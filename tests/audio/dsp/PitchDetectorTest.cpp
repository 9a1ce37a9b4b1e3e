/*
 * Feeds synthetic tones to the pitch detector in uneven blocks and reads the pitch it ends with,
 * where 0 stands for none. The tests cover precision, the limits of level and range, odd sample
 * rates, and the two ways in which the detector holds back a change.
 */
#include <gtest/gtest.h>

#include "audio/dsp/YPitchDetectorFFT.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

constexpr int kPitchRate = 44100, kHop = 2048;

// The harmonics list gives the amplitude of the fundamental first and then of its multiples, so
// {0.1, 0.5} at 440 Hz has an overtone at 880 Hz five times as strong.
std::vector<float> Tone(int count, double pitch, const std::vector<double>& harmonics = {0.5}) {
    std::vector<float> tone(count);
    for (std::size_t h = 0; h < harmonics.size(); ++h) {
        std::ranges::transform(tone, Sine(count, (h + 1) * pitch / kPitchRate, harmonics[h]), tone.begin(),
                               std::plus());
    }
    return tone;
}

double Detect(std::vector<float> samples, const YPitchDetectorFFT::Settings& settings = {}, double rate = kPitchRate) {
    YPitchDetectorFFT detector(settings);
    detector.SetSampleRate(rate);
    InUnevenBlocks(samples, 9000, [&](std::span<float> block) { detector.Process(block); });
    return detector.GetPitch();
}

TEST(PitchDetector, FindsTheFundamentalBetweenBinsAndUnderStrongerOvertones) {
    for (const double pitch : {82.41, 440.0, 933.3}) {
        EXPECT_NEAR(Detect(Tone(8 * kHop, pitch)), pitch, 0.05);
        EXPECT_NEAR(Detect(Tone(8 * kHop, pitch, {0.1, 0.5, 0.2, 0.1})), pitch, 0.05);
    }
}

TEST(PitchDetector, IgnoresWhatIsTooQuietOrOutOfRange) {
    EXPECT_EQ(Detect(Tone(8 * kHop, 440, {0.0005})), 0);
    EXPECT_EQ(Detect(Tone(8 * kHop, 440), {.levelThreshold = 1}), 0);
    EXPECT_EQ(Detect(Tone(8 * kHop, 440), {.acceptHigh = 400}), 0);
    EXPECT_NEAR(Detect(Tone(8 * kHop, 45), {.acceptLow = 20}), 45, 0.05);
}

TEST(PitchDetector, GivesNoPitchAtRatesThatLeaveNoBins) {
    for (const double rate : {0., -44100., 1., 100., 1e12, double{NAN}})
        EXPECT_EQ(Detect(Noise(4 * kHop), {}, rate), 0);
    // A constant input at a very high rate may give some pitch or none, but a negative number or
    // NaN fails.
    EXPECT_GE(Detect(std::vector<float>(4 * kHop, 1), {}, 384000), 0);
}

TEST(PitchDetector, WaitsForACandidateToHoldAndLimitsHowFastThePitchMoves) {
    // Three hops are about 0.139 seconds. Four hops of tone are still too few for the candidate to
    // count, and the fifth lets it through.
    const YPitchDetectorFFT::Settings threeFrames{.stabilisationTime = 3.0 * kHop / kPitchRate};
    EXPECT_EQ(Detect(Tone(4 * kHop, 440), threeFrames), 0);
    EXPECT_NEAR(Detect(Tone(5 * kHop, 440), threeFrames), 440, 0.05);

    std::vector<float> jump = Tone(kPitchRate, 200);
    std::ranges::copy(Tone(kPitchRate / 2, 1800), std::back_inserter(jump));
    EXPECT_NEAR(Detect(jump), 1800, 0.05);
    const double last = Detect(jump, {.smoothing = 0.5});
    jump.resize(jump.size() - kHop);
    // The limit is 20 / 16 + 0.01 = 1.26 decades a second, or about 0.0585 in one hop. From 200 to
    // 1800 Hz is 0.954 decades, more than the half second at 1800 Hz allows, so the pitch is still
    // on its way when the two runs, one hop apart, are compared.
    const double decadesPerSecond = 20 * std::pow(0.5, 4) + 0.01;
    EXPECT_NEAR(std::log10(last / Detect(jump, {.smoothing = 0.5})), decadesPerSecond * kHop / kPitchRate, 1e-9);
}

}  // namespace
}  // namespace ondrima
