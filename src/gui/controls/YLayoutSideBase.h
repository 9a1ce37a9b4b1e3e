#pragma once

#include <cstdint>
#include <optional>

#include "gui/controls/YLayout.h"

namespace ondrima {

/// What side and client layouts share: a row or a column of the visible controls. Those without a ratio in its
/// direction keep their length, and the others share the rest by their ratios. Nothing is squeezed to fit.
class YLayoutSideBase : public YLayout {
public:
    /// Reads "space", the extra room after the control.
    void LoadControlXml(YControl& control, const YXmlItem& element) override;
    YGrowDirections GetGrowDirections() const override;

protected:
    using YLayout::YLayout;

    /// Lengths along the stack.
    struct Totals {
        std::int64_t ratio = 0;
        std::int64_t fixed = 0;  ///< With the spaces between the controls.
        std::int64_t plasticWithRatio = 0;
        std::int64_t plasticWithoutRatio = 0;
    };

    /// The largest length of a visible control across a stack in that direction; none without such a control.
    std::optional<int> GetThickness(YDirection direction, SizeComputer computer) const;
    /// Also gives each plastic control the length that it takes at this thickness.
    Totals Measure(YDirection direction, int thickness, SizeComputer computer);
    void Stack(YDirection direction, const YRect& band, std::int64_t fixedTotal, std::int64_t ratioTotal);
    /// The least length at which every share is as long as its control.
    int GetExtent(YDirection direction, std::int64_t fixedTotal, std::int64_t ratioTotal, SizeComputer computer) const;
};

}  // namespace ondrima
