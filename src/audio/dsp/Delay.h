#pragma once

#include <span>

#include "audio/dsp/FloatBuffer.h"

namespace ondrima::YAudioFilters {

/// Delays one channel by a fixed number of samples. One thread at a time; allocates in Reserve, and in SetLength
/// beyond what was reserved.
class Delay {
public:
    /// Makes room for lengths up to `samples`.
    void Reserve(int samples);
    /// At least 1. What the line holds is stretched over the new length. False if the length is as it was.
    bool SetLength(int samples);
    /// Lets what the line holds go, keeping its room; the next SetLength fills it with silence.
    void Clear();

    /// Takes and gives `dst.size()` samples; dst may be src. Before SetLength there is no delay.
    void Process(std::span<float> dst, std::span<const float> src);

private:
    FloatBuffer ring;
    FloatBuffer stretched;  ///< Where SetLength puts the ring's new content; then the two change places.
    std::size_t oldest = 0;
};

}  // namespace ondrima::YAudioFilters
