#include "gui/controls/YWindowMenu.h"

namespace ondrima {

YWindowMenu::YWindowMenu(const YString& id) : YWindow(id, {.appWindow = true, .size = {1, 1}}) {
    windowFlags.centerOnFirstShow = false;
    windowFlags.autoSaveState = false;
    windowFlags.focusOnAnyClick = true;
    windowFlags.endModalOnFocusLoss = true;
    SetCaptionButtons({.close = true});
    SetControlType(YControlType::Menu);
    SetCaptionType(YCaptionType::None);
}

}  // namespace ondrima
