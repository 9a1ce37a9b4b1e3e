#pragma once

// What the audio file readers share.

#include <cstdint>
#include <string>
#include <vector>

#include "base/core/YAllocator.h"

namespace ondrima {

class YStream;

using SampleBytes = std::vector<std::uint8_t, YAllocator<std::uint8_t>>;

/// A few bytes of a compressed file can stand for hours of silence. Beyond this many samples, a gigabyte as floats,
/// the decoders give up with "Out of memory.".
constexpr std::size_t kMaxDecodedSamples = 1 << 28;

/// Reads `count` bytes, or throws the sentence. The stream is asked first, so a forged count allocates nothing.
SampleBytes ReadOrRefuse(YStream& stream, std::int64_t count, const char* sentence);

/// Takes fields from a block that is known to hold them.
class FieldReader {
public:
    enum class Order { LittleEndian, BigEndian };

    explicit FieldReader(SampleBytes bytes, Order order = Order::LittleEndian)
        : bytes(std::move(bytes)), order(order) {}

    template <std::integral Integer>
    Integer Take() {
        std::uint64_t value = 0;
        for (std::size_t index = 0; index < sizeof(Integer); ++index)
            value = value << 8 | bytes[position + (order == Order::BigEndian ? index : sizeof(Integer) - 1 - index)];
        Skip(sizeof(Integer));
        return static_cast<Integer>(value);
    }

    /// Four letters.
    std::string TakeIdentifier() {
        Skip(4);
        return {bytes.begin() + position - 4, bytes.begin() + position};
    }

    void Skip(int count) { position += count; }

private:
    SampleBytes bytes;
    Order order;
    std::size_t position = 0;
};

/// Chunks start at even offsets.
constexpr std::int64_t Padded(std::int64_t size) {
    return size + size % 2;
}

}  // namespace ondrima
