#pragma once

#include <optional>

#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

/// What is left of an unscaled transfer: target pixels that lie inside the clip and have a source pixel.
struct ClippedTransfer {
    YRect area;
    YPoint toSource;  ///< Added to a pixel of the area, this gives its source pixel.
};

/// Clips the transfer that puts source pixel `origin` on the top-left corner of `destination`.
std::optional<ClippedTransfer> ClipTransfer(const YRect& clip, const YRect& destination, YSize sourceSize,
                                            YPoint origin);

}  // namespace ondrima
