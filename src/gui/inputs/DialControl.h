#pragma once

#include "gui/inputs/DraggedValueControl.h"

namespace ondrima {

/// How a knob and a rotator answer the mouse and the keys.
class DialControl : public DraggedValueControl {
public:
    using DraggedValueControl::DraggedValueControl;

    void GetUsageHelp(YXmlItem& element) const override;
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;

private:
    /// Where a plain click opens the text entry.
    virtual bool IsInTextArea(YPoint /*local*/) const { return false; }
    bool AsksForTextEntry(YPoint local, YModifiers held) const;
    bool ProcessMouse(const YSystemEvent& event);
    bool ProcessRestoreKey(const YSystemEvent& event);
};

}  // namespace ondrima
