/*
 * Turns a gain parameter into a factor and applies it to a block of samples. The parameter's text
 * function also marks the unit of its value, which FactorOf finds by comparing the pointer.
 * MapOutputGain uses up a change by committing it, so it is to run once per block for a parameter.
 */
#include "audio/effect/OutputGain.h"

#include <cmath>

#include "audio/dsp/VectorKernels.h"
#include "base/core/NumberText.h"
#include "base/core/Numbers.h"
#include "base/values/ValueTexts.h"

namespace ondrima {
namespace {

double FromDecibels(double decibels) {
    return decibels == 0 ? 1 : std::pow(10.0, decibels * 0.05);
}

// A factor that overflows, as 10000 dB does, becomes 0.
double TypedFactor(const YString& input) {
    return FiniteOr(FromDecibels(TextToDouble(input)), 0);
}

// A value of 0.5 is a factor of 0.5 if linear, 0.25 if squared and about 1.06 in decibels.
double FactorOf(const YParameterInfo& gain, double value) {
    if (gain.textFunction == FormatLinearGainDecibels) return value;
    if (gain.textFunction == FormatSquaredGainDecibels) return value * value;
    return FromDecibels(value);
}

}  // namespace

YString FormatLinearGainDecibels(YParameterInfo& record, const YString& input) {
    if (input.IsEmpty()) return FormatDecibels(record.real.value);
    record.real.value = TypedFactor(input);
    return {};
}

YString FormatSquaredGainDecibels(YParameterInfo& record, const YString& input) {
    if (input.IsEmpty()) return FormatDecibels(std::pow(record.real.value.load(), 2));
    // The root undoes the square: -12 dB is a factor of about 0.25, kept as 0.5.
    record.real.value = std::sqrt(TypedFactor(input));
    return {};
}

GainRamp MapOutputGain(YParameterInfo& gain, int frames, double extraFactor) {
    const double value = gain.real.value, previous = gain.real.committedValue;
    const double target = FactorOf(gain, value) * extraFactor;
    if (value == previous) return {target, 0};

    gain.real.committedValue = value;
    const double start = FactorOf(gain, previous) * extraFactor;
    // From 1 to 0.5 over 100 frames the step is -0.005. The last sample gets 0.505, and the next
    // block starts at 0.5.
    return {start, frames > 0 ? (target - start) / frames : 0};
}

void ApplyOutputGain(YParameterInfo& gain, std::span<float* const> channels, int frames, double extraFactor) {
    // Mapped once for all channels, since a second call would find the change already committed
    // and give no ramp.
    const GainRamp ramp = MapOutputGain(gain, frames, extraFactor);
    for (float* channel : channels) {
        const std::span samples(channel, frames);
        ApplyGainRamp(samples, samples, static_cast<float>(ramp.start), static_cast<float>(ramp.step));
    }
}

}  // namespace ondrima
