// Whatever a file leaves in a mask, even when reading it fails half-way, must be drawable up to its last pixel.

#include "base/core/YException.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/YDrawerToYBitmap.h"

namespace ondrima {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    YAlphaMask mask;
    try {
        LoadAlphaMaskFromMemory(mask, {data, size});
        mask.BuildRuns();
    } catch (const YException&) {
    }
    YBitmap target({20, 20});
    const YPoint nearTheEnd = mask.GetBounds().BottomRight() - YPoint{17, 17};
    YDrawerToYBitmap(target).AlphaMask(target.GetBounds(), mask, nearTheEnd, YColor::FromRgb(1, 2, 3),
                                       YColorOp::Alphablend);
    return 0;
}

}  // namespace ondrima
