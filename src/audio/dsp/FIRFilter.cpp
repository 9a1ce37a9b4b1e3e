/*
 * Designs low-pass taps and applies them to a stream by overlap-add convolution through the FFT.
 * PrepareKernelSpectrum comes first, then Reset on each signal with the filter's block size.
 * Process trades each incoming sample for one computed earlier, and ConvolveBlock refills the
 * output whenever a block is full. What carries over between calls lies in the FloatQueuePair, so
 * one filter can serve several signals in turn.
 */
#include "audio/dsp/FIRFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/dsp/VectorKernels.h"
#include "audio/dsp/YSignalWindow.h"
#include "base/core/Numbers.h"

namespace ondrima {

using std::numbers::pi;

FloatBuffer DesignWindowedSincFIR(float cutoff, float sampleRate, int length, double width, bool windowed) {
    length |= 1;
    int tapCount = length;
    // Kaiser's estimate of the length that a transition of this width takes.
    if (width > 0) tapCount = std::min(length, SaturatingInt(180 / (2.285 * 2 * pi * width / sampleRate)) | 1);

    // Taps outside the middle tapCount stay 0, so the delay is length / 2 whatever the width.
    FloatBuffer taps(length);
    const int centre = length / 2;
    const float bandwidth = 2 * cutoff / sampleRate;
    // The limit of the formula below at k = 0, where it would divide by zero.
    taps[centre] = bandwidth;
    for (int k = 1; k <= tapCount / 2; ++k) {
        taps[centre - k] = taps[centre + k] = static_cast<float>(std::sin(k * pi * bandwidth) / (k * pi));
    }
    if (windowed) {
        YSignalWindow window;
        GenerateSignalWindow(window, tapCount, YSignalWindowType::Kaiser);
        const std::span used = std::span(taps).subspan(centre - tapCount / 2, tapCount);
        VectorMultiply(used, used, window.values);
    }
    return taps;
}

void FloatQueuePair::Reset(int blockSize) {
    for (FloatBuffer* buffer : {&input, &output, &tail}) buffer->assign(blockSize, 0);
    position = 0;
}

void FIRFilter::PrepareKernelSpectrum(std::span<const float> taps) {
    // A block of B samples and B + 1 taps convolve to 2B values, so nothing wraps around: 64 and
    // 65 give 128.
    const int size = 2 * static_cast<int>(taps.size() - 1);
    fft.SetSize(size);
    frame.resize(size);
    kernelSpectrum.assign(size, 0);
    std::ranges::copy(taps, kernelSpectrum.begin());
    fft.ForwardGuarded(kernelSpectrum);
}

void FIRFilter::Process(FloatQueuePair& signal, std::span<float> samples) {
    while (!samples.empty()) {
        const std::size_t count = std::min(samples.size(), signal.input.size() - signal.position);
        // The input has to be saved first, since the next line overwrites it.
        std::copy_n(samples.begin(), count, signal.input.begin() + signal.position);
        std::copy_n(signal.output.begin() + signal.position, count, samples.begin());
        samples = samples.subspan(count);
        signal.position += count;
        if (signal.position == signal.input.size()) ConvolveBlock(signal);
    }
}

void FIRFilter::ConvolveBlock(FloatQueuePair& signal) {
    const auto middle = std::ranges::copy(signal.input, frame.begin()).out;
    std::fill(middle, frame.end(), 0.0f);
    fft.ForwardGuarded(frame);
    MultiplySpectra(frame, kernelSpectrum);
    fft.Inverse(frame);

    // The old tail becomes the output, to which VectorAdd adds just the first half of the frame;
    // the second half then replaces the spent output as the new tail.
    std::swap(signal.output, signal.tail);
    VectorAdd(signal.output, frame);
    std::copy(middle, frame.end(), signal.tail.begin());
    signal.position = 0;
}

}  // namespace ondrima
