#pragma once

#include <span>

#include "audio/dsp/YFFTWorkspace.h"

namespace ondrima {

/// A linear-phase low-pass: `length` taps (made odd) of a sinc, Kaiser-windowed for 170 dB if `windowed`. Frequencies
/// are in Hz. A positive transition `width` keeps only as many taps, in the middle, as it needs.
FloatBuffer DesignWindowedSincFIR(float cutoff, float sampleRate, int length, double width = 0, bool windowed = true);

/// What one signal has inside a FIRFilter: the block being collected and the output still to be handed out.
class FloatQueuePair {
public:
    /// Starts from silence, for a filter of this block size.
    void Reset(int blockSize);

private:
    friend class FIRFilter;

    FloatBuffer input, output;
    FloatBuffer tail;  ///< What the last block's convolution adds to the next.
    std::size_t position = 0;
};

/// Convolves by FFT, a block at a time, and so delays by one block more than its taps do. One thread at a time.
class FIRFilter {
public:
    /// There is one tap more than the block size, which is a power of two from 64.
    void PrepareKernelSpectrum(std::span<const float> taps);
    int GetBlockSize() const { return fft.GetSize() / 2; }

    /// Filters any number of samples in place, without allocating.
    void Process(FloatQueuePair& signal, std::span<float> samples);

private:
    void ConvolveBlock(FloatQueuePair& signal);

    YFFTWorkspace fft;
    FloatBuffer kernelSpectrum, frame;
};

}  // namespace ondrima
