#pragma once

#include "audio/analyzer/PointGrid.h"
#include "audio/dsp/FilterCascade.h"
#include "audio/dsp/YSignalWindow.h"

namespace ondrima {

/// What the analysis of every channel shares: the rate, the window, the filters and the points. Channels only read it,
/// so whoever calls Setup holds all of their locks.
///
/// With super resolution there are five levels, each at half the rate of the one before. A level serves two fifths of
/// the points (the last, one), and shares a fifth with each neighbour.
class YSpectralAnalyzer {
public:
    using LowPass = FilterCascade<float, 4>;
    static constexpr int kLevelCount = 5;

    /// `timeResolution`, from 0 to 1, shortens the window from the whole frame to 20 ms. Does only the work that the
    /// changes since the last call need.
    void Setup(double sampleRate, int size, YSignalWindowType windowType, double timeResolution);

    /// Of the signal that is fed, in Hz.
    double GetInputRate() const { return inputRate; }
    /// By this factor a signal beyond 100 kHz is slowed before it is analysed.
    int GetDecimation() const { return decimation; }
    double GetRate(int level = 0) const { return inputRate / decimation / (1 << level); }
    /// Where the points end, in Hz: short of the band that is shown if the rate is below 40 kHz.
    double GetHighestFrequency() const;
    int GetFFTSize() const { return fftSize; }
    /// It covers the oldest samples of a frame.
    const YSignalWindow& GetWindow() const { return window; }

    const LowPass& GetInputLowPass() const { return inputLowPass; }
    const LowPass& GetHalfBandLowPass() const { return halfBandLowPass; }
    const PointGrid& GetMainPoints() const { return mainPoints; }

    /// Adds one level's share to the logarithms of a spectrum. The shares of all levels make a geometric mean.
    void AddLevel(DisplaySpectrum& logarithms, int level, std::span<const float> magnitudes) const;

private:
    void SetInputRate(double sampleRate);
    void ConfigurePoints();

    double inputRate = 44100;
    int decimation = 1;
    int fftSize = 0;
    YSignalWindow window;
    LowPass inputLowPass, halfBandLowPass;
    PointGrid mainPoints;
    std::array<PointGrid, kLevelCount> levelPoints;
};

/// No magnitude counts as less than this once its logarithm is taken: -200 dB.
inline constexpr float kMagnitudeFloor = 1e-10f;

}  // namespace ondrima
