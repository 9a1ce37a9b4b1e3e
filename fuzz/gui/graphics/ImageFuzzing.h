#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>

#include "base/core/YException.h"
#include "base/streams/YMemoryStream.h"
#include "gui/graphics/ImageFiles.h"
#include "gui/graphics/YDrawerToYBitmap.h"

namespace ondrima {

/// Whether a header claims a size that is allowed but only slows the fuzzer down. Those beyond it must be refused.
inline bool IsTediouslyLarge(std::uint64_t width, std::uint64_t height) {
    return width * height > (1 << 16) && width * height < (1 << 29);
}

/// Whatever `load` makes of the file, even when it fails half-way, must be drawable and survive a trip through PNG.
template <class Load>
void FuzzImage(std::span<const std::uint8_t> file, Load load) {
    YBitmap image;
    try {
        YMemoryStream stream(file);
        load(image, stream);
    } catch (const YException&) {
    }
    if (image.IsEmpty()) return;

    YBitmap target({8, 8});
    YDrawerToYBitmap(target).StretchBlt(target.GetBounds(), image, image.GetBounds(), 255, YColorOp::Alphablend);

    YMemoryStream png;
    SavePNG(image, png);
    png.Rewind();
    YBitmap again;
    LoadPNG(again, png);
    const auto [right, bottom] = image.GetBounds().BottomRight();
    if (again.GetSize() != image.GetSize() || again.ColorAt(right, bottom) != image.ColorAt(right, bottom))
        std::abort();
}

}  // namespace ondrima
