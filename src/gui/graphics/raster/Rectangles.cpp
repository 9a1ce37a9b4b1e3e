/*
 * Reduces lines, outlines, fills and gradients to rectangles for a Brush to fill. An outline is
 * built from the two span kernels, a gradient from strips one pixel wide that go through
 * FillRectangleKernel.
 */
#include "gui/graphics/raster/Rectangles.h"

#include "gui/graphics/raster/Offsets.h"
#include "gui/graphics/raster/PixelOperators.h"
#include "gui/graphics/raster/RowBlending.h"

namespace ondrima {
namespace {

/// The colour of a gradient that runs from `first` to `last`, at `position`.
YColor GradientColor(YColor from, YColor to, int first, int last, int position) {
    // At least 1, so that a gradient one pixel long gets weight 0 instead of dividing by zero.
    // From 0 to 4, position 1 gets weight 255 / 4 = 63.
    const std::int64_t length = std::max<std::int64_t>(1, Offset(first, last));
    return MixColors(from, to, static_cast<int>(Offset(first, position) * 255 / length));
}

}  // namespace

void HorizontalSpanKernel(const PixelView& target, int x1, int y, int x2, YColor color, YColorOp op) {
    Brush(target, color, op).Fill(YRect{x1, y, x2, y}.Normalized());
}

void VerticalSpanKernel(const PixelView& target, int x, int y1, int y2, YColor color, YColorOp op) {
    Brush(target, color, op).Fill(YRect{x, y1, x, y2}.Normalized());
}

void RectangleKernel(const PixelView& target, const YRect& rect, YColor color, YColorOp op) {
    for (const int y : {rect.top, rect.bottom}) HorizontalSpanKernel(target, rect.left, y, rect.right, color, op);

    // The rows above have drawn the corners, and blending them again would show. With rows 5 and 6
    // the sides are empty; without the return, VerticalSpanKernel would put 6 to 5 back in order
    // and redraw both.
    const YRect sides = rect.Normalized().Shrunk(0, 1);
    if (sides.IsEmpty()) return;
    for (const int x : {rect.left, rect.right}) VerticalSpanKernel(target, x, sides.top, sides.bottom, color, op);
}

void FillRectangleKernel(const PixelView& target, const YRect& rect, YColor color, YColorOp op) {
    // Blending would store a channel of 255 over 255 as 254. The span kernels lack this shortcut.
    const bool opaque = op == YColorOp::Alphablend && color.a == 255;
    Brush(target, color, opaque ? YColorOp::Copy : op).Fill(rect);
}

void FillRectangleGradientKernel(const PixelView& target, const YRect& rect, YColor from, YColor to,
                                 GradientDirection direction, YColorOp op) {
    // Only the strips are clipped. Their weights still come from `rect`, so the colours do not
    // shift with the clip.
    const YRect area = rect.Intersection(target.clip);
    if (area.IsEmpty()) return;
    if (direction == GradientDirection::Horizontal) {
        for (int x = area.left; x <= area.right; ++x) {
            const YColor color = GradientColor(from, to, rect.left, rect.right, x);
            FillRectangleKernel(target, {x, area.top, x, area.bottom}, color, op);
        }
    } else {
        for (int y = area.top; y <= area.bottom; ++y) {
            const YColor color = GradientColor(from, to, rect.top, rect.bottom, y);
            FillRectangleKernel(target, {area.left, y, area.right, y}, color, op);
        }
    }
}

}  // namespace ondrima
