/*
 * A ring buffer whose size is the delay itself: each incoming sample changes places with the one
 * that has waited longest, at `oldest`. An empty ring passes the samples through.
 */
#include "audio/dsp/Delay.h"

#include <algorithm>

#include "audio/dsp/VectorKernels.h"

namespace ondrima::YAudioFilters {

void Delay::Reserve(int samples) {
    const std::size_t length = std::max(1, samples);
    ring.reserve(length);
    stretched.reserve(length);
}

bool Delay::SetLength(int samples) {
    const std::size_t length = std::max(1, samples);
    if (length == ring.size()) return false;

    stretched.assign(length, 0.0f);
    // Turned to run from oldest to newest, since the stretch reads it from index 0.
    std::rotate(ring.begin(), ring.begin() + oldest, ring.end());
    if (!ring.empty()) ResizeArrayLinear(stretched, ring);
    ring.swap(stretched);
    oldest = 0;
    return true;
}

void Delay::Clear() {
    ring.clear();
    oldest = 0;
}

void Delay::Process(std::span<float> dst, std::span<const float> src) {
    if (dst.data() != src.data()) std::copy_n(src.begin(), dst.size(), dst.begin());
    while (!dst.empty() && !ring.empty()) {
        const std::size_t count = std::min(dst.size(), ring.size() - oldest);
        // With a ring of 3, oldest = 2 and 5 samples to do, the rounds take 1, 3 and 1.
        std::swap_ranges(dst.begin(), dst.begin() + count, ring.begin() + oldest);
        dst = dst.subspan(count);
        oldest = (oldest + count) % ring.size();
    }
}

}  // namespace ondrima::YAudioFilters
