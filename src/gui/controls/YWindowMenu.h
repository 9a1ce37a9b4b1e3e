#pragma once

#include "gui/controls/YWindow.h"

namespace ondrima {

/// Gives a window that has just been opened the look and the manners of a menu.
void MakePopup(YControl& window);

/// An empty popup that looks like a menu and ends when it loses the focus. Its maker fills, places and shows it.
class YWindowMenu : public YWindow {
public:
    explicit YWindowMenu(const YString& id = {});
};

}  // namespace ondrima
