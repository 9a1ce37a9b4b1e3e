#pragma once

#include <span>

#include "audio/dsp/YFFTWorkspace.h"
#include "audio/dsp/YSignalWindow.h"

namespace ondrima {

/// Cuts a signal into overlapping Hann-windowed frames and hands each one's spectrum to ProcessSpectrum.
/// One thread at a time; only the constructor allocates.
class YAudioFFTReader {
public:
    /// `overlapFraction` is how much of a frame the next one shares, 0..1.
    YAudioFFTReader(int size, double overlapFraction);
    virtual ~YAudioFFTReader() = default;

    /// The samples from one frame to the next.
    int GetHop() const { return fft.GetSize() - overlapSamples; }

    void Process(std::span<const float> samples);

protected:
    /// The spectrum is in YFFTWorkspace's layout.
    virtual void ProcessSpectrum(std::span<const float> spectrum) = 0;

private:
    YFFTWorkspace fft;
    YSignalWindow window;
    int overlapSamples;
    FloatBuffer input, frame;
    std::size_t fill = 0;
};

}  // namespace ondrima
