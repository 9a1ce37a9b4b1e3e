#pragma once

#include "gui/inputs/DraggedValueControl.h"

namespace ondrima {

/// The smallest value control: the text over a faint bar. It is dragged as a knob is, unless the value that it was made
/// with has few enough items for a click to open their menu.
class YValueButton : public DraggedValueControl {
public:
    YValueButton(YControl* parent, const YString& id, YValuePointer value = {});

    YGrowDirections GetGrowDirections() override { return {.width = true}; }
    void GetUsageHelp(YXmlItem& element) const override;
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;

private:
    bool OpensPopup(YModifiers held) const { return menuMode || (textEntryAllowed && held.shift); }
    bool ProcessMouse(const YSystemEvent& event);
    void ReleaseLeftButton(const YSystemEvent& event);

    const bool menuMode;
};

}  // namespace ondrima
