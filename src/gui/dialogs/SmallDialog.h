#pragma once

#include "gui/controls/YWindow.h"

namespace ondrima {

/// A window that starts a quarter of the screen wide and grows around its contents when it is first shown.
class SmallDialog : public YWindow {
protected:
    SmallDialog(const YString& id, YControl* owner, const YString& title)
        : YWindow(
              id,
              {.owner = owner, .caption = title, .appWindow = true, .size = {GetWorkArea(nullptr).Width() / 4, 1}}) {
        flags.detectMinimumSize = false;
        windowFlags.sizeAdapted = false;
    }
};

}  // namespace ondrima
