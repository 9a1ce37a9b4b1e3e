/*
 * Checks the streams that sit on another stream and convert what passes through: hexadecimal
 * digits, zlib data and hashes. The helpers run a whole conversion through in-memory streams, so
 * the tests compare plain strings. Positions and sizes are counted in converted bytes, not in
 * those of the stream beneath. The compressing and hashing streams need Finish before their output
 * is whole, and several tests pin what happens before and after that call.
 */
#include "base/streams/YHexaStream.h"
#include "base/streams/YMD5Stream.h"
#include "base/streams/YZLibStream.h"
#include "support/common/Bytes.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

using namespace std::string_literals;

constexpr char16_t kInvalidContent[] = u"Source compressed stream has invalid content.";

std::string Inflated(std::string_view compressed) {
    BytesStream source(compressed);
    YZLibStream decompressor(source, ZLibMode::Decompress);
    YMemoryStream bytes;
    CopyStream(decompressor, bytes);
    return std::string(bytes.Chars());
}

TEST(YHexaStream, WritesUpperCaseAndReadsEither) {
    BytesStream bytes("\0\xAB\xFF"s);
    EXPECT_EQ(EncodeHex(bytes, false), u"00ABFF");
    // Encoding starts at the source's current position and leaves it at the end, so a second call
    // finds nothing.
    EXPECT_EQ(EncodeHex(bytes, false), u"");

    BytesStream digits("00abFF1");
    YHexaStream decoder(digits);
    // Seven digits make three bytes; the odd last digit is dropped. The read of four below
    // therefore gives three.
    EXPECT_EQ(decoder.GetSize(), 3);
    EXPECT_EQ(ReadChars(decoder, 4), "\0\xAB\xFF"s);
    // Position 1 is a decoded byte, which is the digit pair at offset 2, ab.
    decoder.Seek(1, SeekOrigin::Start);
    EXPECT_EQ(decoder.GetPosition(), 1);
    EXPECT_EQ(ReadChars(decoder, 1), "\xAB");
}

// The source hands out at most three bytes a call, so five bytes take two reads. A short read must
// not be taken for the end, nor may the unfilled rest of the buffer be encoded.
TEST(YHexaStream, EncodesAStreamThatGivesLessThanAsked) {
    struct Trickle : BytesStream {
        using BytesStream::BytesStream;
        int Read(void* buffer, int count) override { return BytesStream::Read(buffer, std::min(count, 3)); }
    } stream("\x01\x02\x03\x04\x05");
    EXPECT_EQ(EncodeHex(stream, false), u"0102030405");
}

TEST(YHexaStream, RejectsWhatIsNoDigit) {
    BytesStream digits("0G");
    YHexaStream decoder(digits);
    EXPECT_YEXCEPTION(ReadChars(decoder, 1), u"Invalid character to be converted to a number.");
}

TEST(YZLibStream, PicksTheLevelFromTheQuality) {
    // Even no input gives a valid stream: the two header bytes, an empty final block in 03 00, and
    // the Adler-32 checksum of nothing, which is 1.
    EXPECT_EQ(Deflated(""), "\x78\xDA\x03\0\0\0\0\x01"s);
    // The header's second byte tells the class of the level: 0-1, 2-5, 6 or 7-9.
    for (const auto& [quality, flags] :
         {std::pair{-5, '\x01'}, {20, '\x01'}, {21, '\x5E'}, {61, '\x9C'}, {500, '\xDA'}})
        EXPECT_EQ(Deflated("a", quality)[1], flags) << quality;
}

// Noise hardly shrinks while a run of one letter shrinks to very little, so the two kinds fill the
// input and output buffers at quite different rates.
TEST(YZLibStream, RoundTripsAroundItsBlockSize) {
    for (const int size : {0, 1, 4085, 4096, 8192, 100000})
        for (const std::string& bytes : {NoiseBytes(size), std::string(size, 'a')})
            EXPECT_TRUE(Inflated(Deflated(bytes)) == bytes) << size;
}

TEST(YZLibStream, CountsUncompressedBytesAndStaysAtItsEnd) {
    const std::string bytes = NoiseBytes(10000);
    BytesStream source(Deflated(bytes));
    YZLibStream decompressor(source, ZLibMode::Decompress);
    // Seeking forward has to inflate the bytes it skips. The next read asks for 4096 and gets the
    // 1000 that remain; the one after it gets none and leaves the position at 10000.
    decompressor.Seek(9000, SeekOrigin::Start);
    EXPECT_EQ(ReadChars(decompressor, 4096), bytes.substr(9000));
    EXPECT_EQ(ReadChars(decompressor, 4096), "");
    EXPECT_EQ(decompressor.GetPosition(), 10000);
}

TEST(YZLibStream, RejectsDataThatIsCutOrCorrupt) {
    // Each shorter prefix must fail, down to the empty one. Cut data gives the code General,
    // corrupt data the code Stream, so callers can tell them apart.
    const std::string whole = Deflated(NoiseBytes(100));
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_YEXCEPTION(Inflated(whole.substr(0, size)), kInvalidContent, YErrorCode::General) << size;
    std::string corrupt = whole;
    corrupt[50] ^= 1;
    EXPECT_YEXCEPTION(Inflated(corrupt), kInvalidContent, YErrorCode::Stream);
    // The second header byte has the bit set that asks for a preset dictionary, which the stream
    // does not supply. The literal is split because the d would otherwise be read as a further
    // digit of the escape.
    EXPECT_YEXCEPTION(Inflated("\x78\xBB"
                               "dict"),
                      kInvalidContent, YErrorCode::Stream);
}

TEST(YZLibStream, InflatesNoFurtherThanItsCap) {
    constexpr std::int64_t kCap = YZLibStream::kMaxInflatedSize;
    for (const std::int64_t size : {kCap, kCap + 1, 4 * kCap}) {
        BytesStream source(DeflatedRun("", size, ""));
        YZLibStream decompressor(source, ZLibMode::Decompress);
        const auto readToEnd = [&] {
            std::string block(4096, 0);
            while (decompressor.Read(block.data(), 4096) == 4096) {
            }
        };
        if (size == kCap) {
            readToEnd();
        } else {
            EXPECT_YEXCEPTION(readToEnd(), u"Source compressed stream holds more than 64 MB.", YErrorCode::Stream);
        }
        // The position tells how much was inflated before the error. It may pass the cap by one
        // block of 4096 at most: the stream of four times the cap stops at the cap plus 4096, far
        // from its end.
        EXPECT_EQ(decompressor.GetPosition(), std::min(size, kCap + 4096)) << size;
    }
}

TEST(YZLibStream, RefusesWhatItsStateDoesNotAllow) {
    // Answers whether the action throws the one error that stands for every wrong state here: not
    // initialized, wrong direction, or already finished.
    const auto refuses = [](auto action) {
        return Throws(action, u"ZLIB stream has not been initialized.", YErrorCode::StreamNotOpen);
    };
    YMemoryStream inner;
    YZLibStream stream;
    EXPECT_TRUE(refuses([&] { ReadChars(stream, 1); }));
    EXPECT_TRUE(refuses([&] { stream.IsEOF(); }));
    stream.Initialize(&inner, ZLibMode::Decompress);
    EXPECT_TRUE(refuses([&] { WriteChars(stream, "a"); }));
    stream.Initialize(&inner, ZLibMode::Compress);
    EXPECT_TRUE(refuses([&] { ReadChars(stream, 1); }));
    stream.Finish();
    EXPECT_TRUE(refuses([&] { WriteChars(stream, "a"); }));
}

TEST(YZLibStream, ReportsAMissingFinishFromCloseButNotFromTheDestructor) {
    YMemoryStream inner;
    YZLibStream stream(inner, ZLibMode::Compress);
    EXPECT_YEXCEPTION(stream.Close(), u"ZLIB stream has not been terminated.", YErrorCode::Stream);
    // Close lets go of the inner stream although it throws, so the stream can be initialized
    // again.
    EXPECT_EQ(stream.GetSubStream(), nullptr);
    // Left unfinished on purpose: the destructor runs at the end of the test and must not throw.
    stream.Initialize(&inner, ZLibMode::Compress);
}

TEST(YMD5Stream, GivesTheDigestsOfTheStandard) {
    const std::pair<std::string, YString> cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"}};
    YMD5Stream hash;
    for (const auto& [message, digest] : cases) {
        // Reset must discard these bytes, or they would enter the next digest. The stream is used
        // again for each case without being rebuilt.
        WriteChars(hash, "forgotten");
        hash.Reset();
        // Single bytes make the stream gather its blocks across many calls.
        for (const char byte : message) hash.Write(&byte, 1);
        hash.Finish();
        EXPECT_EQ(DigestToHex(hash), digest);
    }
    // With this argument even the digest of no input differs from the standard one.
    YMD5Stream variant(1);
    variant.Finish();
    EXPECT_NE(DigestToHex(variant), cases[0].second);
}

/// Its digest is the blocks themselves.
struct BlockRecorder : YHashStream {
    explicit BlockRecorder(int blockSize) : YHashStream(blockSize) {}
    void ProcessBlock(std::span<const std::uint8_t> bytes) override { blocks.WriteBytes(bytes); }
    void WriteDigest(YStream& destination) override { destination.WriteBytes(blocks.Bytes()); }
    int GetDigestSize() const override { return static_cast<int>(blocks.Bytes().size()); }

    // The blocks processed so far, padding included. The digest size grows with them.
    YMemoryStream blocks;
};

TEST(YHashStream, FillsItsLastBlockWithZeros) {
    BlockRecorder hash(4);
    WriteChars(hash, "\1\2\3\4\5");
    // The first four bytes make a full block and are processed at once. The fifth waits for
    // Finish, which pads it with three zeros.
    EXPECT_EQ(DigestToHex(hash), u"01020304");
    hash.Finish();
    EXPECT_EQ(DigestToHex(hash), u"0102030405000000");

    // With a block size of 0 the stream can be built, but the first write throws.
    BlockRecorder withoutBlocks(0);
    EXPECT_YEXCEPTION(WriteChars(withoutBlocks, "a"), u"Cryptographic hash stream has not been initialized.");
}

}  // namespace
}  // namespace ondrima
