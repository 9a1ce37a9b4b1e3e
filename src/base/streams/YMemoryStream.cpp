#include "base/streams/YMemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/core/YAllocator.h"

namespace ondrima {

void YMemoryStream::Attach(const void* bytes, int count) {
    ReleaseData();
    if (bytes && count > 0) contents = {static_cast<const std::uint8_t*>(bytes), static_cast<std::size_t>(count)};
}

void YMemoryStream::Attach(void* bytes, int count) {
    Attach(static_cast<const void*>(bytes), count);
    writableBytes = static_cast<std::uint8_t*>(bytes);
}

void YMemoryStream::SetData(YByteBuffer data) {
    block = std::move(data);
    contents = block ? std::span(*block) : std::span<const std::uint8_t>();
    writableBytes = nullptr;
    ownBlock = nullptr;
    position = 0;
}

YByteBuffer YMemoryStream::GetData() {
    // From here on someone else may be reading the block, so the next write makes another.
    ownBlock = nullptr;
    return block ? block : std::make_shared<std::vector<std::uint8_t>>(contents.begin(), contents.end());
}

void YMemoryStream::Shrink() {
    if (!block || block->capacity() == block->size()) return;
    ownBlock = nullptr;
    MakeWritable(contents.size());
}

/// The start of contents that hold at least `size` bytes and that nobody else sees change unasked.
std::uint8_t* YMemoryStream::MakeWritable(std::size_t size) {
    if (writableBytes && size <= contents.size()) return writableBytes;
    try {
        if (!ownBlock) {
            auto copy = std::make_shared<std::vector<std::uint8_t>>(contents.begin(), contents.end());
            ownBlock = copy.get();
            block = std::move(copy);
            writableBytes = nullptr;
            contents = *ownBlock;
        }
        if (size > ownBlock->size()) ownBlock->resize(size);
    } catch (const std::bad_alloc&) {
        ThrowOutOfMemory();
    }
    contents = *ownBlock;
    return ownBlock->data();
}

void YMemoryStream::Write(const void* bytes, int count) {
    if (count <= 0) return;
    if (count > std::numeric_limits<int>::max() - position) ThrowOutOfMemory();
    std::memcpy(MakeWritable(position + count) + position, bytes, count);
    position += count;
}

int YMemoryStream::Read(void* buffer, int count) {
    count = std::min(count, static_cast<int>(GetSize()) - position);
    if (count <= 0) return 0;
    std::memcpy(buffer, GetCurrentPointer(), count);
    position += count;
    return count;
}

LineResult YMemoryStream::ReadLine(std::span<char> buffer) {
    if (buffer.empty()) return LineResult::BufferFull;
    buffer[0] = 0;
    if (IsEOF()) return LineResult::EndOfStream;

    for (std::size_t length = 0; length + 1 < buffer.size();) {
        if (IsEOF()) return LineResult::Complete;
        const char character = static_cast<char>(contents[position++]);
        if (character == '\n') return LineResult::Complete;
        if (character == '\r') continue;
        buffer[length++] = character;
        buffer[length] = 0;
    }
    return LineResult::BufferFull;
}

void YMemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    position = static_cast<int>(std::clamp<std::int64_t>(GetSeekTarget(offset, origin), 0, GetSize()));
}

}  // namespace ondrima
