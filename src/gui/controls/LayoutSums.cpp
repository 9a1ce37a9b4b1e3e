#include "gui/controls/LayoutSums.h"

#include <algorithm>

#include "gui/graphics/raster/Geometry.h"

namespace ondrima {
namespace {

/// Moves a band out of the remaining area, and gives the part of its spacing that earlier layouts did not ask for.
int TakeBand(int& used, int& client, int thickness, int spacing) {
    const int taken = SaturatingSum(thickness, spacing);
    const int spare = std::max(0, std::min(SaturatingDifference(taken, client), spacing));
    used = SaturatingSum(used, taken);
    client = std::max(0, SaturatingDifference(client, taken));
    return spare;
}

}  // namespace

void LayoutSums::AddBand(YSide side, int thickness, int spacing, int length) {
    if (side == YSide::Left || side == YSide::Right) {
        (side == YSide::Left ? spareLeft : spareRight) = TakeBand(usedWidth, clientWidth, thickness, spacing);
        spareTop = spareBottom = 0;
        clientHeight = std::max(clientHeight, length);
    } else {
        (side == YSide::Top ? spareTop : spareBottom) = TakeBand(usedHeight, clientHeight, thickness, spacing);
        spareLeft = spareRight = 0;
        clientWidth = std::max(clientWidth, length);
    }
}

}  // namespace ondrima
