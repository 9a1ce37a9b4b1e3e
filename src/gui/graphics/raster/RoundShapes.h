#pragma once

#include "gui/graphics/raster/PixelView.h"
#include "gui/graphics/raster/YColorOp.h"

namespace ondrima {

/// The largest radius whose square fits an int. Larger circles are not drawn, and larger corners get this radius.
inline constexpr int kMaxRadius = 46340;

// Anti-aliased circles and rounded corners. Pixels on the rim go through the operation even where their coverage is 0.

/// The outline, one pixel wide, around the centre of pixel `center`.
void CircleKernel(const PixelView& target, YPoint center, int radius, YColor color, YColorOp op);

/// The disc; nothing for a radius below 1.
void FillCircleKernel(const PixelView& target, YPoint center, int radius, YColor color, YColorOp op);

/// The outline, one pixel wide. The radius is cut down to what `rect` has room for; a negative one counts as 0.
void RoundRectangleKernel(const PixelView& target, const YRect& rect, int radius, YColor color, YColorOp op);

/// The filled shape, with the radius treated as for the outline.
void FillRoundRectangleKernel(const PixelView& target, const YRect& rect, int radius, YColor color, YColorOp op);

}  // namespace ondrima
