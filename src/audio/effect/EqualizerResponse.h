#pragma once

#include <span>
#include <vector>

#include "audio/dsp/FloatBuffer.h"
#include "audio/dsp/YEnvelopeComputer.h"
#include "audio/dsp/YFFTWorkspace.h"

namespace ondrima {

/// What the equalizer does to a spectrum: a gain for each bin from 20 Hz up, and with it a rotation by Phase times the
/// phase of the minimum-phase filter that has those gains. One thread at a time.
///
/// A ramp moves the curve every few samples, but a frame comes only every few thousand. So a change is merely noted,
/// and the tables are worked out for the first frame that needs them.
class EqualizerResponse {
public:
    static constexpr int kMaxSize = 8192;

    struct Setting {
        int size = 0;  ///< Of the FFT
        double sampleRate = 0;
        double range = 0;  ///< The decibels of a curve value of 1.
        double phase = 0;  ///< 0 is linear phase, 1 minimum phase, and 2 twice its phase.
    };

    /// The curve gives values from -1 to 1 over log10 of the frequency, and outlives the response.
    explicit EqualizerResponse(const YEnvelope& shape);

    /// To be called after every change of the curve, too. Does not allocate.
    void Change(const Setting& newSetting);

    /// Whether a frame can take a curve of so many points. One that grows beyond the room keeps the curve that there
    /// was room for until room comes, so a frame never allocates; Range, Phase and the size still apply.
    bool HasRoomFor(std::size_t points) const { return computer.HasRoomFor(points); }
    /// Room for that many points and some more, for a curve that grows one point after another.
    static YEnvelopeComputer::Room MakeRoom(std::size_t points);
    /// Takes it into use, leaving its old room in `room`. Does not allocate.
    void TakeRoom(YEnvelopeComputer::Room& room) { computer.TakeRoom(room); }

    /// The spectrum has the setting's size. Does not allocate.
    void Apply(std::span<float> spectrum);

private:
    void UpdateFrequencies();
    void UpdateFactors();
    void ComputeLogGains();
    void ComputeMinimumPhases();
    bool Rotates() const;

    const YEnvelope& curve;
    YEnvelopeComputer computer;
    Setting setting;
    bool frequenciesValid = false, factorsValid = true;

    // These have a value for each bin that is processed.
    std::vector<double> logFrequencies;
    std::vector<double> curveValues;
    FloatBuffer gains, turns;

    /// Two for each such bin: its gain twice, or with rotation a complex number.
    FloatBuffer factors;
    /// Half the rate is a real value that cannot be turned, so a gain of its own there would ring through the whole
    /// frame, before the main tap too. With rotation on it takes the gain of the bin below it.
    float nyquistGain = 1;

    // The minimum phase comes from the log gains through their cepstrum, at the size of the spectrum.
    YFFTWorkspace transform;
    FloatBuffer cepstrum;
    const FloatBuffer* causalWeights = nullptr;           ///< For each quefrency, shared by every response
    const FloatBuffer zeros = FloatBuffer(kMaxSize / 2);  ///< The imaginary parts of the log gains
};

}  // namespace ondrima
