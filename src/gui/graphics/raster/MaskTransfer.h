#pragma once

#include "gui/graphics/raster/MaskView.h"
#include "gui/graphics/raster/PixelView.h"
#include "gui/graphics/raster/YColorOp.h"

namespace ondrima {

/// Paints `color` through `mask`, whose pixel `origin` lies on the top-left corner of `destination`.
void AlphaMaskKernel(const PixelView& target, const YRect& destination, const MaskView& mask, YPoint origin,
                     YColor color, YColorOp op);

/// Paints a glyph: the whole of `mask`, with its top-left pixel at `position`.
void GlyphKernel(const PixelView& target, YPoint position, const MaskView& mask, YColor color, YColorOp op);

}  // namespace ondrima
