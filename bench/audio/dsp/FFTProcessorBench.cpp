// One second of one channel at 48 kHz through the overlap-add engine, at each of the equalizer's qualities.

#include <benchmark/benchmark.h>

#include "audio/dsp/YAudioFFTProcessor.h"

namespace ondrima {
namespace {

void OneSecondOfOverlapAdd(benchmark::State& state) {
    constexpr int kRate = 48000, kBlock = 480;
    YAudioFFTProcessor processor;
    processor.UpdateWindow(static_cast<int>(state.range(0)));
    processor.SetOverlap(static_cast<int>(state.range(1)));
    FloatBuffer input(kBlock), output(kBlock);
    input[0] = 1;
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += kBlock) processor.Process(output, input);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(OneSecondOfOverlapAdd)
    ->ArgsProduct({{2048, 4096}, {2}})
    ->ArgsProduct({{8192}, {2, 8, 32}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ondrima
