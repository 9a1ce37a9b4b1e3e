// One second of stereo at 48 kHz in blocks of 512, through the whole plug-in, at each quality. The aims: steady, at
// most twice the time of a bare FFTW loop; with a point of the curve automated, at most four times the steady time,
// and at minimum phase, where each change also takes the phase from the cepstrum, at most three times.

#include <benchmark/benchmark.h>
#include <fftw3.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "audio/dsp/VectorKernels.h"
#include "audio/effect/EqualizerInterface.h"
#include "audio/effect/YGraphicalEqualizerAudioEffectPlugin.h"
#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"

namespace ondrima {
namespace {

using Equalizer = YGraphicalEqualizerAudioEffectPlugin;

constexpr int kBlock = 512, kBlocks = 96;
// Both arrays are read with the same index, 0 to 4, so they must stay equally long. Index 4, for
// example, pairs 8192 with 32, a hop of 256 samples.
constexpr std::array kSizes{2048, 4096, 8192, 8192, 8192}, kOverlaps{2, 2, 2, 8, 32};

FloatBuffer Signal(int size) {
    FloatBuffer signal(size);
    for (int i = 0; i < size; ++i) signal[i] = static_cast<float>(0.5 * std::sin(0.001 * i * i));
    return signal;
}

/// Window, forward, multiply, inverse and add, and nothing else.
void BareFFTW(benchmark::State& state) {
    const int size = kSizes[state.range(0)], hop = size / kOverlaps[state.range(0)];
    // A forward and an inverse FFTW transform scale the signal by its size, which gains of 1 /
    // size undo. The spectrum holds size / 2 + 1 complex bins, hence size + 2 floats, and real and
    // imaginary parts are multiplied alike.
    const FloatBuffer input = Signal(size), window = Signal(size), gains(size + 2, 1.0f / size);
    FloatBuffer frame(size), spectrum(size + 2), output(size);
    auto* bins = reinterpret_cast<fftwf_complex*>(spectrum.data());
    // Planning with FFTW_MEASURE overwrites the arrays, which does no harm here because each round
    // fills the frame anew before it is transformed.
    const fftwf_plan forward = fftwf_plan_dft_r2c_1d(size, frame.data(), bins, FFTW_MEASURE);
    const fftwf_plan inverse = fftwf_plan_dft_c2r_1d(size, bins, frame.data(), FFTW_MEASURE);
    for (auto _ : state) {
        // Both channels are counted in one run of 2 * 96 * 512 = 98304 samples: 96 transforms each
        // way at a hop of 1024, and 384 at a hop of 256.
        for (int done = 0; done < 2 * kBlocks * kBlock; done += hop) {
            VectorMultiply(frame, input, window);
            fftwf_execute(forward);
            VectorMultiply(spectrum, spectrum, gains);
            fftwf_execute(inverse);
            VectorAdd(output, frame);
        }
        benchmark::ClobberMemory();
    }
    fftwf_destroy_plan(forward);
    fftwf_destroy_plan(inverse);
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the heap's arenas and counted apart, so the sum needs both
    // fields.
    return (heap.uordblks + heap.hblkhd) / 1e6;
}

/// An editor that shows nothing: while there is one, the analyzer, once switched on, listens.
class UnseenView final : public EqualizerView {
public:
    void ShowRange(double) override {}
    void Repaint() override {}
};

struct Run {
    bool automated = false;
    double phase = 0;
    bool analyzing = false;
};

void SetUp(YAudioEffectPluginToAudioPluginAdapter& plugin, int quality, double phase, EqualizerView* view) {
    plugin.Initialize(u"Bench", u"Tavrinko", YGraphicalEqualizerAudioEffectPluginInterface, {});
    auto& equalizer = static_cast<Equalizer&>(*plugin.GetEffect());
    equalizer.SetView(view);
    if (view) {
        equalizer.GetAnalyzer().settings.enabled = true;
        equalizer.GetAnalyzer().Reinitialize(true);
    }
    equalizer.GetParameter(Equalizer::Quality).choice.index = quality;
    equalizer.GetParameter(Equalizer::Phase).real.value = phase;
    std::vector<YEnvelope::Point>& points = equalizer.GetCurve().points;
    // The new points go in behind the first, so the curve must already hold at least one.
    points.insert(points.begin() + 1,
                  {{.x = 2, .y = 0.5, .c = 0.3}, {.x = 3, .y = -0.4}, {.x = 3.6, .y = 0.2, .c = -0.5}});
    plugin.SetSampleRate(48000);
    plugin.SetMaxBlockSize(kBlock);
    plugin.SetChannelCounts(2, 2);
    plugin.InitProcessing();
}

void Plugin(benchmark::State& state, Run run) {
    // Taken before the plug-in exists, so that the difference at the end covers the adapter, its
    // effect and the buffers that are still alive then.
    const double heapBefore = HeapMegabytes();
    UnseenView view;
    const auto plugin = std::make_unique<YAudioEffectPluginToAudioPluginAdapter>();
    SetUp(*plugin, static_cast<int>(state.range(0)), run.phase, run.analyzing ? &view : nullptr);
    int parameter = 0;
    while (parameter < plugin->GetParameterCount() && plugin->GetParameterName(parameter) != u"Point 2 Y") ++parameter;
    // The search stops at the parameter count if no name matches. Ending with an error keeps a run
    // from being timed without the automation it is named for.
    if (parameter == plugin->GetParameterCount()) return state.SkipWithError("The curve cannot be automated.");

    const FloatBuffer left = Signal(kBlock), right = Signal(kBlock);
    FloatBuffer leftOut(kBlock), rightOut(kBlock);
    for (auto _ : state) {
        for (int block = 0; block < kBlocks; ++block) {
            // The value climbs from 0.2 to 0.2 + 0.005 * 95 = 0.675 and falls back to 0.2 in the
            // next round, so each block brings a value that differs from the one before.
            if (run.automated) plugin->SetParameter(parameter, 0.2 + 0.005 * block, false);
            plugin->Process({left.data(), right.data()}, {leftOut.data(), rightOut.data()}, kBlock, true);
        }
        benchmark::ClobberMemory();
    }
    state.counters["heapMB"] = HeapMegabytes() - heapBefore;
    state.counters["latency"] = plugin->GetLatency();
    // The view is a local object, so the equalizer is told to let go of it before the function
    // ends.
    static_cast<Equalizer&>(*plugin->GetEffect()).SetView(nullptr);
}

void AtEveryQuality(benchmark::internal::Benchmark* run) {
    // The argument is an index into the sizes and overlaps for the bare loop, and the quality's
    // choice for the plug-in, so rows with the same number are meant to be compared.
    run->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BareFFTW)->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(Plugin, Steady, Run{})->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(Plugin, Automated, Run{.automated = true})->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(Plugin, SteadyMinimumPhase, Run{.phase = 1})->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(Plugin, AutomatedMinimumPhase, Run{.automated = true, .phase = 1})->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(Plugin, SteadyAnalyzing, Run{.analyzing = true})->Apply(AtEveryQuality);

}  // namespace
}  // namespace ondrima
