/*
 * Passes the host's samples through one vector kernel, bounded by kLoudestHostSample.
 */
#include "audio/plugin/HostSamples.h"

#include "audio/dsp/VectorKernels.h"

namespace ondrima {

void AdmitHostSamples(std::span<float> target, std::span<const float> source) {
    VectorCopyFinite(target, source, kLoudestHostSample);
}

}  // namespace ondrima
