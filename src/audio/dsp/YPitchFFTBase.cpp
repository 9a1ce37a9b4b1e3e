/*
 * Measures the frequency of each searched bin from its phase advance, then looks for the bin of
 * the fundamental while guarding against overtones. SetFormat comes first, as it sets the search
 * range and the expected advance; AnalyzeBins then needs every successive spectrum, because it
 * compares phases with those of the one before. PickPitchBin leaves the magnitudes alone and works
 * on a scratch copy, which its helpers rewrite in turn and the later ones read.
 */
#include "audio/dsp/YPitchFFTBase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/dsp/VectorKernels.h"
#include "base/core/Numbers.h"

namespace ondrima {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kLowestPitch = 50, kHighestPitch = 2000;
constexpr int kHighestHarmonic = 4;

}  // namespace

YPitchFFTBase::YPitchFFTBase(int fftSize)
    : magnitudes(fftSize / 2), work(fftSize / 2), binFrequencies(fftSize / 2), previousPhases(fftSize / 2) {}

void YPitchFFTBase::SetFormat(double sampleRate, int hop) {
    const int size = 2 * BinCount();
    const auto binOf = [&](double hertz) {
        // The clamp lets both ends meet at a very low rate: at 100 Hz, 50 and 2000 Hz both land on
        // the last bin, and the empty range yields no pitch.
        return std::clamp(SaturatingInt(size * hertz / sampleRate), 0, BinCount() - 1);
    };
    lowestBin = binOf(kLowestPitch);
    highestBin = binOf(kHighestPitch);
    binWidth = sampleRate / size;
    expectedPhaseStep = kTwoPi * hop / size;
    std::ranges::fill(previousPhases, 0.0);
    std::ranges::fill(binFrequencies, 0.0);
}

void YPitchFFTBase::AnalyzeBins(std::span<const float> spectrum) {
    for (int k = lowestBin; k < highestBin; ++k) {
        const double phase = std::atan2(spectrum[2 * k + 1], spectrum[2 * k]);
        // Whole turns are dropped, leaving a deviation between -pi and pi. With a hop of half the
        // FFT size the expected step is pi, so a deviation of pi/4 puts the frequency a quarter of
        // a bin above k.
        const double deviation = std::remainder(phase - previousPhases[k] - k * expectedPhaseStep, kTwoPi);
        previousPhases[k] = phase;
        binFrequencies[k] = (k + deviation / expectedPhaseStep) * binWidth;
    }
    ComplexMagnitude(magnitudes, spectrum);
}

std::optional<int> YPitchFFTBase::PickPitchBin() {
    if (lowestBin >= highestBin || VectorMax(magnitudes) < 1) return std::nullopt;

    IsolatePeaks();
    int start = lowestBin;
    if (const int strongest = StrongestFrom(lowestBin); strongest > lowestBin) {
        // With energy below it, the strongest peak may be only an overtone.
        const float threshold = 0.01f * work[strongest];
        // Ends two bins below the peak: for a lowest bin of 4 and a peak at 10, it adds up bins 4
        // to 8.
        const float below = VectorSum(std::span(work).subspan(lowestBin, strongest - lowestBin - 1));
        if (below >= threshold) start = MultiplyHarmonics(strongest, threshold);
    }
    const int bin = CheckOctaveBelow(StrongestFrom(start));
    return bin > 0 ? std::optional(bin) : std::nullopt;
}

int YPitchFFTBase::StrongestFrom(int start) const {
    return static_cast<int>(std::max_element(work.begin() + start, work.begin() + highestBin) - work.begin());
}

/// Flattens the flanks of every peak.
void YPitchFFTBase::IsolatePeaks() {
    work = magnitudes;
    const float floor = VectorMin(magnitudes);
    for (int peak = 1; peak < BinCount() - 1; ++peak) {
        if (!(magnitudes[peak] > magnitudes[peak - 1] && magnitudes[peak] > magnitudes[peak + 1])) continue;
        // The comparisons read the untouched magnitudes while the floor goes into work, so
        // flattening one flank cannot disturb the walk down another.
        for (int k = peak - 1; k >= 1 && magnitudes[k] < magnitudes[k + 1]; --k) work[k] = floor;
        for (int k = peak + 1; k < BinCount() && magnitudes[k] < magnitudes[k - 1]; ++k) work[k] = floor;
    }
}

/// Weighs each bin by the magnitudes of its harmonics. Returns the lowest bin that reaches the threshold.
int YPitchFFTBase::MultiplyHarmonics(int strongest, float threshold) {
    // Starts again from the full magnitudes, since the isolated peaks have served their purpose
    // once the strongest is known.
    work = magnitudes;
    int start = strongest;
    for (int k = strongest - 1; k >= lowestBin; --k) {
        if (work[k] < threshold) {
            work[k] = 0;
        } else {
            start = k;
        }
    }
    for (int k = start; k < BinCount(); ++k) {
        for (int harmonic = 2; harmonic <= kHighestHarmonic; ++harmonic) {
            // A bin with a harmonic beyond the spectrum drops to 0. Among 2048 bins, bin 600 does
            // so because its fourth harmonic would be bin 2400.
            work[k] = harmonic * k < BinCount() ? work[k] * magnitudes[harmonic * k] : 0;
        }
    }
    return start;
}

int YPitchFFTBase::CheckOctaveBelow(int bin) const {
    if (bin < 2 * lowestBin) return bin;
    // Halving rounds down and a peak may sit a bin off, so the neighbours are tried as well: for
    // bin 41 these are 20, 21 and 19, and the first with a tenth of its weight wins.
    for (const int below : {bin / 2, bin / 2 + 1, bin / 2 - 1}) {
        if (below >= 0 && work[below] >= 0.1f * work[bin]) return below;
    }
    return bin;
}

}  // namespace ondrima
