#pragma once

#include "gui/controls/YLayoutSideBase.h"

namespace ondrima {

/// Stacks its controls across all of its area, and leaves nothing for later layouts or the client control.
class YLayoutClient : public YLayoutSideBase {
public:
    YLayoutClient(YControl& owner, YDirection direction) : YLayoutSideBase(owner), direction(direction) {}

    YRect Arrange(const YRect& area) override;

private:
    void ComputeSize(LayoutSums& sums, SizeComputer computer) override;

    const YDirection direction;
};

/// From left to right.
class YLayoutHorizontal final : public YLayoutClient {
public:
    explicit YLayoutHorizontal(YControl& owner) : YLayoutClient(owner, YDirection::Horizontal) {}
};

/// From top to bottom.
class YLayoutVertical final : public YLayoutClient {
public:
    explicit YLayoutVertical(YControl& owner) : YLayoutClient(owner, YDirection::Vertical) {}
};

}  // namespace ondrima
