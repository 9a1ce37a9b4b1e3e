#pragma once

#include "gui/controls/YWindow.h"

namespace ondrima {

/// An empty popup that looks like a menu and ends when it loses the focus. Its maker fills, places and shows it.
class YWindowMenu : public YWindow {
public:
    explicit YWindowMenu(const YString& id = {});
};

}  // namespace ondrima
