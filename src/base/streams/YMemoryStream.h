#pragma once

#include <memory>
#include <string_view>

#include "base/streams/YStream.h"

namespace ondrima {

/// A block of bytes that owners on any thread share without copying. A stream copies it before writing to it.
using YByteBuffer = std::shared_ptr<const std::vector<std::uint8_t>>;

/// The stream over bytes in memory, its own or borrowed ones; at most 2^31 - 1 of them.
class YMemoryStream : public YStream {
public:
    YMemoryStream() = default;
    /// Both borrow the bytes, as Attach does.
    YMemoryStream(const void* bytes, int count) { Attach(bytes, count); }
    explicit YMemoryStream(std::span<const std::uint8_t> bytes) : contents(bytes) {}

    /// Borrows the bytes, which must outlive their use here, and starts at the first. A write copies them first.
    void Attach(const void* bytes, int count);
    /// The same, but a write that fits changes the caller's bytes in place.
    void Attach(void* bytes, int count);

    /// Shares the block and starts at its first byte.
    void SetData(YByteBuffer data);
    /// The contents as they are now, never null. Only borrowed bytes are copied for it.
    YByteBuffer GetData();
    /// Empties the stream.
    void ReleaseData() { SetData(nullptr); }
    /// Gives back the room that was reserved for growth.
    void Shrink();

    // Views of the contents, valid until these change.
    std::span<const std::uint8_t> Bytes() const { return contents; }
    std::string_view Chars() const { return {reinterpret_cast<const char*>(contents.data()), contents.size()}; }
    const std::uint8_t* GetCurrentPointer() const { return contents.data() + position; }

    void Write(const void* bytes, int count) override;
    int Read(void* buffer, int count) override;
    /// Unlike the default, takes a zero byte for a character.
    LineResult ReadLine(std::span<char> buffer) override;
    /// Stops at either end of the data.
    void Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t GetPosition() override { return position; }
    void Flush() override {}
    bool IsEOF() override { return position >= GetSize(); }
    std::int64_t GetSize() override { return std::ssize(contents); }

private:
    std::uint8_t* MakeWritable(std::size_t size);

    std::span<const std::uint8_t> contents;         // All of `block`, or borrowed bytes.
    YByteBuffer block;                              // Null while the bytes are borrowed.
    std::uint8_t* writableBytes = nullptr;          // The borrowed bytes, if they may be changed.
    std::vector<std::uint8_t>* ownBlock = nullptr;  // `block`, while nobody else has seen it.
    int position = 0;
};

}  // namespace ondrima
