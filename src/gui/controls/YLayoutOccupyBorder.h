#pragma once

#include "gui/controls/YLayout.h"

namespace ondrima {

/// Keeps a margin free, and places nothing.
class YLayoutOccupyBorder final : public YLayout {
public:
    explicit YLayoutOccupyBorder(YControl& owner, int left = 0, int top = 0, int right = 0, int bottom = 0)
        : YLayout(owner), borderLeft(left), borderTop(top), borderRight(right), borderBottom(bottom) {}

    int borderLeft, borderTop, borderRight, borderBottom;

    /// Throws.
    void AddControl(YControl& control) override;
    void LoadXml(const YXmlItem& element) override;
    /// Leaves at least one pixel.
    YRect Arrange(const YRect& area) override;

private:
    void ComputeSize(LayoutSums& sums, SizeComputer computer) override;
};

}  // namespace ondrima
