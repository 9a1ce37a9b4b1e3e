#pragma once

// A float parameter as an effect's output gain. Its value is in decibels, unless its text function is one of the two
// here.

#include <span>

#include "audio/plugin/YParameterInfo.h"

namespace ondrima {

/// Shows in decibels a value that is the factor itself.
YString FormatLinearGainDecibels(YParameterInfo& record, const YString& input);
/// Shows in decibels a value whose square is the factor.
YString FormatSquaredGainDecibels(YParameterInfo& record, const YString& input);

/// Sample k of a block gets the factor start + k step.
struct GainRamp {
    double start = 1, step = 0;
};

/// The way from the committed value to the current one, which is then committed. Audio thread.
GainRamp MapOutputGain(YParameterInfo& gain, int frames, double extraFactor = 1);

/// In place. A change takes one block, and a steady factor of 1 leaves the samples alone. Audio thread.
void ApplyOutputGain(YParameterInfo& gain, std::span<float* const> channels, int frames, double extraFactor = 1);

}  // namespace ondrima
