#pragma once

#include <span>

#include "audio/dsp/FIRFilter.h"
#include "audio/dsp/FilterCascade.h"

namespace ondrima {

/// Takes one channel to a multiple of its sample rate and back. For each block: Upsample, read UpBuffer and write
/// DownBuffer, Downsample. One thread at a time; Upsample allocates only for a block longer than any before.
class YOversampler {
public:
    enum class Filter {
        FIR,  ///< Linear phase, up to 0.49 of the base rate.
        IIR,  ///< Butterworth of order 20, with no latency to report.
    };

    struct Format {
        double rate = 44100;  ///< The base rate, in Hz.
        int factor = 1;       ///< Below 2 nothing is designed, and there is nothing to process.
        Filter filter = Filter::FIR;

        bool operator==(const Format&) const = default;
    };

    /// Designs the filters and starts from silence.
    void Setup(const Format& format);
    const Format& GetFormat() const { return format; }
    /// There and back, in samples at the base rate.
    int GetLatency() const;

    /// Fills the up buffer, and clears the down buffer to the same length. Both may move.
    void Upsample(std::span<const float> src);
    std::span<float> UpBuffer() { return up.samples; }
    std::span<float> DownBuffer() { return down.samples; }
    /// `dst` is as long as the block that went up. With `add`, the result is added to what it holds.
    void Downsample(std::span<float> dst, bool add = false);

private:
    using Cascade = FilterCascade<double, 10>;

    struct Way {
        FloatBuffer samples;
        FloatQueuePair firState;
        Cascade::States iirStates;
    };

    void LowPass(Way& way);

    Format format;
    FIRFilter fir;
    Cascade iir;
    Way up, down;
};

}  // namespace ondrima
