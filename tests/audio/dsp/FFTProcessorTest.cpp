#include <gtest/gtest.h>

#include "audio/dsp/YAudioFFTProcessor.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

void Feed(YAudioFFTProcessor& processor, std::span<float> samples) {
    InUnevenBlocks(samples, 3 * processor.GetSize(), [&](std::span<float> block) { processor.Process(block, block); });
}

TEST(FFTProcessor, DelaysByExactlyItsSizeWhateverTheBlocks) {
    YAudioFFTProcessor processor;
    for (const auto& [size, overlap] : {std::pair{2048, 2}, {4096, 2}, {8192, 8}, {128, 4}, {8192, 32}, {32768, 2}}) {
        processor.UpdateWindow(size);
        processor.SetOverlap(overlap);
        const std::vector<float> input = Noise(8 * size);
        std::vector<float> output = input;
        Feed(processor, output);

        const int settled = 2 * size - size / overlap;
        EXPECT_EQ(RootMeanSquare(std::span(output).first(size)), 0) << size;
        EXPECT_LT(std::abs(output[size + 1]), 1e-3) << "fades in";
        EXPECT_LT(LargestDifference(std::span(output).subspan(settled), std::span(input).subspan(settled - size)), 2e-5)
            << size << " / " << overlap;
    }
}

TEST(FFTProcessor, KeepsItsSignalThroughANewOverlapButNotThroughAReset) {
    YAudioFFTProcessor processor;
    const std::vector<float> input = Noise(8192);
    std::vector<float> output = input;
    Feed(processor, std::span(output).first(3000));
    processor.UpdateWindow(1024);
    processor.SetOverlap(32);
    Feed(processor, std::span(output).subspan(3000));
    EXPECT_LT(LargestDifference(std::span(output).subspan(2048, 1000), std::span(input).subspan(1024)), 1e-5);
    EXPECT_LT(LargestDifference(std::span(output).subspan(4200), std::span(input).subspan(4200 - 1024)), 1e-5);

    processor.Reset();
    std::vector<float> silence(4096);
    Feed(processor, silence);
    EXPECT_LT(RootMeanSquare(silence), 1e-12);
}

TEST(FFTProcessor, FiltersByWhatTheHookDoesToTheSpectrum) {
    struct LowPass : YAudioFFTProcessor {
        void ProcessSpectrum(std::span<float> spectrum) override { std::ranges::fill(spectrum.subspan(2 * 100), 0.0f); }
    };
    const std::vector<float> low = Sine(6144, 50.3 / 1024), high = Sine(6144, 150.7 / 1024);
    for (const bool outputWindowing : {false, true}) {
        LowPass processor;
        processor.SetOutputWindowing(outputWindowing);
        std::vector<float> mix(low.size());
        std::ranges::transform(low, high, mix.begin(), std::plus());
        Feed(processor, mix);
        EXPECT_LT(LargestDifference(std::span(mix).subspan(2048), std::span(low).subspan(1024)), 1e-3);
    }
}

}  // namespace
}  // namespace ondrima
