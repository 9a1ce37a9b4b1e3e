/*
 * Stacks the controls along one direction over the full crosswise extent of the area, and returns
 * an empty rectangle as the rest.
 */
#include "gui/controls/YLayoutClient.h"

#include "gui/controls/LayoutArithmetic.h"

namespace ondrima {

YRect YLayoutClient::Arrange(const YRect& area) {
    const Totals totals = Measure(direction, Along(Crosswise(direction), area.Size()), SizeComputer::Current);
    Stack(direction, area, totals.fixed + totals.plasticWithoutRatio, totals.ratio);
    return {};
}

void YLayoutClient::ComputeSize(LayoutSums& sums, SizeComputer computer) {
    if (GetControls().IsEmpty()) return;
    if (const std::optional<int> thickness = GetThickness(direction, computer)) {
        const Totals totals = Measure(direction, *thickness, computer);
        // Arrange keeps plasticWithRatio out of the fixed part, but the size asked for has to hold
        // it too.
        const std::int64_t fixed = totals.fixed + totals.plasticWithRatio + totals.plasticWithoutRatio;
        // A row counts as a band at the top, a column as one at the left.
        sums.AddBand(direction == YDirection::Horizontal ? YSide::Top : YSide::Left, *thickness, GetSpacing(),
                     GetExtent(direction, fixed, totals.ratio, computer));
    }
    sums.ClearSpares();
}

}  // namespace ondrima
