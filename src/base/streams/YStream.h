#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "base/core/YObject.h"
#include "base/core/YString.h"

namespace ondrima {

enum class SeekOrigin { Start, Current, End };

/// How YStream::ReadLine ended.
enum class LineResult {
    Complete,     ///< The buffer holds a whole line.
    BufferFull,   ///< The rest of the line is still in the stream.
    EndOfStream,  ///< There was nothing left to read.
};

/// The one byte-stream interface, so that any filter stacks on any stream. An operation that a class does not provide
/// throws "Service ... is not implemented.". Counts and positions are in bytes. Used by one thread at a time.
class YStream : public YObject {
public:
    YStream() = default;
    YStream(const YStream&) = delete;
    YStream& operator=(const YStream&) = delete;

    /// The stream that this one filters.
    virtual YStream* GetSubStream();

    /// Writes all of the bytes or throws. A count of 0 or less writes nothing.
    virtual void Write(const void* bytes, int count);
    virtual void WriteZeros(int count);

    /// Returns the number of bytes read, which is less than `count` only at the end of the data.
    virtual int Read(void* buffer, int count);

    /// Reads up to the next line feed, leaving out carriage returns, and ends what it stored with a zero byte.
    virtual LineResult ReadLine(std::span<char> buffer);

    /// Writes the text as UTF-8, with no byte-order mark and no terminator.
    virtual void WriteString(const YString& text);
    /// WriteString, then a line feed.
    virtual void WriteLine(const YString& text);

    /// Unless overridden, moves forward only, by reading, and stops at the end of the data.
    virtual void Seek(std::int64_t offset, SeekOrigin origin);
    virtual std::int64_t GetPosition();
    virtual void Flush();
    virtual bool IsEOF();
    /// Cuts the data off at the position.
    virtual void Truncate();
    virtual std::int64_t GetSize();
    virtual bool IsOpen();

    void Rewind() { Seek(0, SeekOrigin::Start); }
    void WriteBytes(std::span<const std::uint8_t> bytes);

    /// Reads `count` bytes, or calls ThrowReadError.
    void ReadExactly(void* buffer, int count);

    /// Reads a little-endian number, or calls ThrowReadError.
    template <class Number>
    requires std::is_arithmetic_v<Number> Number ReadNumber() {
        Number value;
        ReadExactly(&value, sizeof value);
        return value;
    }

    /// Writes a little-endian number of the named type.
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void WriteNumber(std::type_identity_t<Number> value) { Write(&value, sizeof value); }

    /// Replaces `line` with the next line, one character a byte. False if the stream was already at its end.
    bool ReadTextLine(YString& line);
    /// The next line; throws at the end of the stream.
    YString LoadLine();

    /// For readers of binary formats, when the data ends inside a field.
    [[noreturn]] static void ThrowReadError();

protected:
    [[noreturn]] static void ThrowNotImplemented(const char* service);

    /// The position that a seek asks for, before any limit of the data.
    std::int64_t GetSeekTarget(std::int64_t offset, SeekOrigin origin);

    static_assert(std::endian::native == std::endian::little);
};

/// Copies the rest of `source`.
void CopyStream(YStream& source, YStream& destination);

/// The rest of the stream.
std::vector<std::uint8_t> ReadAllBytes(YStream& stream);

/// The rest of the stream (all of it with `rewind`), one character a byte. Zero bytes become line feeds; the other
/// control characters but tab and line feed are left out.
YString ReadStreamAsText(YStream& stream, bool rewind);

}  // namespace ondrima
