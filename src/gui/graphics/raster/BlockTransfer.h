#pragma once

#include <cstdint>

#include "gui/graphics/raster/PixelView.h"
#include "gui/graphics/raster/YColorOp.h"

namespace ondrima {

/// Combines `source` with the target, pixel for pixel; source pixel `origin` lands on the top-left corner of
/// `destination`. `alpha` scales the source's alpha, except that Copy transfers all four bytes as they are.
void BitBltKernel(const PixelView& target, const YRect& destination, ConstPixelView source, YPoint origin,
                  std::uint8_t alpha, YColorOp op);

/// A copy that does apply `alpha` to the source's alpha.
void AlphaScaledCopyKernel(const PixelView& target, const YRect& destination, ConstPixelView source, YPoint origin,
                           std::uint8_t alpha);

/// Covers `destination` with copies of the part `tile` of `source`, one of which has its top-left pixel on target
/// pixel `origin`. What lies outside the source is no part of the tile.
void PatBltKernel(const PixelView& target, const YRect& destination, ConstPixelView source, const YRect& tile,
                  std::uint8_t alpha, YPoint origin, YColorOp op);

}  // namespace ondrima
