#pragma once

#include <optional>
#include <span>
#include <vector>

#include "audio/dsp/FloatBuffer.h"

namespace ondrima {

/// Finds the fundamental of a monophonic signal in its successive spectra, between 50 and 2000 Hz.
class YPitchFFTBase {
public:
    explicit YPitchFFTBase(int fftSize);

    /// Also forgets the phases. A rate that leaves no bins to search is allowed, and gives no pitch.
    void SetFormat(double sampleRate, int hop);

    /// Measures each bin's magnitude and, from how far its phase has turned since the last spectrum, its frequency.
    void AnalyzeBins(std::span<const float> spectrum);
    std::span<const float> Magnitudes() const { return magnitudes; }
    /// In Hz; 0 outside the bins that are searched.
    double BinFrequency(int bin) const { return binFrequencies[bin]; }

    std::optional<int> PickPitchBin();

private:
    int BinCount() const { return static_cast<int>(magnitudes.size()); }
    int StrongestFrom(int start) const;
    void IsolatePeaks();
    int MultiplyHarmonics(int strongest, float threshold);
    int CheckOctaveBelow(int bin) const;

    FloatBuffer magnitudes, work;
    std::vector<double> binFrequencies, previousPhases;
    int lowestBin = 0, highestBin = 0;  ///< The search ends before the highest.
    double binWidth = 0;                ///< Hz
    double expectedPhaseStep = 0;       ///< How far bin 1 turns in one hop.
};

}  // namespace ondrima
