#include "base/streams/YStream.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "base/core/NotImplemented.h"
#include "base/core/YException.h"
#include "base/streams/YMemoryStream.h"

namespace ondrima {
namespace {

constexpr int kSkipChunk = 1024;

/// `start` is not negative, so only the upper limit can be passed.
std::int64_t Advance(std::int64_t start, std::int64_t offset) {
    return start + std::min(offset, std::numeric_limits<std::int64_t>::max() - start);
}

}  // namespace

YStream* YStream::GetSubStream() {
    ThrowNotImplemented("return substream");
}

void YStream::Write(const void*, int) {
    ThrowNotImplemented("write to stream");
}

void YStream::WriteZeros(int count) {
    const std::array<std::uint8_t, kSkipChunk> zeros{};
    for (; count > 0; count -= kSkipChunk) Write(zeros.data(), std::min(count, kSkipChunk));
}

int YStream::Read(void*, int) {
    ThrowNotImplemented("read from stream");
}

LineResult YStream::ReadLine(std::span<char> buffer) {
    if (buffer.empty()) return LineResult::BufferFull;
    buffer[0] = 0;
    for (std::size_t length = 0; length + 1 < buffer.size();) {
        char character;
        if (Read(&character, 1) <= 0) return length == 0 ? LineResult::EndOfStream : LineResult::Complete;
        if (character == 0 || character == '\n') return LineResult::Complete;
        if (character == '\r') continue;
        buffer[length++] = character;
        buffer[length] = 0;
    }
    return LineResult::BufferFull;
}

void YStream::WriteString(const YString& text) {
    const std::string bytes = text.ToUTF8();
    WriteBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

void YStream::WriteLine(const YString& text) {
    WriteString(text);
    WriteNumber<char>('\n');
}

void YStream::Seek(std::int64_t offset, SeekOrigin origin) {
    // A relative seek asks for no position, so that it works on streams that keep none.
    const bool relative = origin == SeekOrigin::Current;
    const std::int64_t target = relative ? offset : GetSeekTarget(offset, origin);
    const std::int64_t start = relative ? 0 : GetPosition();
    if (target < start) ThrowNotImplemented("backward seek in a stream");

    std::array<std::uint8_t, kSkipChunk> skipped;
    for (std::int64_t remaining = target - start; remaining > 0; remaining -= kSkipChunk) {
        const int count = static_cast<int>(std::min<std::int64_t>(remaining, kSkipChunk));
        if (Read(skipped.data(), count) < count) return;
    }
}

std::int64_t YStream::GetPosition() {
    ThrowNotImplemented("get stream position");
}

void YStream::Flush() {
    ThrowNotImplemented("flush stream");
}

bool YStream::IsEOF() {
    ThrowNotImplemented("end of stream test");
}

void YStream::Truncate() {
    ThrowNotImplemented("truncate stream");
}

std::int64_t YStream::GetSize() {
    ThrowNotImplemented("stream size detection");
}

bool YStream::IsOpen() {
    return true;
}

void YStream::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (!std::in_range<int>(bytes.size())) ThrowOutOfMemory();
    Write(bytes.data(), static_cast<int>(bytes.size()));
}

void YStream::ReadExactly(void* buffer, int count) {
    if (Read(buffer, count) != count) ThrowReadError();
}

bool YStream::ReadTextLine(YString& line) {
    line.Clear();
    std::array<char, 256> piece;
    LineResult result;
    do {
        result = ReadLine(piece);
        for (const unsigned char byte : std::string_view(piece.data())) line += char16_t{byte};
    } while (result == LineResult::BufferFull);
    return result == LineResult::Complete || !line.IsEmpty();
}

YString YStream::LoadLine() {
    YString line;
    if (!ReadTextLine(line)) throw YException(Translate(u"Could not load a line from stream."), YErrorCode::Stream);
    return line;
}

void YStream::ThrowReadError() {
    throw YException(Translate(u"Could not read required data from stream."), YErrorCode::Stream);
}

void YStream::ThrowNotImplemented(const char* service) {
    ondrima::ThrowNotImplemented(YString(service));
}

std::int64_t YStream::GetSeekTarget(std::int64_t offset, SeekOrigin origin) {
    switch (origin) {
        case SeekOrigin::Start: return offset;
        case SeekOrigin::Current: return Advance(GetPosition(), offset);
        case SeekOrigin::End: return Advance(GetSize(), offset);
    }
    throw YException(u"Invalid seek origin.", YErrorCode::InvalidArgument);
}

void CopyStream(YStream& source, YStream& destination) {
    constexpr int kChunk = 4096;
    std::array<std::uint8_t, kChunk> chunk;
    int count;
    do {
        count = source.Read(chunk.data(), kChunk);
        if (count > 0) destination.Write(chunk.data(), count);
    } while (count == kChunk);
}

std::vector<std::uint8_t> ReadAllBytes(YStream& stream) {
    YMemoryStream collected;
    CopyStream(stream, collected);
    return {collected.Bytes().begin(), collected.Bytes().end()};
}

YString ReadStreamAsText(YStream& stream, bool rewind) {
    if (rewind) stream.Rewind();
    YString text;
    std::array<std::uint8_t, 256> block;
    for (int count; (count = stream.Read(block.data(), block.size())) > 0;) {
        for (const char16_t character : std::span(block).first(count)) {
            if (character == 0)
                text.AppendNewLine();
            else if (character >= u' ' || character == u'\t' || character == u'\n')
                text += character;
        }
    }
    return text;
}

}  // namespace ondrima
