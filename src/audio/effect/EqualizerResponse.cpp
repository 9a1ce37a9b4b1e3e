#include "audio/effect/EqualizerResponse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/dsp/VectorKernels.h"

namespace ondrima {
namespace {

/// In Hz. What lies below passes unchanged.
constexpr double kLowestProcessedFrequency = 20;
/// A smooth segment beside a steep one overshoots without bound, and the audio has to stay finite.
constexpr double kLargestDecibels = 200;
constexpr double kNepersPerDecibel = std::numbers::ln10 / 20;
/// For a slope of 1 dB a decade at a phase of 1: -0.1 radians.
constexpr double kTurnsPerSlope = -0.1 / (2 * std::numbers::pi);
constexpr double kMostTurns = 50;

/// Counts in elements of the spectrum, two to a bin, so a bin up to half its width below the limit is processed too.
int FirstProcessedBin(int size, double hertzPerElement) {
    for (int element = 0; element < size; ++element)
        if (element * hertzPerElement >= kLowestProcessedFrequency) return element / 2;
    return 0;
}

}  // namespace

EqualizerResponse::EqualizerResponse(const YEnvelope& shape) : curve(shape) {
    logFrequencies.reserve(kMaxSize / 2);
    curveValues.reserve(kMaxSize / 2);
    gains.reserve(kMaxSize / 2);
    turns.reserve(kMaxSize / 2);
    factors.reserve(kMaxSize);
}

void EqualizerResponse::Change(const Setting& newSetting) {
    computer.Reserve(curve.points.size());
    if (newSetting.size != setting.size || newSetting.sampleRate != setting.sampleRate) frequenciesValid = false;
    setting = newSetting;
    factorsValid = false;
}

void EqualizerResponse::Apply(std::span<float> spectrum) {
    if (!factorsValid) UpdateFactors();
    const std::span<float> processed = spectrum.last(factors.size());
    if (Rotates())
        ComplexMultiply(processed, processed, factors);
    else
        VectorMultiply(processed, processed, factors);
}

bool EqualizerResponse::Rotates() const {
    return std::abs(setting.phase) >= 1e-50;
}

void EqualizerResponse::UpdateFrequencies() {
    const double hertzPerElement = 0.5 / setting.size * setting.sampleRate;
    logFrequencies.clear();
    for (int bin = FirstProcessedBin(setting.size, hertzPerElement); bin < setting.size / 2; ++bin)
        logFrequencies.push_back(std::log10(std::max(1.0, 2 * bin * hertzPerElement)));

    const std::size_t count = logFrequencies.size();
    curveValues.resize(count);
    gains.resize(count);
    turns.resize(count);
    factors.resize(2 * count);
    frequenciesValid = true;
}

void EqualizerResponse::UpdateFactors() {
    if (!frequenciesValid) UpdateFrequencies();
    computer.Build(curve);
    ComputeGains();
    if (Rotates()) {
        ComputeAngles();
        ComplexFromPolar(factors, gains, turns);
    } else {
        Interleave(factors, gains, gains);
    }
    factorsValid = true;
}

void EqualizerResponse::ComputeGains() {
    computer.GetValues(curveValues, logFrequencies);
    std::ranges::transform(curveValues, gains.begin(), [scale = setting.range * kNepersPerDecibel](double value) {
        return static_cast<float>(value * scale);
    });
    constexpr auto kLimit = static_cast<float>(kLargestDecibels * kNepersPerDecibel);
    VectorClamp(gains, -kLimit, kLimit);
    VectorExp(gains);
}

void EqualizerResponse::ComputeAngles() {
    computer.GetSlopes(curveValues, logFrequencies);
    const double scale = setting.range * setting.phase * kTurnsPerSlope;
    std::ranges::transform(curveValues, turns.begin(), [scale](double slope) {
        // Whole turns are dropped while the angle still has all its digits.
        const double angle = std::clamp(slope * scale, -kMostTurns, kMostTurns);
        return static_cast<float>(angle - static_cast<int>(angle));
    });
}

}  // namespace ondrima
