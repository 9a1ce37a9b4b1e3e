// What the analyzer costs the audio thread for a second of stereo at 48 kHz, and the editor for one painting.

#include <benchmark/benchmark.h>

#include <cmath>

#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"

namespace ondrima {
namespace {

// Times two paths of an analyzer, with super resolution and without it: 100 feeds of 480 samples,
// which make up the 48000 of a second, and the refresh of the common peak with nothing fed
// beforehand. Both start from one shared setup, which attaches an editor first and reinitializes
// last.
constexpr int kRate = 48000, kBlock = 480;

void Start(YSpectralAnalyzerAdvanced& analyzer, bool superResolution) {
    analyzer.settings.superResolution = superResolution;
    analyzer.SetEditorAttached(true);
    analyzer.Reinitialize(kRate, true);
}

void OneSecondOfAnalysis(benchmark::State& state, bool superResolution) {
    YSpectralAnalyzerAdvanced analyzer;
    Start(analyzer, superResolution);
    FloatBuffer block(kBlock);
    // The phase grows with the square of the index, so the tone sweeps upwards: its last step is
    // 0.003 * 957 = 2.87 radians, just below pi.
    for (int i = 0; i < kBlock; ++i) block[i] = static_cast<float>(std::sin(0.003 * i * i));
    const std::array<const float*, 2> buffers{block.data(), block.data()};
    for (auto _ : state)
        for (int done = 0; done < kRate; done += kBlock) analyzer.FeedInput(buffers, kBlock);
}

void OneRefresh(benchmark::State& state, bool superResolution) {
    YSpectralAnalyzerAdvanced analyzer;
    Start(analyzer, superResolution);
    for (auto _ : state) analyzer.curves.UpdateCommonPeak();
}

BENCHMARK_CAPTURE(OneSecondOfAnalysis, Plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneSecondOfAnalysis, SuperResolution, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneRefresh, Plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneRefresh, SuperResolution, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ondrima
