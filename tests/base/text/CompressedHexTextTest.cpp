/*
 * Covers the storing of bytes as hexadecimal digits in an XML element, either plain or compressed
 * with zlib first. Values go through the store functions and back through the load functions, into
 * a stream or a buffer of fixed size, and damaged digits or zlib data must be refused with the
 * right message.
 */
#include "base/text/CompressedHexText.h"

#include "base/streams/YHexaStream.h"
#include "base/text/YXmlItem.h"
#include "support/common/Bytes.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

YXmlItem Stored(std::string_view bytes, bool compress) {
    // The element starts with text of its own, so a store that appended instead of replacing would
    // be noticed.
    YXmlItem element(u"Data", u"earlier text");
    StoreCompressedHexBytes(element, bytes.data(), static_cast<int>(bytes.size()), compress);
    return element;
}

std::string LoadEightBytes(const YXmlItem& element, bool compressed) {
    // The dots mark the bytes that loading leaves untouched.
    std::string buffer = "........";
    LoadCompressedHexBytes(element, buffer.data(), 8, compressed);
    return buffer;
}

/// Digits of a zlib stream that inflates beyond the cap.
YString BombDigits() {
    BytesStream bomb(DeflatedRun("", 2 * YZLibStream::kMaxInflatedSize, ""));
    return EncodeHex(bomb, false);
}

TEST(CompressedHexText, IsBareUpperCaseDigits) {
    EXPECT_EQ(Stored("\x01\xFE", false).GetText(), u"01FE");
    EXPECT_EQ(Stored("", false).GetText(), u"");
    // Compressing nothing still gives eight bytes, the last four being zlib's checksum of empty
    // data, which is 1.
    EXPECT_EQ(Stored("", true).GetText(), u"78DA030000000001");
}

TEST(CompressedHexText, StoresAWholeStreamAndLoadsItAtTheTargetsPosition) {
    for (const bool compress : {false, true}) {
        for (const int size : {0, 129, 4096, 8192}) {
            YMemoryStream source, target;
            WriteChars(source, NoiseBytes(size));
            YXmlItem element;
            StoreCompressedHexText(element, source, compress);
            WriteChars(target, "head");
            LoadCompressedHexText(element, target, compress);
            // Loading starts after "head" and puts the position back to where the data begins,
            // ready for reading.
            EXPECT_EQ(target.GetPosition(), 4);
            EXPECT_TRUE(target.Chars() == "head" + NoiseBytes(size)) << size;
        }
    }
}

TEST(CompressedHexText, FillsABufferNoFurtherThanItsEnd) {
    EXPECT_EQ(LoadEightBytes(Stored("0123456789", true), true), "01234567");
    EXPECT_EQ(LoadEightBytes(Stored("0123456789", false), false), "01234567");
    // Plain digits may be of either case and too few: 4a is J, 4B is K, the single 4 left over is
    // ignored, and six dots remain.
    EXPECT_EQ(LoadEightBytes(YXmlItem(u"Data", u"4a4B4"), false), "JK......");
    // Compressed data is stricter: six bytes for a buffer of eight are an error.
    EXPECT_YEXCEPTION(LoadEightBytes(Stored("012345", true), true), u"The value does not have the correct format.");
}

TEST(CompressedHexText, RejectsInvalidText) {
    const YString noDigit = u"Invalid character to be converted to a number.";
    const YString noZLib = u"Source compressed stream has invalid content.";
    // An odd digit at the end, ignored in plain text, is an error in compressed text. Of the zlib
    // failures, one has no data at all, one lacks the last two bytes of its checksum, and one has
    // a checksum of 2 instead of 1.
    const std::tuple<YString, bool, YString> cases[] = {
        {u"01 FE", false, noDigit},
        {u"0\u0141", false, noDigit},
        {u"78DA0300000000011", true, noDigit},
        // The empty zlib stream with its A replaced by an accented A, or by a wide unit whose low byte is an A.
        {u"78D\u00C1030000000001", true, noDigit},
        {u"78D\u0141030000000001", true, noDigit},
        {u"", true, noZLib},
        {u"78DA03000000", true, noZLib},
        {u"78DA030000000002", true, noZLib},
        {BombDigits(), true, u"Source compressed stream holds more than 64 MB."}};
    for (const auto& [text, compressed, message] : cases) {
        YMemoryStream target;
        const YXmlItem element(u"Data", text);
        EXPECT_TRUE(Throws([&, flag = compressed] { LoadCompressedHexText(element, target, flag); }, message)) << text;
    }
}

}  // namespace
}  // namespace ondrima
