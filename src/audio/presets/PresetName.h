#pragma once

#include <functional>
#include <optional>

#include "base/text/YXmlItem.h"

namespace ondrima {

/// Lets the user edit `name` under `message`. Gives nothing if they cancel.
using PresetNamePrompt = std::function<std::optional<YString>(const YString& message, const YString& name)>;

/// Proposes "Preset N" for the one that follows `presetCount` others, and asks until the answer is not empty. False,
/// with the element unchanged, if the user cancels.
bool AskPresetName(YXmlItem& preset, int presetCount, const PresetNamePrompt& prompt);

/// The text under which a preset is listed; nothing for one without a name attribute.
std::optional<YString> GetPresetCaption(const YXmlItem& preset);

}  // namespace ondrima
