#pragma once

#include "gui/controls/YControl.h"

namespace ondrima {

/// Holds other controls, with the style's panel behind them or with nothing. It takes no focus.
class YPanel : public YControl {
public:
    YPanel(YControl* parent, const YString& id, bool withBackground = true);
};

/// A panel that is not seen itself.
class YContainer : public YPanel {
public:
    YContainer(YControl* parent, const YString& id) : YPanel(parent, id, false) {}
};

}  // namespace ondrima
