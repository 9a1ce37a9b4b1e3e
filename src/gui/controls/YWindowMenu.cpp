#include "gui/controls/YWindowMenu.h"

namespace ondrima {

void MakePopup(YControl& window) {
    window.windowFlags.centerOnFirstShow = false;
    window.windowFlags.autoSaveState = false;
    window.windowFlags.focusOnAnyClick = true;
    window.windowFlags.endModalOnFocusLoss = true;
    window.SetCaptionButtons({.close = true});
    window.SetControlType(YControlType::Menu);
    window.SetCaptionType(YCaptionType::None);
}

YWindowMenu::YWindowMenu(const YString& id) : YWindow(id, {.appWindow = true, .size = {1, 1}}) {
    MakePopup(*this);
}

}  // namespace ondrima
