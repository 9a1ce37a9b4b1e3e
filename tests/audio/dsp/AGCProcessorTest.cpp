/*
 * Checks a gain stage that measures the level of an input and scales an output to match it, along
 * with a delay line and a moving average. Match feeds the gain stage block by block, input first
 * and then output, so that the gain read afterwards follows from the last block. Setup comes
 * before any measuring, and its third argument is the number of samples by which the output lags
 * behind its input.
 */
#include "audio/dsp/AGCProcessor.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

#include "support/common/Signals.h"

namespace ondrima {
namespace {

constexpr int kRate = 8000;

/// Measures a stereo input and matches a stereo output, both with two equal channels. Returns the matched output.
std::vector<float> Match(AGCProcessor& agc, const std::vector<float>& input, std::vector<float> left, int block = 400) {
    std::vector<float> right = left;
    // Both vectors must hold a whole number of blocks, since the last block is passed at full
    // length.
    for (std::size_t at = 0; at < left.size(); at += block) {
        if (input.empty()) {
            // No channel pointers at all, but still the block length, stand for a missing input;
            // the output is then matched to a fixed loudness.
            agc.MeasureInputLevel({}, block);
        } else {
            agc.MeasureInputLevel(std::array{&input[at], &input[at]}, block);
        }
        agc.MatchOutputLevel(std::array{&left[at], &right[at]}, block);
    }
    EXPECT_TRUE(left == right);
    return left;
}

TEST(AGC, UndoesUpTo40DecibelsButBoostsOnlyAfterTwoSeconds) {
    AGCProcessor agc;
    // The gain undoes the effect's gain within 0.01 to 100: 4 gives 1 / 4 within the first two
    // seconds, while 316 would need 0.00316 and stops at 0.01. A boost shows only in the third
    // second: .5 stays at 1 and then gives 2. A silent output leaves the gain at 1.
    for (const auto& [effectGain, early, late] :
         {std::tuple{1., 1., 1.}, {.5, 1., 2.}, {4., .25, .25}, {316., .01, .01}, {.00316, 1., 100.}, {0., 1., 1.}}) {
        agc.Setup(kRate, 2, 0);
        Match(agc, Sine(2 * kRate, 0.1), Sine(2 * kRate, 0.1, effectGain));
        EXPECT_NEAR(agc.GetGain(), early, 1e-3) << effectGain;
        Match(agc, Sine(kRate, 0.1), Sine(kRate, 0.1, effectGain), kRate / 2);
        EXPECT_NEAR(agc.GetGain(), late, 1e-3) << effectGain;
    }
}

TEST(AGC, FadesTheFirstBlockIn) {
    AGCProcessor agc;
    agc.Setup(kRate, 2, 0);
    const std::vector<float> ones(4, 1);
    // Equal levels ask for a gain of 1, approached by a ramp from 0 over the block: sample i of 4
    // gets i / 4, so 1 itself is not yet reached.
    EXPECT_EQ(Match(agc, ones, ones, 4), (std::vector<float>{0, .25, .5, .75}));
}

TEST(AGC, ComparesTheOutputWithTheInputThatCausedIt) {
    AGCProcessor agc;
    agc.Setup(kRate, 2, 1000);
    std::vector<float> input = Noise(4000), output(4000);
    // The input falls silent at 2000 but its delayed copy sounds on until 3000, so a comparison
    // without the lag of 1000 would turn the output down. The fade of the first block goes unseen,
    // as the output is silent up to 1000.
    std::fill(input.begin() + 2000, input.end(), 0.0f);
    std::copy_n(input.begin(), 3000, output.begin() + 1000);
    const std::vector<float> matched = Match(agc, input, output);
    EXPECT_LT(LargestDifference(matched, output), 1e-6);
}

// A restart, after a state load for instance, starts the measurement afresh, held-back input and all.
TEST(AGC, StartsAfreshAtEachSetup) {
    std::vector<float> input = Noise(4000), output = Sine(4000, 0.01);
    std::fill(input.begin(), input.begin() + 2000, 0.0f);
    AGCProcessor fresh, reused;
    fresh.Setup(kRate, 2, 1000);
    reused.Setup(kRate, 2, 1000);
    Match(reused, Noise(4000), Noise(4000));
    reused.Setup(kRate, 2, 1000);
    EXPECT_EQ(Match(reused, input, output), Match(fresh, input, output));
}

/// In decibels, at 48 kHz: the loudness weighting as ITU-R BS.1770 gives its two sections for that rate.
double PublishedKWeighting(double frequency) {
    const std::complex<double> z = std::polar(1.0, -2 * std::numbers::pi * frequency / 48000);
    const auto section = [&](double b0, double b1, double b2, double a1, double a2) {
        return (b0 + z * (b1 + z * b2)) / (1.0 + z * (a1 + z * a2));
    };
    const std::complex<double> shelf =
        section(1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585);
    const std::complex<double> highPass = section(1, -2, 1, -1.99004745483398, 0.99007225036621);
    return 20 * std::log10(std::abs(shelf * highPass));
}

TEST(AGC, FollowsAFixedLoudnessWithoutInputsAsTheStandardWeightsIt) {
    // Below 100 Hz the standard's high-pass is a little other than the one designed for any rate.
    for (const auto& [frequency, tolerance] :
         {std::pair(30., 0.03), {100., 0.005}, {997., 0.005}, {3000., 0.005}, {10000., 0.005}}) {
        AGCProcessor agc;
        agc.Setup(48000, 2, 0);
        Match(agc, {}, Sine(3 * 48000, frequency / 48000));
        // A full-scale sine has a mean square of 0.5 and the target is 0.05, which makes -10 dB;
        // what the weighting adds at this frequency comes off as well.
        EXPECT_NEAR(20 * std::log10(agc.GetGain()), 10 * std::log10(0.05 / 0.5) - PublishedKWeighting(frequency),
                    tolerance)
            << frequency;
    }
}

TEST(AGC, FallsToItsLowestGainWhenTheInputStopsHoweverItsSumDrifts) {
    // Until the window comes round, rounding can leave the sum of a silent input below 0: that is silence too.
    constexpr int kWindow = 1600, kBlock = 100;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        for (const float loudness : {1.f, 1e3f}) {
            AGCProcessor agc;
            agc.Setup(4000, 1, 0);
            std::vector<float> input = Noise(4 * kWindow, seed), output = Noise(4 * kWindow);
            std::ranges::transform(input, input.begin(), [&](float x) { return x * loudness; });
            std::fill(input.begin() + 1000, input.end(), 0.0f);
            for (int at = 0; at < 4 * kWindow; at += kBlock) {
                agc.MeasureInputLevel(std::array<const float*, 1>{&input[at]}, kBlock);
                agc.MatchOutputLevel(std::array{&output[at]}, kBlock);
                // The last sound, before sample 1000, has left the window of 1600 by 2600; two
                // blocks more are allowed, so the check starts at 2800.
                if (at >= 1000 + kWindow + 2 * kBlock) {
                    ASSERT_EQ(agc.GetGain(), 0.01) << seed << " " << at;
                }
            }
        }
    }
}

TEST(AGC, ForgetsAWildSampleOnEitherSide) {
    for (const float wild : {NAN, INFINITY, 1e30f, 1e12f}) {
        for (const bool inInput : {true, false}) {
            AGCProcessor agc;
            agc.Setup(kRate, 1, 0);
            std::vector<float> input = Sine(3 * kRate, 0.1), output = Sine(3 * kRate, 0.1, 4);
            (inInput ? input : output)[1000] = wild;
            for (std::size_t at = 0; at < input.size(); at += 400) {
                agc.MeasureInputLevel(std::array<const float*, 1>{&input[at]}, 400);
                agc.MatchOutputLevel(std::array{&output[at]}, 400);
                ASSERT_FALSE(std::isnan(wild) && agc.GetGain() < 0.2) << "It is not to be taken for silence.";
            }
            EXPECT_NEAR(agc.GetGain(), 0.25, 1e-3) << wild << " " << inInput;
        }
    }
}

TEST(Delay, HoldsSamplesBackWhateverTheBlocksAndStretchesThemToANewLength) {
    for (const int length : {1, 15, 200}) {
        YAudioFilters::Delay delay;
        EXPECT_TRUE(delay.SetLength(length));
        EXPECT_FALSE(delay.SetLength(length));
        const std::vector<float> input = Noise(3000);
        std::vector<float> output = input;
        InUnevenBlocks(output, 500, [&](std::span<float> block) { delay.Process(block, block); });
        EXPECT_EQ(LargestDifference(std::span(output).subspan(length), input), 0);
    }

    YAudioFilters::Delay delay;
    delay.SetLength(3);
    std::vector<float> samples{9, 9, 2, 4, 8};
    delay.Process(samples, samples);
    // The delay now holds 2, 4, 8. Stretched to five, they are read at steps of a half: 2, 3, 4,
    // 6, 8.
    delay.SetLength(5);
    delay.Process(samples, samples);
    EXPECT_EQ(samples, (std::vector<float>{2, 3, 4, 6, 8}));

    // Seven samples through five leave the oldest of them in the middle of the ring.
    std::vector<float> ramp{1, 2, 3, 4, 5, 6, 7}, squeezed(3);
    delay.Process(ramp, ramp);
    delay.SetLength(3);
    delay.Process(squeezed, squeezed);
    EXPECT_EQ(squeezed, (std::vector<float>{3, 5, 7}));
}

TEST(MovingSum, AveragesTheLatestValuesAlsoOfABlockLongerThanItself) {
    MovingSum window;
    window.Reset(4);
    // The sum is divided by 4 even before four values are in: 8 / 4 = 2. Of the next six values
    // only the last four count, 12 / 4 = 3, and then 3, 6, 5, 6 make 20 / 4 = 5.
    for (const auto& [values, mean] : {std::pair{std::vector<float>{8}, 2.}, {{9, 9, 1, 2, 3, 6}, 3.}, {{5, 6}, 5.}}) {
        window.Add(values);
        EXPECT_EQ(window.GetMean(), mean);
    }
}

}  // namespace
}  // namespace ondrima
