#pragma once

// The inner loops of everything that covers an area. A kernel picks its loop once and feeds it rows.

#include <span>

#include "gui/graphics/raster/PixelView.h"
#include "gui/graphics/raster/YColorOp.h"

namespace ondrima {

/// Draws the pixels from `source` onwards on those of `row`, at drawing alpha `alpha`.
using SourceRowBlender = void (*)(std::span<YColor> row, const YColor* source, int alpha);

/// Null for an operation that does not draw.
SourceRowBlender SourceRowBlenderFor(YColorOp op);

/// Puts rectangles of pixels through one operation, with one colour at full coverage.
class Brush {
public:
    Brush(const PixelView& target, YColor color, YColorOp op);

    /// Draws what lies inside the target's clip.
    void Fill(const YRect& rect) const;

private:
    PixelView target;
    YColor color;
    void (*blendRow)(std::span<YColor> row, YColor color) = nullptr;
};

}  // namespace ondrima
