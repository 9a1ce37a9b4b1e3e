#pragma once

#include <algorithm>

#include "gui/controls/YControl.h"

namespace ondrima {

/// A control without a frame that needs, and at first has, a given size. If it is made plastic it keeps that area.
class SizedBox : public YControl {
public:
    SizedBox(YControl* parent, YSize size, YPoint ratio = {100, 100}) : YControl(parent), needed(size) {
        SetControlType(YControlType::Empty);
        layoutHints.ratio = ratio;
        StoreSize(size);
        SetMinimumSize(size);
    }

    YSize GetContentSize() override { return needed; }
    YGrowDirections GetGrowDirections() override { return {true, true}; }
    int ComputePlasticSize(YDirection, int extent) override {
        return needed.width * needed.height / std::max(extent, 1);
    }

    YSize needed;
};

}  // namespace ondrima
