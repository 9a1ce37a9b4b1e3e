/*
 * Runs the input through LoadPNG and the checks of FuzzImage, after giving its chunks matching
 * checksums. The mending works on a copy, since the fuzzer's own bytes are constant.
 */
#include <zlib.h>

#include <vector>

#include "gui/graphics/ImageFuzzing.h"

namespace ondrima {
namespace {

std::uint32_t BigEndianAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
}

/// Otherwise nearly every mutation would end at its chunk's checksum.
void MendChecksums(std::span<std::uint8_t> file) {
    // A chunk has four bytes each for length, type and checksum around its data, hence 12.
    constexpr std::size_t kSignature = 8, kChunkFrame = 12;
    for (std::size_t at = kSignature; at + kChunkFrame <= file.size();) {
        const std::size_t length = BigEndianAt(file, at);
        // The loop condition keeps this subtraction from wrapping. A chunk that claims more than
        // is left ends the mending.
        if (length > file.size() - at - kChunkFrame) return;
        // The checksum covers the type and the data but not the length field.
        const auto checksum = crc32(0, &file[at + 4], static_cast<uInt>(length + 4));
        at += length + kChunkFrame;
        // Now at is just past the chunk, so the lowest byte goes last, in big-endian order.
        for (int i = 0; i < 4; ++i) file[at - 1 - i] = static_cast<std::uint8_t>(checksum >> 8 * i);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector file(data, data + size);
    if (size >= 24 && IsTediouslyLarge(BigEndianAt(file, 16), BigEndianAt(file, 20))) return 0;
    MendChecksums(file);
    FuzzImage(file, LoadPNG);
    return 0;
}

}  // namespace ondrima
