/*
 * Gathers samples in a buffer until it holds a whole frame, transforms a windowed copy, and keeps
 * the buffer's tail as the start of the next frame. Calls may therefore bring any number of
 * samples.
 */
#include "audio/dsp/YAudioFFTReader.h"

#include <algorithm>

#include "audio/dsp/VectorKernels.h"
#include "base/core/Numbers.h"

namespace ondrima {

YAudioFFTReader::YAudioFFTReader(int size, double overlapFraction)
    : fft(size),
      overlapSamples(std::clamp(SaturatingInt(size * overlapFraction), 0, size - 1)),
      input(size),
      frame(size) {
    GenerateSignalWindow(window, size, YSignalWindowType::Hann);
}

void YAudioFFTReader::Process(std::span<const float> samples) {
    while (!samples.empty()) {
        const std::size_t count = std::min(samples.size(), input.size() - fill);
        std::copy_n(samples.begin(), count, input.begin() + fill);
        samples = samples.subspan(count);
        fill += count;
        if (fill < input.size()) return;

        VectorMultiply(frame, input, window.values);
        fft.ForwardGuarded(frame);
        ProcessSpectrum(frame);
        std::copy(input.end() - overlapSamples, input.end(), input.begin());
        fill = overlapSamples;
    }
}

}  // namespace ondrima
