#pragma once

#include "audio/dsp/YAudioFFTReader.h"
#include "audio/dsp/YPitchFFTBase.h"

namespace ondrima {

/// Estimates the pitch of a monophonic signal: call SetSampleRate, feed it with Process, read GetPitch.
class YPitchDetectorFFT : public YAudioFFTReader {
public:
    struct Settings {
        double levelThreshold = -1;  ///< If positive, frames of a lower mean magnitude are skipped.
        double acceptLow = 50;       ///< Hz
        double acceptHigh = 2000;
        double stabilisationTime = 0;  ///< Seconds for which a candidate must hold before it counts.
        double smoothing = 1;          ///< Below 1, the pitch moves by at most 20 s^4 + 0.01 decades a second.
    };

    YPitchDetectorFFT() : YPitchDetectorFFT(Settings()) {}
    explicit YPitchDetectorFFT(const Settings& settings);

    /// Also forgets what was detected.
    void SetSampleRate(double rate);

    /// In Hz; 0 while there is none.
    double GetPitch() const { return pitch; }

private:
    static constexpr int kSize = 4096;

    void ProcessSpectrum(std::span<const float> spectrum) override;
    bool HasHeldLongEnough(double candidate);
    void AcceptPitch(double candidate);

    Settings settings;
    YPitchFFTBase bins{kSize};
    double pitch = 0;
    double lastCandidate = 0;
    int stableCount = 0;  ///< Frames for which a candidate must hold.
    int countdown = 0;
    std::optional<double> maximumRatio;  ///< Between one accepted pitch and the next.
};

}  // namespace ondrima
