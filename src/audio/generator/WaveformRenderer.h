#pragma once

#include <span>

#include "audio/dsp/YEnvelopeComputer.h"
#include "audio/dsp/YFFTWorkspace.h"
#include "audio/dsp/YSmoothingKernel.h"
#include "audio/generator/SignalSettings.h"

namespace ondrima {

using CycleSpan = std::span<float, kCycleLength>;
using ConstCycleSpan = std::span<const float, kCycleLength>;

/// Fills `result` with the steps, their values scaled by `depth`.
void RenderSteps(CycleSpan result, const StepSequence& steps, double depth);

/// Turns settings into one cycle, and a cycle into harmonics. One thread at a time. It keeps its buffers, and allocates
/// only for a wider smoothing or a curve of more points than ever before.
class WaveformRenderer {
public:
    /// The result is finite, and peaks at 1 unless it is very quiet or its amplitude is transformed. Throws a
    /// YException for a curve with an invalid point type.
    void Render(CycleSpan result, const SignalSettings& settings);

    /// Fills all the magnitudes, spread over 0 to 1, and all the phases. The count stays.
    void Analyze(HarmonicSeries& series, ConstCycleSpan wave);

private:
    void RenderNormal(CycleSpan result, const SignalSettings& settings);
    void RenderHarmonics(CycleSpan result, const HarmonicSeries& series);

    void MixSources(const SignalSettings& settings);
    void SampleCurve(Cycle& values, const YEnvelope& envelope, double step);
    void Rotate(double phase);
    void Skew(double amount);
    void FullSkew(double amount);
    void Halve(double amount);
    void AddHarmonics(const ShapeOperations& operations);
    void TransformTime(const YEnvelope& envelope);
    void Smooth(double smoothness);
    void TransformAmplitude(CycleSpan values, const YEnvelope& envelope);
    void Warp(auto sourcePosition);

    Cycle work{};       ///< The cycle while it is being built.
    Cycle scratch{};    ///< What it was before the step that is under way.
    Cycle auxiliary{};  ///< The steps, or a curve.
    YEnvelopeComputer curve;
    YSmoothingKernel smoothing;
    YFFTWorkspace fft{kCycleLength};
};

}  // namespace ondrima
