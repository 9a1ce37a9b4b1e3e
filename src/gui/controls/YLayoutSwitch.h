#pragma once

#include "gui/controls/YLayout.h"

namespace ondrima {

/// Places the first visible one of its controls. It asks room for the largest of all, so that showing another does not
/// change the owner's size.
class YLayoutSwitch final : public YLayout {
public:
    using YLayout::YLayout;

    YRect Arrange(const YRect& area) override;
    YGrowDirections GetGrowDirections() const override;

private:
    void ComputeSize(LayoutSums& sums, SizeComputer computer) override;
};

}  // namespace ondrima
