#pragma once

#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

/// Fractional coordinates closer than this count as equal.
inline constexpr double kNegligibleDistance = 1e-50;

/// Cuts a segment down to its part inside `rect` and puts the end with the smaller x first. Returns false, with the
/// ends unspecified, when nothing of it is left.
bool ClipLineToRectInt(const YRect& rect, YPoint& first, YPoint& second);

/// The same between pixels. Here a rectangle without width or height is empty, and a segment that is not finite misses.
bool ClipLineToRect(const YRectF& rect, YPointF& first, YPointF& second);

}  // namespace ondrima
