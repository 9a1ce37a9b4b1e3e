#pragma once

// The harmonics generator: timbres invented from a seed.

#include "audio/generator/SignalSettings.h"

namespace ondrima {

/// Mixes invented harmonics into `series`, which keeps 1 - `weight` of itself; then scales the magnitudes to a sum of 1
/// and post-processes them. The same recipe always invents the same. The count is left alone.
void SynthesizeHarmonics(HarmonicSeries& series, const HarmonicsRecipe& recipe, double weight);

/// Below 1, moves each setting by up to `amount`. From 1 on, draws them all anew, and the seed too.
void RandomizeRecipe(HarmonicsRecipe& recipe, double amount);

}  // namespace ondrima
