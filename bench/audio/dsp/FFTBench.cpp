// A forward and an inverse real FFT, ours beside FFTW's with measured plans. The aim: at most 1.5 times FFTW's time.

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>

#include "audio/dsp/YFFTWorkspace.h"

namespace ondrima {
namespace {

/// Both sides start each round from a copy of this, since a round trip multiplies the signal by its size.
FloatBuffer Signal(int size) {
    FloatBuffer signal(size);
    for (int i = 0; i < size; ++i) signal[i] = static_cast<float>(std::sin(0.001 * i * i));
    return signal;
}

void OurFFT(benchmark::State& state, InstructionSet instructions) {
    if (instructions > BestInstructionSet()) return state.SkipWithError("This processor has no AVX2.");
    const int size = static_cast<int>(state.range(0));
    const FloatBuffer signal = Signal(size);
    FloatBuffer data(size);
    YFFTWorkspace fft(size, instructions);
    for (auto _ : state) {
        std::ranges::copy(signal, data.begin());
        fft.Forward(data);
        fft.InverseUnscaled(data);
        benchmark::ClobberMemory();
    }
}

/// Out of place, which is FFTW's faster way.
void FFTW(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const FloatBuffer signal = Signal(size);
    FloatBuffer data(size), spectrum(size + 2);
    auto* bins = reinterpret_cast<fftwf_complex*>(spectrum.data());
    const fftwf_plan forward = fftwf_plan_dft_r2c_1d(size, data.data(), bins, FFTW_MEASURE);
    const fftwf_plan inverse = fftwf_plan_dft_c2r_1d(size, bins, data.data(), FFTW_MEASURE);
    for (auto _ : state) {
        std::ranges::copy(signal, data.begin());
        fftwf_execute(forward);
        fftwf_execute(inverse);
        benchmark::ClobberMemory();
    }
    fftwf_destroy_plan(forward);
    fftwf_destroy_plan(inverse);
}

BENCHMARK(FFTW)->RangeMultiplier(2)->Range(2048, 8192);
BENCHMARK_CAPTURE(OurFFT, AVX2, InstructionSet::AVX2)->RangeMultiplier(2)->Range(2048, 8192);
BENCHMARK_CAPTURE(OurFFT, SSE2, InstructionSet::SSE2)->RangeMultiplier(2)->Range(2048, 8192);

}  // namespace
}  // namespace ondrima
