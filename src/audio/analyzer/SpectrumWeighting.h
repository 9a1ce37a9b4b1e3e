#pragma once

// Two ways of making the tones in a spectrum of linear FFT magnitudes stand out. Neither allocates.

#include <span>

namespace ondrima {

/// Lowers every bin but the tops of peaks, by `amount` times 120 dB. A peak falls for two bins on either side, and
/// lies above `thresholdDecibels` against the largest bin. There are at least five bins.
void EmphasizePeaks(std::span<float> magnitudes, double amount, double thresholdDecibels);

/// Weighs each bin by those at about 2, 3 and 4 times its frequency, which favours fundamentals over their harmonics.
/// The largest value stays as it was. `amount` is from 0 to 1, and `scratch` at least as long as the spectrum.
void DeharmonizeSpectrum(std::span<float> magnitudes, double amount, std::span<float> scratch);

}  // namespace ondrima
