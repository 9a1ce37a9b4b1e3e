/*
 * Checks a block-wise spectrum processor that, with its hook left alone, gives its input back
 * delayed by exactly its size. Feed runs it in place and Played from one array into another; both
 * cut the signal into uneven blocks, so that a dependence on block bounds would show. Delayed
 * builds the signal to compare with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/dsp/YAudioFFTProcessor.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

void Feed(YAudioFFTProcessor& processor, std::span<float> samples) {
    InUnevenBlocks(samples, 3 * processor.GetSize(), [&](std::span<float> block) { processor.Process(block, block); });
}

/// In uneven blocks, from a separate array.
std::vector<float> Played(YAudioFFTProcessor& processor, std::span<const float> input) {
    std::vector<float> output(input.size(), NAN);
    InUnevenBlocks(output, 3 * processor.GetSize(), [&](std::span<float> block) {
        processor.Process(block, input.subspan(block.data() - output.data(), block.size()));
    });
    return output;
}

/// Silence first, and as long as the input.
std::vector<float> Delayed(std::span<const float> input, std::size_t by) {
    std::vector<float> delayed(input.size());
    // The delay must not exceed the input's length, or the unsigned subtraction would wrap.
    std::copy_n(input.begin(), delayed.size() - by, delayed.begin() + by);
    return delayed;
}

// Each new size resets, and the overlap only follows the reset, as the equalizer sets them.
TEST(FFTProcessor, DelaysByExactlyItsSizeFromTheFirstSampleWhateverTheBlocks) {
    YAudioFFTProcessor processor;
    for (const bool inPlace : {true, false}) {
        for (const auto& [size, overlap] :
             {std::pair{2048, 2}, {4096, 2}, {8192, 8}, {128, 4}, {8192, 32}, {32768, 2}}) {
            processor.UpdateWindow(size);
            processor.SetOverlap(overlap);
            const std::vector<float> input = Noise(4 * size);
            std::vector<float> output = inPlace ? input : Played(processor, input);
            if (inPlace) Feed(processor, output);
            EXPECT_LT(LargestDifference(output, Delayed(input, size)), 2e-5) << size << " / " << overlap << inPlace;
        }
    }
}

TEST(FFTProcessor, KeepsItsSignalThroughANewOverlapButNotThroughAReset) {
    YAudioFFTProcessor processor;
    const std::vector<float> input = Noise(8192);
    std::vector<float> output = input;
    Feed(processor, std::span(output).first(3000));
    // The size is 1024 already, so this does not reset, and the signal goes on.
    processor.UpdateWindow(1024);
    processor.SetOverlap(32);
    Feed(processor, std::span(output).subspan(3000));
    const std::vector<float> expected = Delayed(input, 1024);
    // Between 3048 and 4200, while frames of both overlaps meet, nothing is checked.
    EXPECT_LT(LargestDifference(std::span(output).first(3048), expected), 1e-5);
    EXPECT_LT(LargestDifference(std::span(output).subspan(4200), std::span(expected).subspan(4200)), 1e-5);

    processor.Reset();
    EXPECT_LT(LargestDifference(Played(processor, input), expected), 1e-5) << "after a reset";
}

TEST(FFTProcessor, FiltersByWhatTheHookDoesToTheSpectrum) {
    struct LowPass : YAudioFFTProcessor {
        // Real and imaginary parts alternate, two floats to a bin, so this clears bin 100 and up.
        void ProcessSpectrum(std::span<float> spectrum) override { std::ranges::fill(spectrum.subspan(2 * 100), 0.0f); }
    };
    // At a size of 1024 these lie near bins 50 and 151, on either side of the cut.
    const std::vector<float> low = Sine(6144, 50.3 / 1024), high = Sine(6144, 150.7 / 1024);
    for (const bool outputWindowing : {false, true}) {
        LowPass processor;
        processor.SetOutputWindowing(outputWindowing);
        std::vector<float> mix(low.size());
        std::ranges::transform(low, high, mix.begin(), std::plus());
        Feed(processor, mix);
        // The result lags by 1024, and another 1024 samples are skipped for the onset, whose
        // spectrum is wide.
        EXPECT_LT(LargestDifference(std::span(mix).subspan(2048), std::span(low).subspan(1024)), 1e-3);
    }
}

}  // namespace
}  // namespace ondrima
