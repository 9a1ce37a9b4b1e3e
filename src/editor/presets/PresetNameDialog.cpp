#include "editor/presets/PresetNameDialog.h"

#include "gui/dialogs/YEditTextDialog.h"

namespace ondrima {

PresetNamePrompt PromptOver(YControl& parent) {
    return [over = ControlRef(&parent)](const YString& message, YString name) -> std::optional<YString> {
        if (over && AskString(CreateTextContent(message), name, over) && over) return name;
        return std::nullopt;
    };
}

}  // namespace ondrima
