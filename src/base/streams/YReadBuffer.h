#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace ondrima {

class YStream;

/// Hands a text codec the bytes of a stream one by one, reading them in blocks. What it has read ahead is lost with it.
class YReadBuffer {
public:
    explicit YReadBuffer(YStream& source) : stream(source) {}

    /// The next byte; nothing at the end of the stream.
    std::optional<std::uint8_t> Get() {
        const std::optional<std::uint8_t> byte = Peek();
        if (byte) ++position;
        return byte;
    }

    /// The byte that Get will give next.
    std::optional<std::uint8_t> Peek() {
        if (position == count && !Refill()) return std::nullopt;
        return bytes[position];
    }

private:
    bool Refill();

    YStream& stream;
    std::array<std::uint8_t, 1024> bytes;
    int count = 0;
    int position = 0;
};

}  // namespace ondrima
