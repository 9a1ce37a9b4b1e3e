/*
 * Reshapes magnitudes in place. One function scales down the stretches between peaks in a single
 * pass; the other multiplies the bins by their harmonic partners in three passes, then restores
 * the height of the largest. Both leave the spectrum alone if the amount is next to nothing.
 */
#include "audio/analyzer/SpectrumWeighting.h"

#include <algorithm>
#include <cmath>

#include "audio/dsp/VectorKernels.h"

namespace ondrima {

void EmphasizePeaks(std::span<float> magnitudes, double amount, double thresholdDecibels) {
    if (amount <= 1e-20) return;
    // At -20 dB, a largest bin of 0.5 gives a threshold of 0.05.
    const auto threshold = static_cast<float>(VectorMax(magnitudes) * std::pow(10.0, thresholdDecibels / 20));
    const auto isPeak = [threshold](const float* at) {
        return at[0] > threshold && at[-2] < at[-1] && at[-1] < at[0] && at[0] > at[1] && at[1] > at[2];
    };
    // An amount of 0.5 gives 0.001, or -60 dB.
    const auto attenuation = static_cast<float>(std::pow(1e-6, amount));

    // Only what lies before a peak is lowered when it is found. The next one is at least four bins further on, and
    // its test does not reach back that far.
    std::size_t done = 0;
    // The test reads two bins on either side, so the outer two at each end cannot be peaks.
    for (std::size_t bin = 2; bin + 2 < magnitudes.size(); ++bin) {
        if (!isPeak(&magnitudes[bin])) continue;
        VectorScale(magnitudes.subspan(done, bin - done), attenuation);
        done = bin + 1;
    }
    VectorScale(magnitudes.subspan(done), attenuation);
}

void DeharmonizeSpectrum(std::span<float> magnitudes, double amount, std::span<float> scratch) {
    if (amount <= 1e-10) return;
    const float peak = VectorMax(magnitudes);
    if (peak <= 1e-5f) return;

    // The partners are read from this copy, because the passes overwrite the magnitudes.
    std::ranges::copy(magnitudes, scratch.begin());
    const auto dry = static_cast<float>(std::pow(1 - amount, 16));
    for (const std::size_t harmonic : {2, 3, 4}) {
        magnitudes[0] *= dry;
        std::size_t bin = 1;
        // For harmonic 2, bin 10 is weighed by bin 19, its partner being 2 (10 - 1) + 1. Bins
        // whose partner would lie past the end get the dry factor alone.
        for (std::size_t partner = 1; partner < magnitudes.size(); partner += harmonic)
            magnitudes[bin++] *= dry + (1 - dry) * scratch[partner];
        VectorScale(magnitudes.subspan(bin), dry);
    }
    const float newPeak = VectorMax(magnitudes);
    // With an amount of 1 the dry factor is 0, and the passes may leave nothing to scale up.
    if (newPeak > 1e-20f) VectorScale(magnitudes, peak / newPeak);
}

}  // namespace ondrima
