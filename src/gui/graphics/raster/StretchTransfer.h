#pragma once

#include <cstdint>

#include "gui/graphics/raster/PixelView.h"
#include "gui/graphics/raster/YColorOp.h"

namespace ondrima {

/// Interpolates between the four pixels around (x, y), across and then down. Each pass loses 1/256, so white gives 253.
/// `source` must not be empty.
YColor BitmapSampleBilinear(ConstPixelView source, float x, float y);

/// Scales the part `from` of `source` onto `destination`, corner pixels onto corner pixels. `alpha` scales the alpha of
/// the samples, also for Copy.
void StretchBltKernel(const PixelView& target, const YRect& destination, ConstPixelView source, const YRect& from,
                      std::uint8_t alpha, YColorOp op);

/// Scales horizontally, and repeats the rows of `from` downwards.
void StretchBltHKernel(const PixelView& target, const YRect& destination, ConstPixelView source, const YRect& from,
                       std::uint8_t alpha, YColorOp op);

/// Scales vertically, and repeats the columns of `from` to the right.
void StretchBltVKernel(const PixelView& target, const YRect& destination, ConstPixelView source, const YRect& from,
                       std::uint8_t alpha, YColorOp op);

}  // namespace ondrima
