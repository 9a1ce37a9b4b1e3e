#pragma once

// What the editor of a signal generator and its windows build their controls with. Texts are translated here.

#include "audio/generator/YSignalGenerator.h"
#include "editor/curve/LockedVariable.h"
#include "gui/controls/YContentDataRef.h"

namespace ondrima {

class YButton;
class YControl;
class YLayout;

/// A value of one of the generator's settings, which reads and writes under its lock. The setting is brought into the
/// range at once.
template <class Value, class Number>
std::unique_ptr<Value> CreateSettingValue(YSignalGenerator& generator, Number& setting, int lowest, int highest,
                                          std::type_identity_t<Number> defaultValue = 0) {
    auto value = std::make_unique<Value>(LockedVariable(setting, &generator.GetLock()), lowest, highest);
    value->defaultValue = defaultValue;
    return value;
}

YContentDataRef CreateLabelContent(const YString& text);
YButton& AddTextButton(YLayout& layout, const YString& id, const YString& text, const YString& help = {});
/// In no layout yet.
YControl& AddCaptionedPanel(YControl& parent, const YString& id, const YString& caption, const YString& help);

/// Runs the file dialog. Nothing if the user cancelled, or `window` was destroyed meanwhile.
std::optional<YString> AskForAudioFile(const YString& title, YControl& window);

}  // namespace ondrima
