/*
 * Builds one cycle of a periodic signal from settings, and recovers harmonics from a cycle. In the
 * normal mode the sources are mixed into `work`, a chain of operations reshapes it in place, and a
 * scaled copy goes to the result; in the other mode the result is filled with a spectrum and
 * transformed in place. Operations that read samples they also overwrite first copy `work` to
 * `scratch`, while `auxiliary` holds a second source or a sampled curve. Rendering and analysis
 * share these buffers, so nothing in them outlasts a call. Analysis inverts the conventions for
 * magnitude and phase used in rendering harmonics, so the two must change together.
 */
#include "audio/generator/WaveformRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/dsp/VectorKernels.h"
#include "base/core/Numbers.h"

namespace ondrima {
namespace {

using std::numbers::pi;
constexpr int kLastIndex = kCycleLength - 1;

// NaN fails the comparison and so counts as not set, which skips the operation.
bool IsSet(double amount) {
    return std::abs(amount) >= 1e-50;
}

/// A source's share of the mix.
struct Share {
    // `full` implies `on`. A depth of 0.5 is only on, 0.999995 already counts as full, and NaN is
    // neither, so such a source is left out.
    explicit Share(double value) : depth(value), on(value >= 1e-5), full(value >= 0.99999) {}

    double depth;
    bool on, full;
};

// A depth of 0.25 keeps 0.75 of the mix and adds 0.25 of the source.
void Blend(Cycle& mix, const Cycle& source, double depth) {
    VectorWeightedSum(mix, mix, static_cast<float>(1 - depth), source, static_cast<float>(depth));
}

void MorphShapes(Cycle& result, double position) {
    position = Limited<double>(position, 0, kLastSignalShape);
    // The lower shape stops one short of the last, so that `lower + 1` stays in the table. At the
    // last position the upper shape then gets a weight of 1.
    const int lower = std::min(static_cast<int>(position), kLastSignalShape - 1);
    result = GetSignalShape(lower);
    Blend(result, GetSignalShape(lower + 1), position - lower);
}

/// The periodic signal at `position` + `offset` samples, between two of its values.
double Interpolate(const Cycle& cycle, double position, unsigned offset = 0) {
    // Position 10.25 gives 0.75 of sample 10 and 0.25 of sample 11; after the last sample comes
    // the first again. The index is unsigned, so a sum that wraps still lands on the right sample,
    // provided that `kCycleLength` is a power of two.
    const int whole = SaturatingInt(position);
    const double fraction = position - whole;
    const unsigned index = static_cast<unsigned>(whole) + offset;
    return cycle[index % kCycleLength] * (1 - fraction) + cycle[(index + 1) % kCycleLength] * fraction;
}

/// From 0 at the first sample to 1 at the last.
double TimeOf(int index) {
    // Rounding could take the last product just above 1, and FullSkew would then raise a negative
    // number to a fractional power, which is NaN.
    return std::min(index * (1.0 / kLastIndex), 1.0);
}

/// Settings far out of range must not reach the listener as infinities.
void SilenceNonFinite(CycleSpan values) {
    for (float& value : values) value = FiniteOr(value, 0);
}

}  // namespace

void RenderSteps(CycleSpan result, const StepSequence& steps, double depth) {
    const int count = Limited(steps.count, 1, StepSequence::kMaxSteps);
    for (int step = 0; step < count; ++step) {
        // Both ends come from the same formula, so the steps meet without gaps or overlap even if
        // the count does not divide the cycle. Three steps in 2048 samples would start at 0, 682
        // and 1365.
        const int start = step * kCycleLength / count;
        const int length = (step + 1) * kCycleLength / count - start;
        const std::span samples = result.subspan(start, length);
        const double level = steps.values[step] * depth;
        if (IsFlatStepType(steps.types[step])) {
            std::ranges::fill(samples, static_cast<float>(level));
            continue;
        }
        const StepShape& shape = GetStepShape(steps.types[step]);
        // The shape runs from the base to the level: where it is 0.5, a level of 0.5 gives 0.25
        // from base 0, but -0.25 from base -1. Flat steps have no use for the base.
        const float base = steps.baseLowest ? -1 : 0;
        for (int j = 0; j < length; ++j)
            samples[j] = static_cast<float>(shape[j * kStepShapeLength / length] * (level - base)) + base;
    }
}

void WaveformRenderer::Render(CycleSpan result, const SignalSettings& settings) {
    if (settings.mode == SignalGeneratorMode::Normal)
        RenderNormal(result, settings);
    else
        RenderHarmonics(result, settings.harmonics);
    // This comes last because the amplitude curve and the harmonics can yield new values that are
    // not finite.
    SilenceNonFinite(result);
}

void WaveformRenderer::RenderNormal(CycleSpan result, const SignalSettings& settings) {
    const ShapeOperations& operations = settings.operations;
    MixSources(settings);
    // The order matters, since each operation works on what the one before left in `work`. An
    // amount that is not set skips its operation and the cost of resampling.
    if (IsSet(operations.phase)) Rotate(operations.phase);
    if (IsSet(operations.skew)) Skew(Limited(operations.skew, -1.0, 1.0));
    if (IsSet(operations.fullSkew)) FullSkew(operations.fullSkew);
    if (IsSet(operations.halve)) Halve(Limited(operations.halve, -1.0, 1.0));
    AddHarmonics(operations);
    if (operations.transformEnabled) TransformTime(operations.transform);
    if (settings.smoothness >= 1e-50) Smooth(Limited(settings.smoothness, 0.0, 1.0));

    constexpr float kQuietPeak = 0.1f;  // What is quieter is not raised to full scale.
    // Must precede the peak: a single infinite sample would make the scale 0 and wipe out the
    // whole cycle.
    SilenceNonFinite(work);
    // A peak of 0.5 is doubled to 1, while one of 0.05 is raised only tenfold, to 0.5. Silence
    // never leads to a division by zero.
    VectorScaledCopy(result, work, static_cast<float>(1.0 / std::max(VectorPeak(work), kQuietPeak)));
    // Follows the scaling, so the curve is read with normalized values and its output is not
    // scaled again.
    if (operations.amplitudeTransformEnabled) TransformAmplitude(result, operations.amplitudeTransform);
}

/// Each source covers those before it by its depth: the shape, the envelope, the steps, the sample.
void WaveformRenderer::MixSources(const SignalSettings& settings) {
    constexpr double kEnvelopeStep = 1.0 / kCycleLength;
    const Share envelope(settings.envelopeDepth), steps(settings.steps.depth);
    const Share sample(settings.customSample.on ? settings.customSample.depth : 0);

    // The first three branches are shortcuts for a source that hides what lies under it. They need
    // the later sources to be off, as those would still have to be blended in.
    if (sample.full) {
        work = settings.customSample.values;
    } else if (steps.full && !sample.on) {
        RenderSteps(work, settings.steps, steps.depth);
    } else if (envelope.full && !sample.on) {
        SampleCurve(work, settings.shapeEnvelope, kEnvelopeStep);
        if (!steps.on) return;
        // Here the depth scales the steps once, and below twice. Stored waveforms rely on the difference.
        RenderSteps(auxiliary, settings.steps, steps.depth);
        // With a depth of 0.5, a flat step of 0.8 contributes 0.4 here, but 0.2 in the branch
        // below, where Blend applies the depth again.
        VectorWeightedSum(work, auxiliary, 1, work, static_cast<float>(1 - steps.depth));
    } else {
        // The shape would be covered completely, so silence takes its place and saves the
        // morphing.
        if (envelope.full || steps.full)
            work.fill(0);
        else
            MorphShapes(work, settings.shapePosition);
        if (envelope.on && !steps.full) {
            SampleCurve(auxiliary, settings.shapeEnvelope, kEnvelopeStep);
            Blend(work, auxiliary, envelope.depth);
        }
        if (steps.on) {
            RenderSteps(auxiliary, settings.steps, steps.depth);
            Blend(work, auxiliary, steps.depth);
        }
        if (sample.on) Blend(work, settings.customSample.values, sample.depth);
    }
}

void WaveformRenderer::SampleCurve(Cycle& values, const YEnvelope& envelope, double step) {
    curve.Build(envelope);
    curve.FillFloat(values, 0, step);
}

void WaveformRenderer::Rotate(double phase) {
    // Phase 0.25 in a cycle of 2048 gives a delay of 512: the last 512 samples move to the front.
    // Phase -0.25 becomes 1536.
    double delay = RoundHalfUp(phase * kCycleLength);
    if (delay < 0) delay += kCycleLength;
    // The range is tested before the conversion to int, which keeps the iterator inside the cycle
    // and lets NaN fall through. A whole turn changes nothing.
    if (delay >= 1 && delay <= kLastIndex) std::rotate(work.begin(), work.end() - static_cast<int>(delay), work.end());
}

/// Takes each sample from the position, in samples, that `sourcePosition` gives for its index.
void WaveformRenderer::Warp(auto sourcePosition) {
    scratch = work;
    for (int index = 0; index < kCycleLength; ++index)
        work[index] = static_cast<float>(Interpolate(scratch, sourcePosition(index)));
}

/// Along the cubic that keeps both ends and has the same slope at them.
void WaveformRenderer::Skew(double amount) {
    // The caller's limit of 1 keeps the slope within 1/3 to 3. At 3 the cubic is just level in the
    // middle; any steeper and time would run backwards there. With slope 3, x = 0.25 reads from
    // 0.4375.
    const double slope = std::pow(3, amount);
    Warp([=](int index) {
        const double x = TimeOf(index);
        const auto time = static_cast<float>((2 * slope - 2) * x * x * x + (3 - 3 * slope) * x * x + slope * x);
        return double{time} * kLastIndex;
    });
}

void WaveformRenderer::FullSkew(double amount) {
    // With an exponent of 2, a positive amount makes x = 0.5 read from 0.25, stretching the start
    // of the cycle; a negative one mirrors that and reads from 0.75.
    const double exponent = std::pow(10, std::abs(amount));
    Warp([=](int index) {
        const double x = TimeOf(index);
        return kLastIndex * (amount > 0 ? std::pow(x, exponent) : 1 - std::pow(1 - x, exponent));
    });
}

void WaveformRenderer::Halve(double amount) {
    constexpr int kHalf = kCycleLength / 2;
    // Leaves at least two samples on either side, even at amounts of -1 and 1. The first half of
    // the cycle is then resized to end at `middle`, and the second half fills the rest.
    const int middle = kHalf + static_cast<int>(amount * (kHalf - 2));
    if (middle == kHalf) return;
    scratch = work;
    ResizeArrayLinear(std::span(work).first(middle), std::span(scratch).first(kHalf));
    ResizeArrayLinear(std::span(work).subspan(middle), std::span(scratch).subspan(kHalf));
}

void WaveformRenderer::AddHarmonics(const ShapeOperations& operations) {
    if (std::ranges::none_of(operations.harmonicLevels, IsSet)) return;
    // All the harmonics read this copy. Reading `work` would feed those already added into the
    // next.
    scratch = work;
    for (int index = 0; index < ShapeOperations::kAddedHarmonicCount; ++index) {
        const double level = operations.harmonicLevels[index];
        if (!IsSet(level)) continue;
        const int speed = ShapeOperations::kFirstAddedHarmonic + index;
        // Whole turns are dropped, so phase 1.25 starts a quarter into the cycle. Stepping by
        // `speed` samples then runs through the cycle `speed` times.
        const double start = std::fmod(operations.harmonicPhases[index], 1.0) * kCycleLength;
        for (int j = 0; j < kCycleLength; ++j)
            work[j] += static_cast<float>(level * Interpolate(scratch, start, j * speed));
    }
}

void WaveformRenderer::TransformTime(const YEnvelope& envelope) {
    // This step puts the curve's end on the last sample, whereas the shape envelope stops one step
    // short of it, where the next cycle begins. A curve value of 0.5 reads from half the cycle,
    // and 1 wraps to its first sample.
    SampleCurve(auxiliary, envelope, TimeOf(1));
    Warp([this](int index) { return auxiliary[index] * kCycleLength; });
}

void WaveformRenderer::Smooth(double smoothness) {
    constexpr int kWidestKernel = 256;
    // Smoothness 0.5 asks for a size of 128. The smoothing wraps around, so the seam between
    // cycles is smoothed too.
    smoothing.Resize(kWidestKernel * smoothness);
    smoothing.SmoothCircular(work, work);
}

void WaveformRenderer::TransformAmplitude(CycleSpan values, const YEnvelope& envelope) {
    curve.Build(envelope);
    float previous = values.front();
    for (float& value : values) {
        // The curve is read forwards, so a falling value needs a rewind first. `previous` must
        // take the input before the line below overwrites it with the output.
        if (value < previous) curve.Rewind(value);
        previous = value;
        value = static_cast<float>(curve.GetValue(value));
    }
}

void WaveformRenderer::RenderHarmonics(CycleSpan result, const HarmonicSeries& series) {
    std::ranges::fill(result, 0.0f);
    const int count = Limited(series.count, 0, HarmonicSeries::kMaxHarmonics);
    for (int index = 0; index < count; ++index) {
        // A quarter of a turn behind the bin's cosine, so that phase 0 is a sine.
        const float angle = series.phases[index] * static_cast<float>(2 * pi);
        // The stored magnitude is the root of the amplitude: 0.5 sounds at 0.25. Analyze takes the
        // root to match.
        const float amplitude = series.magnitudes[index] * series.magnitudes[index];
        const int bin = index + 1;
        // Values lie in pairs of real and imaginary part, and the pair before the fundamental's
        // stays 0. The highest harmonic's pair must still fit in the cycle, which limits
        // `kMaxHarmonics`.
        result[2 * bin] = amplitude * std::sin(angle);
        result[2 * bin + 1] = -amplitude * std::cos(angle);
    }
    fft.Inverse(result);
    // Without harmonics the peak is 0, and the cycle is left silent instead of being divided by
    // it.
    if (const float peak = VectorPeak(result); peak > 1e-10) VectorScale(result, static_cast<float>(1.0 / peak));
}

void WaveformRenderer::Analyze(HarmonicSeries& series, ConstCycleSpan wave) {
    // The transform works in place, so it gets a copy and the caller's wave stays intact.
    std::ranges::copy(wave, work.begin());
    fft.ForwardGuarded(work);
    const std::span bins = std::span(work).subspan(2);  // From the fundamental's on.

    ComplexMagnitude(series.magnitudes, bins);
    for (float& magnitude : series.magnitudes) magnitude = std::sqrt(magnitude);
    NormalizeToUnitRange(series.magnitudes, series.magnitudes);

    for (int index = 0; index < HarmonicSeries::kMaxHarmonics; ++index) {
        const double angle = std::atan2(bins[2 * index + 1], bins[2 * index]);
        // The added turn keeps the dividend positive, as fmod keeps its sign. A sine has the angle
        // -pi/2 and gives phase 0; a cosine has 0 and gives 0.25.
        const double phase = std::fmod(angle + pi / 2 + 2 * pi, 2 * pi) / (2 * pi);
        // The phase of a harmonic that is hardly there is noise, and a whole turn is none.
        const bool meaningful = series.magnitudes[index] > 0.001 && phase < 0.99999;
        series.phases[index] = meaningful ? static_cast<float>(phase) : 0;
    }
}

}  // namespace ondrima
