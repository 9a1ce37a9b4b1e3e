#pragma once

#include <span>

#include "gui/graphics/raster/PixelView.h"
#include "gui/graphics/raster/YColorOp.h"

namespace ondrima {

/// An anti-aliased line between pixel centres, both ends included. It visits no pixel twice.
void LineKernel(const PixelView& target, YPoint from, YPoint to, YColor color, YColorOp op);

/// Alpha-blends the pixels of LineKernel, unweighted, in two colours: `even` where x + y is even and `odd` elsewhere.
void TwoColorLineKernel(const PixelView& target, YPoint from, YPoint to, YColor even, YColor odd);

/// An anti-aliased line between fractional positions: a sample for each unit of length, spread over four pixels.
void LineFKernel(const PixelView& target, YPointF from, YPointF to, YColor color, YColorOp op);

// These draw from a bitmap's current point and move it. A step to where it already is draws nothing, and an operation
// that does not draw leaves it alone.

void LineToThunk(const PixelView& target, YPoint& current, YPoint to, YColor color, YColorOp op);
void LineToFThunk(const PixelView& target, YPointF& current, YPointF to, YColor color, YColorOp op);
/// An open line from the first point through all the others.
void PolyLineThunk(const PixelView& target, YPoint& current, std::span<const YPoint> points, YColor color, YColorOp op);

}  // namespace ondrima
