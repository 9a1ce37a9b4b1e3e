#include "audio/effect/EqualizerResponse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/dsp/SharedBySize.h"
#include "audio/dsp/VectorKernels.h"

namespace ondrima {
namespace {

/// In Hz. What lies below passes unchanged.
constexpr double kLowestProcessedFrequency = 20;
/// A smooth segment beside a steep one overshoots without bound, and the audio has to stay finite.
constexpr double kLargestDecibels = 200;
constexpr double kNepersPerDecibel = std::numbers::ln10 / 20;
/// Points that a curve may have without ever making room for them.
constexpr std::size_t kRoomAtStart = 256;

/// Trigamma, the sum of 1 / (x + k)^2 over k >= 0, for x > 0: the first terms, then the asymptotic series of the rest.
double Trigamma(double x) {
    double sum = 0;
    for (; x < 6; ++x) sum += 1 / (x * x);
    const double y = 1 / (x * x);
    return sum + (1 + (0.5 + (1.0 / 6 - (1.0 / 30 - (1.0 / 42 - y / 30) * y) * y) / x) / x) / x;
}

/// What turns a cepstrum of `size` points into the cepstrum of the minimum-phase filter with the same gains, each
/// weight divided by `size` for the unscaled inverse transform.
///
/// The textbook keeps quefrency 0, doubles the positive ones and drops the negative ones. But the cepstrum of `size`
/// sampled gains is that of the gains between them folded onto `size` points, so what it drops holds positive
/// quefrencies too, and their loss comes back as ringing before the main tap. So the gains are taken to run straight,
/// in dB, from bin to bin, and the folding is undone for that curve exactly: its cepstrum at any q is the sampled one
/// times sinc^2(q / size), and twice that summed over the positive q that fold onto one point is
/// (2 / pi^2) sin^2(pi q / size) trigamma(q / size).
struct CausalWeights : FloatBuffer {
    explicit CausalWeights(int size) : FloatBuffer(size) {
        const auto count = static_cast<double>(size);
        at(0) = static_cast<float>(1 / count);
        for (int quefrency = 1; quefrency < size; ++quefrency) {
            const double share = quefrency / count, sine = std::sin(std::numbers::pi * share);
            at(quefrency) =
                static_cast<float>(2 / (std::numbers::pi * std::numbers::pi) * sine * sine * Trigamma(share) / count);
        }
    }
};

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
    transform.Reserve(kMaxSize);
    cepstrum.reserve(kMaxSize);
    computer.Reserve(kRoomAtStart);
    // Quality changes on the audio thread too, so the weights of every size are made now, once for the process.
    for (int size = YFFTWorkspace::kMinSize; size <= kMaxSize; size *= 2) SharedBySize<CausalWeights>(size);
}

YEnvelopeComputer::Room EqualizerResponse::MakeRoom(std::size_t points) {
    return YEnvelopeComputer::Room(std::max(points + points / 2, kRoomAtStart));
}

void EqualizerResponse::Change(const Setting& newSetting) {
    if (newSetting.size != setting.size || newSetting.sampleRate != setting.sampleRate) frequenciesValid = false;
    setting = newSetting;
    factorsValid = false;
}

void EqualizerResponse::Apply(std::span<float> spectrum) {
    if (!factorsValid) UpdateFactors();
    const std::span<float> processed = spectrum.last(factors.size());
    if (Rotates()) {
        const float nyquist = spectrum[1] * nyquistGain;
        ComplexMultiply(processed, processed, factors);
        spectrum[1] = nyquist;
    } else {
        VectorMultiply(processed, processed, factors);
    }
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
    transform.SetSize(setting.size);
    cepstrum.resize(setting.size);
    causalWeights = &SharedBySize<CausalWeights>(setting.size);
    frequenciesValid = true;
}

void EqualizerResponse::UpdateFactors() {
    if (!frequenciesValid) UpdateFrequencies();
    computer.BuildInRoom(curve);
    ComputeLogGains();
    if (Rotates()) {
        ComputeMinimumPhases();
        VectorExp(gains);
        nyquistGain = gains.back();
        ComplexFromPolar(factors, gains, turns);
    } else {
        VectorExp(gains);
        Interleave(factors, gains, gains);
    }
    factorsValid = true;
}

void EqualizerResponse::ComputeLogGains() {
    computer.GetValues(curveValues, logFrequencies);
    std::ranges::transform(curveValues, gains.begin(), [scale = setting.range * kNepersPerDecibel](double value) {
        return static_cast<float>(value * scale);
    });
    constexpr auto kLimit = static_cast<float>(kLargestDecibels * kNepersPerDecibel);
    VectorClamp(gains, -kLimit, kLimit);
}

/// The log gain of a minimum-phase filter and its phase are the real and imaginary parts of one function, whose
/// cepstrum is causal.
void EqualizerResponse::ComputeMinimumPhases() {
    const std::size_t first = 2 * (setting.size / 2 - gains.size());
    std::fill_n(cepstrum.begin(), first, 0.0f);
    Interleave(std::span(cepstrum).subspan(first), gains, zeros);
    cepstrum[1] = gains.back();  // half the rate, which Apply gives the gain of the bin below it
    transform.InverseUnscaled(cepstrum);
    VectorMultiply(cepstrum, cepstrum, *causalWeights);
    transform.Forward(cepstrum);

    const auto scale = static_cast<float>(setting.phase / (2 * std::numbers::pi));
    for (std::size_t bin = 0; bin < gains.size(); ++bin) {
        const float angle = cepstrum[first + 2 * bin + 1] * scale;
        turns[bin] = angle - static_cast<float>(static_cast<int>(angle));
    }
    // At 0 Hz the phase is 0, and the pair's second value is the one at half the rate.
    if (first == 0) turns[0] = 0;
}

}  // namespace ondrima
