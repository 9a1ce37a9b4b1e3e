/*
 * Sets a control type and layout ratios of zero for a dial, and leaves everything else to
 * DialControl.
 */
#pragma once

#include "gui/inputs/DialControl.h"

namespace ondrima {

/// A bare dial.
class YRotator : public DialControl {
public:
    YRotator(YControl* parent, const YString& id, YValuePointer value = {})
        : DialControl(parent, id, std::move(value)) {
        SetControlType(YControlType::Rotator);
        layoutHints.ratio = {0, 0};
        SetDefaultSize();
    }
};

}  // namespace ondrima
