#pragma once

// Test signals, and ways of comparing them.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <vector>

namespace ondrima {

/// Uniform in -1..1, and the same on every platform.
inline std::vector<float> Noise(std::size_t count, unsigned seed = 1) {
    std::minstd_rand random(seed);
    std::vector<float> samples(count);
    for (float& sample : samples) sample = static_cast<float>(2.0 * random() / random.max() - 1);
    return samples;
}

/// The frequency is in cycles a sample.
inline std::vector<float> Sine(std::size_t count, double frequency, double amplitude = 1) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency * i));
    }
    return samples;
}

inline double RootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return std::sqrt(sum / samples.size());
}

/// Over the length of `a`; infinite if either holds a NaN.
inline double LargestDifference(std::span<const float> a, std::span<const float> b) {
    double largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double difference = std::abs(a[i] - b[i]);
        largest = std::isnan(difference) ? INFINITY : std::max(largest, difference);
    }
    return largest;
}

/// Hands `process` all of the samples in blocks of uneven sizes, from none to `longest`.
inline void InUnevenBlocks(std::span<float> samples, std::size_t longest, auto process) {
    std::minstd_rand random(7);
    while (!samples.empty()) {
        const std::size_t limit = random() % 2 ? longest : 3;
        const std::size_t count = std::min<std::size_t>(random() % (limit + 1), samples.size());
        process(samples.first(count));
        samples = samples.subspan(count);
    }
}

}  // namespace ondrima
