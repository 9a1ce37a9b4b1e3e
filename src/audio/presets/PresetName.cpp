/*
 * Gets a name for a new preset through the caller's prompt, and supplies the text that stands for
 * a preset in a list.
 */
#include "audio/presets/PresetName.h"

#include "audio/presets/PresetDocument.h"
#include "base/core/YException.h"

namespace ondrima {

bool AskPresetName(YXmlItem& preset, int presetCount, const PresetNamePrompt& prompt) {
    // Widened before the addition, so the largest int cannot overflow; a count of 4 proposes
    // number 5.
    std::optional<YString> name = Translate("Preset ") + YString::FromInteger(std::int64_t{presetCount} + 1);
    do {
        name = prompt(Translate("Enter the name of the new preset"), *name);
        if (!name) return false;
    } while (name->IsEmpty());
    preset.SetAttribute(kPresetNameAttribute, *name);
    return true;
}

std::optional<YString> GetPresetCaption(const YXmlItem& preset) {
    const YString* name = preset.FindAttribute(kPresetNameAttribute);
    if (!name) return std::nullopt;
    return name->IsEmpty() ? Translate("Unnamed preset") : *name;
}

}  // namespace ondrima
