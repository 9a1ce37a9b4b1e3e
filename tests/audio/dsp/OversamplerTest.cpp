/*
 * Sends signals up to the higher rate and back down, and checks the delay, the level and what the
 * filters must remove. Most checks go through one helper that hands the raised samples straight to
 * the way down, so the result should be the input, only later. Frequencies are given in cycles per
 * sample of the rate at hand.
 */
#include <gtest/gtest.h>

#include "audio/dsp/YOversampler.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

using Filter = YOversampler::Filter;

// The raised block has to be copied before the next Upsample replaces it. With add set, Downsample
// adds to the block, which still holds the input at that point.
std::vector<float> ThereAndBack(YOversampler& oversampler, std::vector<float> samples, bool add = false) {
    InUnevenBlocks(samples, 700, [&](std::span<float> block) {
        oversampler.Upsample(block);
        std::ranges::copy(oversampler.UpBuffer(), oversampler.DownBuffer().begin());
        oversampler.Downsample(block, add);
    });
    return samples;
}

TEST(Oversampler, DelaysByTheLatencyThatItReports) {
    YOversampler oversampler;
    EXPECT_EQ(oversampler.GetLatency(), 0);
    for (const auto& [rate, factor, latency] :
         {std::tuple{44100., 2, 768}, {48000., 4, 384}, {96000., 4, 1536}, {44100., 8, 768}}) {
        oversampler.Setup({rate, factor});
        EXPECT_EQ(oversampler.GetLatency(), latency);

        std::vector<float> impulse(2000);
        impulse[0] = 1;
        const std::vector<float> response = ThereAndBack(oversampler, impulse);
        // The peak of the impulse response marks the delay, and it has to fall on the very sample
        // that GetLatency names.
        EXPECT_EQ(std::ranges::max_element(response) - response.begin(), latency);

        const std::vector<float> sine = Sine(4000, 0.37), output = ThereAndBack(oversampler, sine);
        // The first 600 samples of the sine are left out, since there the filters still hold the
        // start of the signal and the end of the impulse before it.
        EXPECT_LT(LargestDifference(std::span(output).subspan(latency + 600), std::span(sine).subspan(600)), 1e-5);
    }
}

TEST(Oversampler, KeepsTheLevelAndRemovesImagesAndAliases) {
    for (const Filter filter : {Filter::FIR, Filter::IIR}) {
        YOversampler oversampler;
        oversampler.Setup({44100, 2, filter});
        std::vector<float> block = Sine(4000, 0.1);
        oversampler.Upsample(block);

        // A single sine of w radians a sample satisfies x[n-1] + x[n+1] = 2 cos(w) x[n]; its image would not.
        const std::span<float> up = oversampler.UpBuffer().subspan(4000);
        EXPECT_NEAR(RootMeanSquare(up), std::sqrt(0.5), 1e-4);
        for (int n = 1; n < 100; ++n)
            ASSERT_NEAR(up[n - 1] + up[n + 1], 2 * std::cos(0.1 * std::numbers::pi) * up[n], 1e-5);

        // At the high rate 0.4 cycles a sample is above what the low rate can carry. Without the
        // filter it would fold down to 0.2 and stay at full level.
        std::ranges::copy(Sine(8000, 0.4), oversampler.DownBuffer().begin());
        oversampler.Downsample(block);
        EXPECT_LT(RootMeanSquare(std::span(block).subspan(2000)), 1e-6);
    }
}

TEST(Oversampler, StartsFromSilenceAfterSetupAndCanAddToItsOutput) {
    for (const Filter filter : {Filter::FIR, Filter::IIR}) {
        YOversampler oversampler;
        const std::vector<float> noise = Noise(3000);
        oversampler.Setup({44100, 2, filter});
        const std::vector<float> replaced = ThereAndBack(oversampler, noise);
        // Setting up with the same format must clear the filter history too, or the second run
        // would not repeat the first to the last bit.
        oversampler.Setup(oversampler.GetFormat());
        const std::vector<float> added = ThereAndBack(oversampler, noise, true);
        for (std::size_t i = 0; i < noise.size(); ++i) ASSERT_EQ(added[i], noise[i] + replaced[i]) << i;
    }
}

}  // namespace
}  // namespace ondrima
