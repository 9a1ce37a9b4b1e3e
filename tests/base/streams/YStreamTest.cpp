/*
 * Exercises the operations that the stream base class builds from a few virtual ones, along with
 * the helpers and buffers that work on any stream. A bare base object shows which services are
 * lacking, a forward-only stream runs the default code, and a memory stream runs beside it where
 * both should agree. Most checks turn on an edge: a full buffer, the end of the data or a count
 * around a block size.
 */
#include "base/streams/YStream.h"

#include <limits>

#include "base/streams/YReadBuffer.h"
#include "base/streams/YWriteBuffer.h"
#include "support/common/Bytes.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

using namespace std::string_literals;

/// Has only what the default operations are built from.
struct ForwardStream : YStream {
    explicit ForwardStream(std::string_view bytes) : source(bytes) {}
    // The three overrides pass to the inner stream, but Seek and ReadLine are not forwarded, so
    // calls to them on this type run the base class's versions.
    int Read(void* buffer, int count) override { return source.Read(buffer, count); }
    std::int64_t GetPosition() override { return source.GetPosition(); }
    std::int64_t GetSize() override { return source.GetSize(); }

    BytesStream source;
};

using Lines = std::vector<std::pair<std::string, LineResult>>;

// Collects lines up to and including the EndOfStream entry, on which the loop depends to finish. A
// buffer size of 0 would loop forever, as ReadLine then reports BufferFull each time.
Lines ReadLines(YStream&& stream, std::size_t bufferSize) {
    Lines lines;
    // Filled with x rather than zeros, so that a missing terminator would show up in the text.
    std::vector<char> buffer(bufferSize, 'x');
    do {
        const LineResult result = stream.ReadLine(buffer);
        lines.emplace_back(buffer.data(), result);
    } while (lines.back().second != LineResult::EndOfStream);
    return lines;
}

TEST(YStream, NamesTheServiceThatItLacks) {
    YStream stream;
    char byte = 0;
    // The calls are wrapped in functions because each must throw by itself; the second member is
    // the service name expected inside the message.
    const std::pair<std::function<void()>, YString> cases[] = {{[&] { stream.GetSubStream(); }, "return substream"},
                                                               {[&] { stream.Write(&byte, 1); }, "write to stream"},
                                                               {[&] { stream.Read(&byte, 1); }, "read from stream"},
                                                               {[&] { stream.GetPosition(); }, "get stream position"},
                                                               {[&] { stream.Flush(); }, "flush stream"},
                                                               {[&] { stream.IsEOF(); }, "end of stream test"},
                                                               {[&] { stream.Truncate(); }, "truncate stream"},
                                                               {[&] { stream.GetSize(); }, "stream size detection"}};
    for (const auto& [call, service] : cases)
        EXPECT_TRUE(Throws(call, u"Service \"" + service + u"\" is not implemented.", YErrorCode::NotSupported));
}

TEST(YStream, SeeksForwardOnlyByReading) {
    ForwardStream stream(NoiseBytes(5000));
    stream.Seek(10, SeekOrigin::Start);
    // Relative to the current position: 10 + 2500 = 2510.
    stream.Seek(2500, SeekOrigin::Current);
    EXPECT_EQ(stream.GetPosition(), 2510);
    EXPECT_YEXCEPTION(stream.Rewind(), u"Service \"backward seek in a stream\" is not implemented.");
    // No enumerator is meant here: the value is cast from 3 to reach the check for an unknown
    // origin.
    EXPECT_YEXCEPTION(stream.Seek(0, SeekOrigin{3}), u"Invalid seek origin.", YErrorCode::InvalidArgument);
    // From the end is still forward here: 5000 - 1 = 4999 lies beyond 2510.
    stream.Seek(-1, SeekOrigin::End);
    EXPECT_EQ(stream.GetPosition(), 4999);
    // Size plus offset would overflow 64 bits, so the target has to be limited to the end of the
    // data.
    stream.Seek(std::numeric_limits<std::int64_t>::max(), SeekOrigin::End);
    EXPECT_EQ(stream.GetPosition(), 5000);
}

TEST(YStream, ReadsLinesAlikeByDefaultAndFromMemory) {
    using enum LineResult;
    // With a buffer of 4, three characters fit beside the terminator. "abcdef" fills it twice, and
    // the line end left over then gives an empty Complete line. A carriage return is dropped
    // wherever it stands, and a last line without a line end still counts as Complete.
    const std::pair<std::string, Lines> cases[] = {
        {"ab\r\nc\rd", {{"ab", Complete}, {"cd", Complete}, {"", EndOfStream}}},
        {"abcdef\n", {{"abc", BufferFull}, {"def", BufferFull}, {"", Complete}, {"", EndOfStream}}},
        {"", {{"", EndOfStream}}}};
    for (const auto& [bytes, lines] : cases) {
        EXPECT_EQ(ReadLines(ForwardStream(bytes), 4), lines) << bytes;
        EXPECT_EQ(ReadLines(BytesStream(bytes), 4), lines) << bytes;
    }
    // An empty buffer has no room even for a terminator, so nothing may be written to it.
    EXPECT_EQ(ForwardStream("a").ReadLine({}), BufferFull);
    EXPECT_EQ(BytesStream("a").ReadLine({}), BufferFull);
}

TEST(YStream, EndsALineAtAZeroByteUnlessInMemory) {
    using enum LineResult;
    // The s suffix keeps the zero byte in the string, which would otherwise end at the a. By
    // default b becomes a line of its own.
    EXPECT_EQ(ReadLines(ForwardStream("a\0b"s), 9), (Lines{{"a", Complete}, {"b", Complete}, {"", EndOfStream}}));
    // In memory the single line takes in the b as well: the list shows only "a" because it reads
    // the buffer up to the first zero, and the next call is already at the end.
    EXPECT_EQ(ReadLines(BytesStream("a\0b"s), 9), (Lines{{"a", Complete}, {"", EndOfStream}}));
}

TEST(YStream, LoadsLinesOfAnyLength) {
    const std::string longLine(600, 'a');
    const std::string twoBuffers(510, 'b');
    // The empty line between the two must come back as empty text and not as a failure. The last
    // line has no line end, yet it loads; only the call after it throws.
    ForwardStream stream(longLine + "\n\n" + twoBuffers);
    EXPECT_EQ(stream.LoadLine().ToNarrow(), longLine);
    EXPECT_EQ(stream.LoadLine(), u"");
    EXPECT_EQ(stream.LoadLine().ToNarrow(), twoBuffers);
    EXPECT_YEXCEPTION(stream.LoadLine(), u"Could not load a line from stream.", YErrorCode::Stream);
}

TEST(YStream, WritesTextAsUtf8AndNumbersLittleEndian) {
    YMemoryStream stream;
    stream.WriteString(u"€");
    stream.WriteLine(u"a");
    stream.WriteNumber<std::int16_t>(0x0102);
    stream.WriteZeros(2500);
    // A negative count writes nothing, so the expected zeros stay at 2500.
    stream.WriteZeros(-1);
    // The literal is split because a hexadecimal escape takes every hex digit that follows, and
    // would swallow the a. The number 0x0102 is stored low byte first, as 2 and 1.
    EXPECT_EQ(stream.Chars(), "\xE2\x82\xAC"
                              "a\n\2\1" +
                                  std::string(2500, 0));
}

TEST(YStream, ReportsANumberThatIsCutShort) {
    // Three bytes hold one 16-bit number and half of the next.
    BytesStream stream("\2\1\3");
    EXPECT_EQ(stream.ReadNumber<std::int16_t>(), 0x0102);
    EXPECT_YEXCEPTION(stream.ReadNumber<std::int16_t>(), u"Could not read required data from stream.",
                      YErrorCode::Stream);
}

TEST(StreamHelpers, CopyTheRestAroundTheChunkSize) {
    // One byte is skipped first, so the rests are 0, 4095, 4096, 4097 and 9999 bytes long: none,
    // and both sides of a full chunk.
    for (const int size : {1, 4096, 4097, 4098, 10000}) {
        const std::string bytes = NoiseBytes(size);
        BytesStream source(bytes);
        source.Seek(1, SeekOrigin::Start);
        const std::vector<std::uint8_t> rest = ReadAllBytes(source);
        EXPECT_EQ(std::string(rest.begin(), rest.end()), bytes.substr(1)) << size;
    }
}

TEST(StreamHelpers, CleanTextOfControlCharacters) {
    BytesStream stream("a\0b\r\n\ac\t"s);
    // The zero byte turns into a line end, the carriage return and the bell vanish, and the tab
    // stays.
    EXPECT_EQ(ReadStreamAsText(stream, false), u"a\nb\nc\t");
    // The first call left the stream at its end. Passing true, as below, reads from the start
    // again.
    EXPECT_EQ(ReadStreamAsText(stream, false), u"");
    EXPECT_EQ(ReadStreamAsText(stream, true), u"a\nb\nc\t");
}

TEST(StreamBuffers, CarryEveryByteAcrossTheirBlocks) {
    const std::string bytes = NoiseBytes(3000);
    BytesStream source(bytes);
    YMemoryStream copy;
    {
        // The inner scope ends the output buffer's life before the comparison, and its destructor
        // writes out the last, partly filled block.
        YReadBuffer input(source);
        YWriteBuffer output(copy);
        while (const auto byte = input.Get()) output.Put(*byte);
    }
    EXPECT_EQ(copy.Chars(), bytes);
}

TEST(StreamBuffers, ReportAFailedWriteFromFlushButNotFromTheDestructor) {
    YStream unwritable;
    YWriteBuffer output(unwritable);
    // Put only stores the byte, so the missing Write of the base class is first noticed in Flush.
    output.Put(1);
    EXPECT_THROW(output.Flush(), YException);
    // Leaves a byte pending for the destructor. Its write fails too, and an exception leaving a
    // destructor would end the program.
    output.Put(2);
}

}  // namespace
}  // namespace ondrima
