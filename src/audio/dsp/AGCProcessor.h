#pragma once

#include <array>
#include <atomic>
#include <span>

#include "audio/dsp/Delay.h"
#include "audio/dsp/FilterCascade.h"
#include "audio/dsp/MovingSum.h"

namespace ondrima {

/// Automatic gain compensation: makes the K-weighted loudness of an effect's output follow that of its input, over a
/// sliding window and by at most 40 dB either way.
///
/// Around each block the audio thread calls MeasureInputLevel before the effect and MatchOutputLevel after it, with up
/// to kMaxChannels channels. Only Setup allocates, and the owner keeps it apart from processing.
class AGCProcessor {
public:
    static constexpr int kMaxChannels = 8;
    static constexpr double kDefaultWindowSeconds = 0.4;

    /// `delay` is the effect's latency in samples, by which the input is held back so that both sides measure the same
    /// material. Afterwards the first block fades in from silence, and nothing is boosted for two seconds.
    /// `longestDelay` makes room for SetDelay.
    void Setup(double sampleRate, int channels, int delay, double windowSeconds = kDefaultWindowSeconds,
               int longestDelay = 0);
    /// Follows a new latency of the effect, with what the lines hold stretched over it. Allocates only for a delay
    /// longer than Setup made room for.
    void SetDelay(int delay);

    /// With no inputs, as for an instrument, the output follows a fixed level.
    void MeasureInputLevel(std::span<const float* const> inputs, int frames);
    /// Ramps the outputs, in place, from the last gain to the new one.
    void MatchOutputLevel(std::span<float* const> outputs, int frames);

    /// As a factor; 0 until the first block. Any thread.
    double GetGain() const { return gain.load(std::memory_order_relaxed); }

private:
    using Weighting = FilterCascade<double, 2>;

    struct Side {
        std::array<Weighting::States, kMaxChannels> states;
        MovingSum meanSquare;
    };

    void Measure(Side& side, std::span<const float* const> channels, int frames, bool delayed);
    double TargetGain() const;

    Weighting kWeighting;
    Side input, output;
    std::array<YAudioFilters::Delay, kMaxChannels> delays;
    int channelCount = 0;
    bool inputDelayed = false;
    bool hasInputs = true;
    int noBoostCountdown = 0;  ///< Samples
    std::atomic<double> gain = 0;
};

}  // namespace ondrima
