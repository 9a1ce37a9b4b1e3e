#pragma once

// New settings made from existing presets. Draws from the process-wide random generator.

#include <optional>

#include "base/text/YXmlItem.h"

namespace ondrima {

struct MixedPreset {
    YXmlItem preset;
    int variety = 0;  ///< The number of presets that it was chosen from; in multi mode, the square of that.
};

/// Takes one preset of the document and mixes up to five more into it. Top-level folders steer the choice: "Randomizer"
/// narrows it to its presets, and "Randomizer Multi" does too and mixes in up to eight; with both, a coin decides.
/// Gives nothing if there are fewer than two presets to choose from. Throws a YException for a damaged preset.
std::optional<MixedPreset> MixRandomPresets(YXmlItem& document);

/// Lets `target` take over a random part of the text, sub-items and attributes of `source`, which is used up.
/// Sub-items of one name pair up in order. `target` loses none of its own attributes and sub-items.
void RandomMixXmlItems(YXmlItem& target, YXmlItem& source);

}  // namespace ondrima
