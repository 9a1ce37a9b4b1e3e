#pragma once

#include <cstdint>
#include <memory>

#include "base/core/YObject.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {

/// A picture for the mouse pointer. It does not change once made, so the system's copy of it stays true.
class YCursor : public YObject {
public:
    /// The system's arrow.
    YCursor() = default;
    /// Pixels whose alpha is below the threshold are transparent, and all others opaque.
    YCursor(YBitmap image, YPoint hotSpot, std::uint8_t alphaThreshold)
        : image(std::move(image)), hotSpot(hotSpot), alphaThreshold(alphaThreshold) {}

    const YBitmap& GetImage() const { return image; }
    YPoint GetHotSpot() const { return hotSpot; }
    bool IsOpaqueAt(int x, int y) const { return image.ColorAt(x, y).a >= alphaThreshold; }

    /// Where the window port keeps the system's copy, which it makes on first use.
    std::unique_ptr<YObject>& NativeCursor() const { return native; }

private:
    YBitmap image;
    YPoint hotSpot;
    std::uint8_t alphaThreshold = 0;
    mutable std::unique_ptr<YObject> native;
};

}  // namespace ondrima
