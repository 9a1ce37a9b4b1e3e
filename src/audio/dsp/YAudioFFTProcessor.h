#pragma once

#include <span>

#include "audio/dsp/YFFTWorkspace.h"

namespace ondrima {

struct YSignalWindow;

/// Filters one channel in the frequency domain by overlap-add: Hann-windowed frames of n samples, one every n / overlap
/// samples, go through ProcessSpectrum. The output lags by exactly n samples. After a reset silence lies before the
/// first sample, so the first frame comes one hop later and every sample has all of its frames. One thread at a time;
/// only the constructor allocates.
class YAudioFFTProcessor {
public:
    static constexpr int kDefaultSize = 1024;
    static constexpr int kMaxSize = 32768;

    /// Ready for sizes up to `maxSize`, which is at least kDefaultSize.
    explicit YAudioFFTProcessor(int maxSize = kMaxSize);
    virtual ~YAudioFFTProcessor() = default;

    /// Takes a new FFT size (a power of two from YFFTWorkspace::kMinSize) and resets. The same size changes nothing.
    void UpdateWindow(int size);
    int GetSize() const { return fft.GetSize(); }

    /// How many frames cover each sample: a divisor of the size. The buffered signal stays; the new hop follows the one
    /// under way.
    void SetOverlap(int frames) { overlap = frames; }
    int GetOverlap() const { return overlap; }

    /// Whether frames are windowed a second time after the inverse transform.
    void SetOutputWindowing(bool on) { outputWindowing = on; }

    /// Forgets the buffered signal, as if silence had come before.
    void Reset();

    /// Takes and gives `output.size()` samples. The two may be the same array.
    void Process(std::span<float> output, std::span<const float> input);

protected:
    /// Changes one frame's spectrum, which is in YFFTWorkspace's layout.
    virtual void ProcessSpectrum(std::span<float>) {}

private:
    void ProcessFrame();

    YFFTWorkspace fft;
    const YSignalWindow* window = nullptr;
    int overlap = 8;
    bool outputWindowing = false;

    // Two rings that turn together: at `position` lie the oldest input and the next output.
    FloatBuffer inputRing, outputRing;
    std::size_t position = 0;
    std::size_t untilFrame = 0;  // Samples still missing from the next frame; 0 until the first sample of its hop.
    FloatBuffer frame;
};

}  // namespace ondrima
