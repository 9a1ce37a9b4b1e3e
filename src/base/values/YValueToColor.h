#pragma once

#include <array>

#include "base/core/YColor.h"

namespace ondrima {

class YXmlStore;

/// A colour scale. Stop n lies at n fifths of the range, and the last fifth shows the last stop. The blend covers
/// alpha too, and divides by 256, so that a full channel comes out as 254.
struct YValueToColor {
    static constexpr int kStopCount = 5;

    /// At a position from 0 to 1; beyond these, the colour of the nearer end.
    YColor ColorAt(double position) const;
    /// The same for column `column` of `columnCount`, without the rounding that could miss a stop's own column.
    YColor ColorAtColumn(int column, int columnCount) const;

    bool operator==(const YValueToColor&) const = default;

    std::array<YColor, kStopCount> stops{};
};

/// The attributes Color0 to Color4. Loading keeps the stops that the element does not have.
void StoreColorScale(YValueToColor& scale, YXmlStore store);

}  // namespace ondrima
