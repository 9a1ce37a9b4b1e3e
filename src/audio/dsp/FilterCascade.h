#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "audio/dsp/FilterSection.h"

namespace ondrima {

/// Up to `capacity` sections in series. One design serves any number of signals, each with States of its own.
template <std::floating_point Real, int capacity>
struct FilterCascade {
    using States = std::array<FilterState, capacity>;

    /// A Butterworth low-pass of `sectionCount` second-order sections, capped at the capacity; for 0, a one-pole.
    void DesignButterworthLowPass(double frequency, double sampleRate, int sectionCount = capacity) {
        count = std::clamp(sectionCount, 1, capacity);
        const FilterType type = sectionCount > 0 ? FilterType::LowPass : FilterType::LowPass6;
        for (int i = 0; i < count; ++i) {
            const double q = 1 / (2 * std::sin((2 * i + 1) * std::numbers::pi / (4 * count)));
            sections[i] = FilterSection<Real>::Design(type, 0, frequency, sampleRate, q);
        }
    }

    /// Filters `dst.size()` samples; dst may be src.
    void Process(States& states, std::span<float> dst, std::span<const float> src) const {
        for (int i = 0; i < count; ++i) sections[i].Process(states[i], dst, i == 0 ? src : dst);
    }

    std::array<FilterSection<Real>, capacity> sections;
    int count = capacity;
};

}  // namespace ondrima
