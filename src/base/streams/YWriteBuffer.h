#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ondrima {

class YStream;

/// Takes a text codec's bytes one by one and writes them to a stream in blocks.
class YWriteBuffer {
public:
    explicit YWriteBuffer(YStream& destination) : stream(destination) {}
    YWriteBuffer(const YWriteBuffer&) = delete;
    YWriteBuffer& operator=(const YWriteBuffer&) = delete;

    /// Passes on what is left, but cannot report a failure: a writer that succeeds ends with Flush.
    ~YWriteBuffer();

    void Put(std::uint8_t byte) {
        if (count == bytes.size()) Flush();
        bytes[count++] = byte;
    }

    /// Writes the buffered bytes to the stream.
    void Flush();

private:
    YStream& stream;
    std::array<std::uint8_t, 1024> bytes;
    std::size_t count = 0;
};

}  // namespace ondrima
