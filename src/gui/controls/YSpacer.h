#pragma once

#include "gui/controls/YControl.h"

namespace ondrima {

/// Keeps room free in a layout.
class YSpacer : public YControl {
public:
    /// The size is in design pixels, which the style scales.
    YSpacer(YControl* parent, const YString& id, YSize size) : YControl(parent, id) {
        SetControlType(YControlType::Empty);
        layoutHints.minClientSize = size;
        layoutHints.ratio = {0, 0};
    }
};

}  // namespace ondrima
