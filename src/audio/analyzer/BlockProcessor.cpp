/*
 * Combines the successive spectra of one level into a running average, an average since the reset,
 * or a maximum that sinks or stays. `Create` picks the class for a graph; `Resize` has to follow
 * before the first spectrum, and may be called again later, keeping the gathered data where it
 * still fits. The spectra arrive and leave as natural logarithms, so averaging is geometric and a
 * steady fall is a subtraction. No class locks anything itself.
 */
#include "audio/analyzer/BlockProcessor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/analyzer/YSpectralAnalyzer.h"
#include "audio/dsp/VectorKernels.h"

namespace ondrima {
namespace {

/// Its exponential is 0.
constexpr float kNoMaximum = -400;

// Before the first spectrum an average reads like silence, which also spares it a division by
// zero.
void FillWithFloor(std::span<float> result) {
    std::ranges::fill(result, std::log(kMagnitudeFloor));
}

/// Of the latest spectra.
class BlockProcessorAverage final : public BlockProcessor {
public:
    void Resize(int averageCount, int binCount, double) override {
        // Keeps the average when nothing relevant has changed. A new length discards it even at
        // the same bin count, because the ring's layout depends on it.
        if (binCount == std::ssize(sum) && averageCount == length) return;
        // The ring can take hundreds of megabytes: the old one goes first, and the new one is not touched until needed.
        ring.reset();
        // At 750 frames of 131072 bins this is about 98 million floats, or 393 MB. The cast has
        // the product computed as `std::size_t` instead of `int`.
        ring = std::make_unique_for_overwrite<float[]>(static_cast<std::size_t>(averageCount) * binCount);
        length = averageCount;
        sum.resize(binCount);
        Reset();
    }

    // The ring itself is left alone: with `filled` at 0, no slot is read before it has been
    // written again.
    void Reset() override {
        std::ranges::fill(sum, 0.0f);
        filled = position = 0;
    }

    void AddBlock(std::span<const float> spectrum) override {
        // The slot about to be overwritten. It holds the oldest spectrum only once the ring is
        // full; before that its contents are undefined and must not be subtracted, and afterwards
        // the subtraction has to come before the copy.
        const std::span oldest(ring.get() + position * sum.size(), sum.size());
        if (filled == length)
            VectorSubtract(sum, oldest);
        else
            ++filled;
        VectorAdd(sum, spectrum);
        std::ranges::copy(spectrum, oldest.begin());
        // With a length of 3 the slots go 0, 1, 2, 0, so the fourth spectrum replaces the first.
        position = (position + 1) % length;
    }

    void GetResult(std::span<float> result) const override {
        if (filled == 0) return FillWithFloor(result);
        // Divides by the spectra present, not by the length, so the average is right from the
        // first frame on.
        VectorScaledCopy(result, sum, 1.0f / filled);
    }

private:
    FloatBuffer sum;
    std::unique_ptr<float[]> ring;  ///< `length` spectra, of which `filled` have been written.
    int length = 0, filled = 0, position = 0;
};

/// Of all spectra since the reset.
class BlockProcessorAverageInfinite final : public BlockProcessor {
public:
    // Ignores the average length and the frame rate, so changing either keeps the sum.
    void Resize(int, int binCount, double) override {
        if (binCount == std::ssize(sum)) return;
        sum.resize(binCount);
        Reset();
    }

    void Reset() override {
        std::ranges::fill(sum, 0.0);
        frames = 0;
    }

    void AddBlock(std::span<const float> spectrum) override {
        // Adds a float to a double, so the sum stays in double precision.
        std::ranges::transform(sum, spectrum, sum.begin(), std::plus());
        ++frames;
    }

    void GetResult(std::span<float> result) const override {
        if (frames == 0) return FillWithFloor(result);
        const double weight = 1.0 / frames;
        std::ranges::transform(sum, result.begin(), [=](double total) { return static_cast<float>(total * weight); });
    }

private:
    std::vector<double> sum;  ///< A float would be decibels off after a million frames.
    std::int64_t frames = 0;
};

/// Of all spectra since the reset, each of which sinks as it ages.
class BlockProcessorMaximum final : public BlockProcessor {
public:
    // One neper is about 8.7 dB; a fall of 0 holds the maximum until the reset.
    explicit BlockProcessorMaximum(double nepersPerSecond) : fallPerSecond(nepersPerSecond) {}

    void Resize(int, int binCount, double framesPerSecond) override {
        if (binCount != std::ssize(values)) values.assign(binCount, kNoMaximum);
        // Updated even when the values are kept, since the hop may have changed. At 46.875 frames
        // a second, a fall of 1 becomes about -0.0213 a frame.
        decayPerFrame = static_cast<float>(-fallPerSecond / framesPerSecond);
    }

    void Reset() override { std::ranges::fill(values, kNoMaximum); }
    // The factor of 1 leaves the held logarithms unscaled; they sink by the added negative step,
    // which lowers the magnitudes by a constant ratio.
    void AddBlock(std::span<const float> spectrum) override { DecayAndHoldMaximum(values, spectrum, 1, decayPerFrame); }
    void GetResult(std::span<float> result) const override { std::ranges::copy(values, result.begin()); }

private:
    const double fallPerSecond;
    float decayPerFrame = 0;
    FloatBuffer values;
};

}  // namespace

std::unique_ptr<BlockProcessor> BlockProcessor::Create(AnalyzerGraph kind) {
    if (kind == AnalyzerGraph::Average) return std::make_unique<BlockProcessorAverage>();
    if (kind == AnalyzerGraph::AverageInfinite) return std::make_unique<BlockProcessorAverageInfinite>();
    // Both maxima share a class: one falls by 1 neper a second, the other not at all.
    return std::make_unique<BlockProcessorMaximum>(kind == AnalyzerGraph::Maximum ? 1 : 0);
}

}  // namespace ondrima
