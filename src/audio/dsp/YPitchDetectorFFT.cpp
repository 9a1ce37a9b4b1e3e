/*
 * Turns each spectrum into at most one update of the pitch. The bin analysis proposes a candidate,
 * which must lie in the accepted range and hold for long enough before it counts, and may then be
 * limited in how far it moves the pitch. A frame that fails a test leaves the last pitch standing.
 */
#include "audio/dsp/YPitchDetectorFFT.h"

#include <algorithm>
#include <cmath>

#include "audio/dsp/VectorKernels.h"
#include "base/core/Numbers.h"

namespace ondrima {

YPitchDetectorFFT::YPitchDetectorFFT(const Settings& settings) : YAudioFFTReader(kSize, 0.5), settings(settings) {}

void YPitchDetectorFFT::SetSampleRate(double rate) {
    pitch = lastCandidate = 0;
    countdown = 0;
    bins.SetFormat(rate, GetHop());

    const double framesPerSecond = rate / GetHop();
    stableCount = SaturatingInt(RoundHalfUp(framesPerSecond * settings.stabilisationTime));
    if (settings.smoothing < 1) {
        const double decadesPerSecond = 20 * std::pow(settings.smoothing, 4) + 0.01;
        // Accepted pitches come at least stableCount frames apart, so each may use up the movement
        // of that many frames. Smoothing 0.5 allows 1.26 decades a second; at 20 frames a second
        // and a count of 1 the ratio is 10^0.063, about 1.16.
        maximumRatio = std::pow(10, decadesPerSecond / framesPerSecond * std::max(1, stableCount));
    }
}

void YPitchDetectorFFT::ProcessSpectrum(std::span<const float> spectrum) {
    // Comes before the level test, so that the stored phases stay those of the previous frame even
    // when that frame was skipped.
    bins.AnalyzeBins(spectrum);
    if (VectorSum(bins.Magnitudes()) < bins.Magnitudes().size() * settings.levelThreshold) return;

    const std::optional<int> bin = bins.PickPitchBin();
    if (!bin) return;
    const double candidate = bins.BinFrequency(*bin);
    if (candidate >= settings.acceptLow && candidate <= settings.acceptHigh && HasHeldLongEnough(candidate)) {
        AcceptPitch(candidate);
    }
}

// With a stableCount of 3, a jump restarts the countdown at 3, and the third steady candidate
// after it is accepted, then every third one while they stay steady.
bool YPitchDetectorFFT::HasHeldLongEnough(double candidate) {
    if (stableCount <= 0) return true;
    const bool steady = candidate >= 0.8 * lastCandidate && candidate <= 1.25 * lastCandidate;
    lastCandidate = candidate;
    if (steady && --countdown > 0) return false;
    countdown = stableCount;
    return steady;
}

void YPitchDetectorFFT::AcceptPitch(double candidate) {
    // A pitch below 1 means that there is none to move from, so the candidate is taken as it is.
    const bool limited = maximumRatio && pitch >= 1;
    pitch = limited ? std::clamp(candidate, pitch / *maximumRatio, pitch * *maximumRatio) : candidate;
}

}  // namespace ondrima
