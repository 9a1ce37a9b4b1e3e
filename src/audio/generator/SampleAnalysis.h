#pragma once

// Finding one period in a recording. Only the first channel is looked at.

#include <span>

#include "audio/audiofiles/YAudioFileData.h"

namespace ondrima {

struct SamplePeriod {
    double pitch = 0;                ///< In Hz.
    std::span<const float> samples;  ///< Within the recording; empty if no pitch was found.
};

/// Cuts from one rising zero crossing to the one a period later, near `position` (0 to 1). The recording has at least
/// kCycleLength frames, and the period at most as many.
SamplePeriod FindSamplePeriod(const YAudioFileData& recording, double position);

}  // namespace ondrima
