#pragma once

#include <span>

#include "gui/graphics/raster/PixelView.h"
#include "gui/graphics/raster/YColorOp.h"

namespace ondrima {

/// Fills the closed polygon through `points`, outline included, without anti-aliasing. It visits no pixel twice.
void FillPolygonKernel(const PixelView& target, std::span<const YPoint> points, YColor color, YColorOp op);

}  // namespace ondrima
