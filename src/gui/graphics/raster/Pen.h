#pragma once

#include "gui/graphics/raster/PixelOperators.h"
#include "gui/graphics/raster/PixelView.h"

namespace ondrima {

/// Draws single pixels of one colour at any coverage, and skips those outside the target's clip.
template <YColorOp op>
struct Pen {
    PixelView target;
    YColor color;

    void operator()(YPoint point, int coverage) const {
        if (target.clip.Contains(point)) BlendPixel<op>(target.At(point.x, point.y), color, coverage);
    }
};

/// Calls `draw` with the pen of that operation, if it has one.
template <typename Draw>
void WithPen(const PixelView& target, YColor color, YColorOp op, Draw&& draw) {
    WithOperator(op, [&]<YColorOp chosen>() { draw(Pen<chosen>{target, color}); });
}

}  // namespace ondrima
