/*
 * Runs an in-place real FFT by handing a kernel the tables for the current size and a scratch
 * buffer of the workspace's own. SetSize chooses the tables and sizes that buffer, and has to come
 * before a transform, because a default-constructed workspace has a null table pointer. The
 * guarded and the scaled transforms are the plain ones with one more pass over the result.
 */
#include "audio/dsp/YFFTWorkspace.h"

#include <bit>

#include "audio/dsp/FFTKernel.h"
#include "audio/dsp/SharedBySize.h"
#include "audio/dsp/VectorKernels.h"
#include "base/core/YException.h"

namespace ondrima {
namespace {

template <int width>
struct TablesOfWidth : FFTTables {
    explicit TablesOfWidth(int size) : FFTTables(size, width) {}
};

auto KernelFor(InstructionSet instructions) {
    return instructions == InstructionSet::AVX2 ? TransformAVX2 : TransformSSE2;
}

}  // namespace

InstructionSet BestInstructionSet() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? InstructionSet::AVX2 : InstructionSet::SSE2;
}

YFFTWorkspace::YFFTWorkspace(int size, InstructionSet instructions) : instructions(instructions) {
    SetSize(size);
}

const FFTTables& YFFTWorkspace::TablesFor(int wanted) const {
    if (wanted < kMinSize || wanted > kMaxSize || !std::has_single_bit(static_cast<unsigned>(wanted))) {
        throw YException(u"Invalid FFT size.");
    }
    // The vector width of the tables has to match the kernel that KernelFor picks: 8 floats for
    // AVX2, 4 for SSE2.
    if (instructions == InstructionSet::AVX2) return SharedBySize<TablesOfWidth<8>>(wanted);
    return SharedBySize<TablesOfWidth<4>>(wanted);
}

void YFFTWorkspace::SetSize(int newSize) {
    // Looked up before any member changes, so that an invalid size throws and leaves the old size
    // and tables in use.
    const FFTTables& newTables = TablesFor(newSize);
    work.resize(newSize);
    tables = &newTables;
    size = newSize;
}

void YFFTWorkspace::Reserve(int maxSize) {
    for (int each = kMinSize; each <= maxSize; each *= 2) TablesFor(each);
    work.reserve(maxSize);
}

void YFFTWorkspace::Forward(std::span<float> data) {
    KernelFor(instructions)(*tables, FFTDirection::Forward, data.first(size).data(), work.data());
}

void YFFTWorkspace::ForwardGuarded(std::span<float> data) {
    Forward(data);
    VectorAddScalar(data.first(size), kDenormalGuard);
}

void YFFTWorkspace::Inverse(std::span<float> data) {
    InverseUnscaled(data);
    VectorScale(data.first(size), 1.0f / size);
}

void YFFTWorkspace::InverseUnscaled(std::span<float> data) {
    KernelFor(instructions)(*tables, FFTDirection::Inverse, data.first(size).data(), work.data());
}

void MultiplySpectra(std::span<float> spectrum, std::span<const float> factor) {
    // The first two floats are two separate real bins, not one complex number, so the complex
    // product would mix them. Their products are taken beforehand because the multiplication
    // overwrites the spectrum.
    const float dc = spectrum[0] * factor[0], nyquist = spectrum[1] * factor[1];
    ComplexMultiply(spectrum, spectrum, factor);
    spectrum[0] = dc;
    spectrum[1] = nyquist;
}

}  // namespace ondrima
