/*
 * Lays the whole source out in target coordinates, so that plain rectangle intersections clip both
 * sides at once.
 */
#include "gui/graphics/raster/TransferClipping.h"

namespace ondrima {

std::optional<ClippedTransfer> ClipTransfer(const YRect& clip, const YRect& destination, YSize sourceSize,
                                            YPoint origin) {
    const YRect placedSource = YRect::FromSize(destination.TopLeft() - origin, sourceSize);
    const YRect area = destination.Intersection(clip).Intersection(placedSource);
    if (area.IsEmpty()) return std::nullopt;
    // With destination left 10 and origin 3, the source starts at 7, and pixel 10 reads 10 - 7 =
    // 3.
    return ClippedTransfer{area, -placedSource.TopLeft()};
}

}  // namespace ondrima
