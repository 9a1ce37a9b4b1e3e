#pragma once

#include "gui/inputs/YControlValue.h"

namespace ondrima {

/// Steps through a short list with two arrow buttons. A click on its text opens the menu of all the items.
class YSwitcher : public YControlValue {
public:
    YSwitcher(YControl* parent, const YString& id, YValuePointer value = {});

    YGrowDirections GetGrowDirections() override { return {.width = true}; }
    void GetUsageHelp(YXmlItem& element) const override;
    bool HasUsageHelp() const override { return true; }
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;

private:
    void AddArrow(const YString& id, YStdIcon icon, void (YSwitcher::*onClick)());
    void OnUpClick() { ArrowClicked(1); }
    void OnDownClick() { ArrowClicked(-1); }
    void ArrowClicked(int direction);
    void StepOnce(int direction);
    bool ProcessKey(const YSystemEvent& event);
};

}  // namespace ondrima
