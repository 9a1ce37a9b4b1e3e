#pragma once

#include "gui/controls/YControl.h"

namespace ondrima {

/// Shows how far a long operation has come, as a bar with the percentage on it. The value is not limited to the range.
/// The thread that does the work may set it.
class YProgressBar : public YControl {
public:
    /// It starts at the minimum.
    YProgressBar(YControl* parent, const YString& id, double minimum = 0, double maximum = 100);

    /// Repaints only what changes.
    void SetValue(double newValue);
    /// 0 at the minimum and 1 at the maximum; 1 everywhere if the two are equal.
    double GetRelativeValue(double at) const;
    /// How much of the bar the style fills.
    double GetFraction() const;

    void LoadXml(const YXmlItem& element) override;
    YGrowDirections GetGrowDirections() override { return {.width = true}; }
    void PaintText(YDrawer& drawer) override;
    void GetUsageHelp(YXmlItem& element) const override;
    bool HasUsageHelp() const override { return true; }

private:
    double minimum;
    double maximum;
    double value;
};

}  // namespace ondrima
