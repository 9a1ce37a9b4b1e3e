#pragma once

#include <functional>
#include <span>
#include <vector>

namespace ondrima {

/// The equalizer straight from its formulas, in double precision and with none of the product's code.
struct EqualizerModel {
    /// A whole channel, from a reset.
    std::vector<float> Process(std::span<const float> input) const;

    /// Over log10 of the frequency.
    std::function<double(double)> curve;
    double sampleRate = 44100;
    int quality = 2;    ///< 0 to 4
    double range = 24;  ///< dB
    double phase = 0;   ///< 1 is 100 %: minimum phase.
    double gain = 0;    ///< dB
};

}  // namespace ondrima
