#pragma once

#include "gui/controls/YBinding.h"
#include "gui/controls/YControl.h"

namespace ondrima {

/// A round pad on which the mouse sets a direction: a vector of length 1, or (0, 0). Its y grows downwards. OnNotify is
/// posted after every change by the mouse.
class YVector2DEditor : public YControl {
public:
    /// Takes the vector as it is; without one it starts at (0, 0).
    YVector2DEditor(YControl* parent, const YString& id, const YBinding<YPointF>& initial = {});

    YPointF GetValue() const { return direction.Get(); }
    /// Normalises what it then shows, also in a variable of the caller's. Posts nothing.
    void SetValue(const YBinding<YPointF>& value);
    /// Points it at a place in the window.
    void SetFromPoint(YPoint point);

    /// "value" is "x,y" or "x;y".
    void LoadXml(const YXmlItem& element) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;
    void GetUsageHelp(YXmlItem& element) const override;
    bool HasUsageHelp() const override { return true; }
    YSize GetContentSize() override { return {ScaleX(64), ScaleY(64)}; }
    void PaintText(YDrawer& drawer) override;
    bool ProcessEvent(YSystemEvent& event) override;

private:
    YBinding<YPointF> direction;
};

}  // namespace ondrima
