#pragma once

#include "gui/controls/YLayoutSideBase.h"

namespace ondrima {

/// Takes a band along one side, as thick as its thickest control, and stacks its controls along that band.
class YLayoutSide : public YLayoutSideBase {
public:
    YLayoutSide(YControl& owner, YSide side) : YLayoutSideBase(owner), side(side) {}

    YRect Arrange(const YRect& area) override;
    void GetMinimalSize(LayoutSums& sums) override;
    /// Along the band only.
    YGrowDirections GetGrowDirections() const override;

private:
    void ComputeSize(LayoutSums& sums, SizeComputer computer) override;
    YDirection GetDirection() const;
    void FitLonePlasticControl(YSize room);

    const YSide side;
};

class YLayoutLeft final : public YLayoutSide {
public:
    explicit YLayoutLeft(YControl& owner) : YLayoutSide(owner, YSide::Left) {}
};

class YLayoutTop final : public YLayoutSide {
public:
    explicit YLayoutTop(YControl& owner) : YLayoutSide(owner, YSide::Top) {}
};

class YLayoutRight final : public YLayoutSide {
public:
    explicit YLayoutRight(YControl& owner) : YLayoutSide(owner, YSide::Right) {}
};

class YLayoutBottom final : public YLayoutSide {
public:
    explicit YLayoutBottom(YControl& owner) : YLayoutSide(owner, YSide::Bottom) {}
};

}  // namespace ondrima
