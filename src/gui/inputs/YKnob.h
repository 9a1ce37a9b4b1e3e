#pragma once

#include "gui/inputs/DialControl.h"

namespace ondrima {

/// A dial with a title and the value's text to its right.
class YKnob : public DialControl {
public:
    YKnob(YControl* parent, const YString& id, YValuePointer value = {});

    /// It is shown centred on one line, and bold unless the control has a font other than the normal one.
    void SetTitleContent(YContentDataRef shown);

    YSize GetContentSize() override;
    YGrowDirections GetGrowDirections() override { return {.width = true}; }
    void PaintText(YDrawer& drawer) override;

private:
    bool IsInTextArea(YPoint local) const override;
    YContentDataRef GetStyledTitle() const;

    YContentDataRef title = YContentDataRef::Create();
};

}  // namespace ondrima
