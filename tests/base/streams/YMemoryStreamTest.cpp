/*
 * Pins down how the memory stream holds its bytes: in a block of its own, in a block shared with
 * another stream, or in memory borrowed from the caller. Each test writes or seeks, then compares
 * the stream's contents and position with those of the other holder of the bytes, where there is
 * one. Absurd offsets and counts must leave the stream usable.
 */
#include "base/streams/YMemoryStream.h"

#include <limits>

#include "support/common/Bytes.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

TEST(YMemoryStream, OverwritesAndGrowsAtThePosition) {
    BytesStream stream("abcdef");
    stream.Seek(1, SeekOrigin::Start);
    WriteChars(stream, "X");
    // Position 5 is the last byte, so "YZ" replaces the f and adds one byte: six bytes become
    // seven, the capacity expected after Shrink.
    stream.Seek(-1, SeekOrigin::End);
    WriteChars(stream, "YZ");
    stream.Shrink();
    EXPECT_EQ(stream.Chars(), "aXcdeYZ");
    EXPECT_EQ(stream.GetData()->capacity(), 7u);
    EXPECT_TRUE(stream.IsEOF());
    stream.ReleaseData();
    EXPECT_EQ(stream.GetSize(), 0);
    EXPECT_EQ(stream.GetPosition(), 0);
}

TEST(YMemoryStream, SharesItsBlockUntilEitherSideWrites) {
    BytesStream first("abc");
    YMemoryStream second;
    // This third reference keeps the original block alive, so both writers have to copy it and it
    // can be compared at the end.
    const YByteBuffer block = first.GetData();
    second.SetData(block);
    EXPECT_EQ(second.GetCurrentPointer(), first.GetCurrentPointer());
    WriteChars(first, "1");
    WriteChars(second, "22");
    EXPECT_EQ(first.Chars(), "1bc");
    EXPECT_EQ(second.Chars(), "22c");
    EXPECT_EQ(*block, (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

TEST(YMemoryStream, ChangesBorrowedBytesOnlyIfTheyAreWritableAndTheWriteFits) {
    std::string bytes = "abcdefgh";
    YMemoryStream stream;
    stream.Attach(bytes.data(), 8);
    WriteChars(stream, "12");
    // Seven bytes from position 2 would end at 9, past the 8 borrowed ones. The stream goes on in
    // storage of its own, and not even the part that would fit reaches the string.
    WriteChars(stream, "3456789");
    EXPECT_EQ(stream.Chars(), "123456789");
    EXPECT_EQ(bytes, "12cdefgh");

    // c_str() yields a pointer to const, so here even a write that fits must leave the string
    // alone.
    stream.Attach(bytes.c_str(), 8);
    WriteChars(stream, "X");
    EXPECT_EQ(stream.Chars(), "X2cdefgh");
    EXPECT_EQ(bytes, "12cdefgh");
}

TEST(YMemoryStream, ClampsSeeksIn64Bits) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Each seek starts from position 2 of 6. Cut to 32 bits, 0x1'0000'0001 would be 1 and land
    // inside the data instead of at 6, and the largest offset added to 2 would overflow.
    const std::tuple<std::int64_t, SeekOrigin, int> cases[] = {{-5, SeekOrigin::Start, 0},
                                                               {5, SeekOrigin::End, 6},
                                                               {-1, SeekOrigin::Current, 1},
                                                               {0x1'0000'0001, SeekOrigin::Start, 6},
                                                               {Limits::max(), SeekOrigin::Current, 6},
                                                               {Limits::min(), SeekOrigin::End, 0}};
    for (const auto& [offset, origin, expected] : cases) {
        BytesStream stream("abcdef");
        stream.Seek(2, SeekOrigin::Start);
        stream.Seek(offset, origin);
        EXPECT_EQ(stream.GetPosition(), expected) << offset;
    }
}

TEST(YMemoryStream, SurvivesAbsurdCounts) {
    BytesStream stream("abc");
    char byte = 0;
    stream.Seek(1, SeekOrigin::Start);
    stream.Write(&byte, -1);
    EXPECT_EQ(stream.Read(&byte, -1), 0);
    // The position is 1, so the end of this write does not fit an int. It must fail before it
    // changes anything: the read below still finds "bc".
    EXPECT_YEXCEPTION(stream.Write(&byte, std::numeric_limits<int>::max()), u"Out of memory.");
    EXPECT_EQ(ReadChars(stream, 9), "bc");
}

}  // namespace
}  // namespace ondrima
