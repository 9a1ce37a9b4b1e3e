#pragma once

#include <span>

#include "audio/dsp/FloatBuffer.h"

namespace ondrima {

struct FFTTables;

enum class InstructionSet { SSE2, AVX2 };

InstructionSet BestInstructionSet();

/// The real FFT of one size, in place. One thread at a time; the transforms neither allocate nor lock, and give the
/// same bits with either instruction set.
///
/// A spectrum of size n is n floats in the permuted layout: the real values of bins 0 and n/2, then the real and
/// imaginary parts of bins 1 to n/2 - 1.
class YFFTWorkspace {
public:
    static constexpr int kMinSize = 128;
    static constexpr int kMaxSize = 1 << 18;

    /// Without a size until SetSize.
    YFFTWorkspace() = default;
    explicit YFFTWorkspace(int size, InstructionSet instructions = BestInstructionSet());

    /// `size` is a power of two from kMinSize to kMaxSize; any other throws. Allocates, unless the size was reserved.
    void SetSize(int size);
    /// Makes everything that sizes up to `maxSize` need, so that SetSize can be called on the audio thread.
    void Reserve(int maxSize);
    int GetSize() const { return size; }

    /// Samples to spectrum, unscaled. Each transform works on the first GetSize() values.
    void Forward(std::span<float> data);
    /// Forward, then adds kDenormalGuard to every value, so that nothing made from the spectrum becomes denormal.
    void ForwardGuarded(std::span<float> data);
    /// Spectrum to samples; undoes Forward.
    void Inverse(std::span<float> data);
    /// Inverse times the size, for callers that have a factor of their own to apply anyway.
    void InverseUnscaled(std::span<float> data);

private:
    const FFTTables& TablesFor(int size) const;

    InstructionSet instructions = BestInstructionSet();
    int size = 0;
    const FFTTables* tables = nullptr;
    FloatBuffer work;
};

/// Multiplies one spectrum by another, bin by bin: the circular convolution of their signals.
void MultiplySpectra(std::span<float> spectrum, std::span<const float> factor);

}  // namespace ondrima
