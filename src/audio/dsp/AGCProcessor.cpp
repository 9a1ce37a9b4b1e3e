#include "audio/dsp/AGCProcessor.h"

#include <algorithm>
#include <cmath>

#include "audio/dsp/VectorKernels.h"
#include "base/core/Numbers.h"

namespace ondrima {
namespace {

constexpr double kNoBoostSeconds = 2;
constexpr double kLowestGain = 0.01, kHighestGain = 100;
constexpr double kSilentMeanSquare = 1e-10, kMeanSquareWithoutInputs = 0.05;

/// Blocks are measured in pieces of this many frames, so that any length fits buffers on the stack.
constexpr int kPiece = 512;

/// The loudness weighting of ITU-R BS.1770, restated so that it can be designed for any rate.
std::array<FilterSection<double>, 2> DesignKWeighting(double rate) {
    const auto shelf = FilterSection<double>::Design(FilterType::HighShelf, 4, 1501.5, rate, 0.7072);
    auto highPass = FilterSection<double>::Design(FilterType::HighPass, 0, 38.05, rate, 0.5);
    for (double* coefficient : {&highPass.b0, &highPass.b1, &highPass.b2}) *coefficient *= std::pow(10, 0.00216);
    return {shelf, highPass};
}

}  // namespace

void AGCProcessor::Setup(double sampleRate, int channels, int delay, double windowSeconds, int longestDelay) {
    kWeighting.sections = DesignKWeighting(sampleRate);
    for (Side* side : {&input, &output}) {
        side->states = {};
        side->meanSquare.Reset(SaturatingInt(sampleRate * windowSeconds));
    }
    channelCount = std::clamp(channels, 0, kMaxChannels);
    // What the lines held was measured before; it must not be measured against what the effect gives from now on.
    for (YAudioFilters::Delay& line : delays) line.Clear();
    if (longestDelay > 0) {
        for (int channel = 0; channel < channelCount; ++channel) delays[channel].Reserve(longestDelay);
    }
    SetDelay(delay);
    noBoostCountdown = SaturatingInt(sampleRate * kNoBoostSeconds);
    gain.store(0, std::memory_order_relaxed);
}

void AGCProcessor::SetDelay(int delay) {
    inputDelayed = delay > 0;
    if (inputDelayed) {
        for (int channel = 0; channel < channelCount; ++channel) delays[channel].SetLength(delay);
    }
}

void AGCProcessor::MeasureInputLevel(std::span<const float* const> inputs, int frames) {
    hasInputs = !inputs.empty();
    Measure(input, inputs, frames, inputDelayed);
}

void AGCProcessor::MatchOutputLevel(std::span<float* const> outputs, int frames) {
    if (frames <= 0) return;
    Measure(output, outputs, frames, false);

    double target = TargetGain();
    if (noBoostCountdown > 0) {
        target = std::min(target, 1.0);
        noBoostCountdown -= frames;
    }
    const double start = gain.exchange(target, std::memory_order_relaxed);
    for (float* channel : outputs) {
        const std::span<float> samples(channel, frames);
        ApplyGainRamp(samples, samples, static_cast<float>(start), static_cast<float>((target - start) / frames));
    }
}

void AGCProcessor::Measure(Side& side, std::span<const float* const> channels, int frames, bool delayed) {
    if (channels.empty()) return;
    std::array<float, kPiece> weightedBuffer, squaresBuffer;
    for (int start = 0; start < frames; start += kPiece) {
        const int count = std::min(kPiece, frames - start);
        const std::span<float> weighted(weightedBuffer.data(), count), squares(squaresBuffer.data(), count);
        std::ranges::fill(squares, 0.0f);
        for (std::size_t c = 0; c < channels.size(); ++c) {
            const std::span<const float> samples(channels[c] + start, count);
            if (delayed) delays[c].Process(weighted, samples);
            kWeighting.Process(side.states[c], weighted, delayed ? weighted : samples);
            VectorMultiplyAccumulate(squares, weighted, weighted);
        }
        VectorScale(squares, 1.0f / channels.size());
        side.meanSquare.Add(squares);
    }
}

double AGCProcessor::TargetGain() const {
    const double wanted = hasInputs ? std::max(input.meanSquare.GetMean(), 0.0) : kMeanSquareWithoutInputs;
    const double actual = output.meanSquare.GetMean();
    if (actual < kSilentMeanSquare) return 1;
    // A sample that is no number spoils the measurement for a while, but must not spoil the output meanwhile.
    return std::clamp(FiniteOr(std::sqrt(wanted / actual), 1), kLowestGain, kHighestGain);
}

}  // namespace ondrima
