#pragma once

#include "gui/graphics/raster/PixelView.h"
#include "gui/graphics/raster/YColorOp.h"

namespace ondrima {

enum class GradientDirection { Vertical = 0, Horizontal = 1 };

/// A row or a column of pixels, ends included and in either order.
void HorizontalSpanKernel(const PixelView& target, int x1, int y, int x2, YColor color, YColorOp op);
void VerticalSpanKernel(const PixelView& target, int x, int y1, int y2, YColor color, YColorOp op);

/// The outline, one pixel wide. The sides may be reversed; where opposite sides coincide, both are drawn.
void RectangleKernel(const PixelView& target, const YRect& rect, YColor color, YColorOp op);

/// Fills `rect`. Alphablend with an opaque colour does not blend: like Copy, it stores the colour's four bytes.
void FillRectangleKernel(const PixelView& target, const YRect& rect, YColor color, YColorOp op);

/// Fills `rect` with strips that run from `from` at the left (or top) to `to` at the right (or bottom), alpha included.
void FillRectangleGradientKernel(const PixelView& target, const YRect& rect, YColor from, YColor to,
                                 GradientDirection direction, YColorOp op);

}  // namespace ondrima
