#pragma once

#include "gui/controls/YControl.h"

namespace ondrima {

/// A control that is opened as a window, still hidden, as it is made.
class YWindow : public YControl {
public:
    /// The id names the window's state file.
    explicit YWindow(const YString& id, const YWindowOptions& options = {}) : YControl(nullptr, id) {
        OpenWindow(options);
    }
};

}  // namespace ondrima
