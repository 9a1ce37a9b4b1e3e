/*
 * Runs the input through LoadTGA and the checks of FuzzImage, unless the little-endian width and
 * height in its header are tediously large.
 */
#include "gui/graphics/ImageFuzzing.h"

namespace ondrima {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 16 && IsTediouslyLarge(data[12] | data[13] << 8, data[14] | data[15] << 8)) return 0;
    FuzzImage({data, size}, [](YBitmap& image, YStream& stream) { LoadTGA(image, stream, BitmapStorage::Memory); });
    return 0;
}

}  // namespace ondrima
