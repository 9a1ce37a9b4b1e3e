#include <gtest/gtest.h>

#include <map>

#include "base/core/YStringList.h"
#include "base/text/CodePages.h"
#include "base/text/YEncoding.h"
#include "support/common/Printers.h"
#include "support/common/RunProgram.h"

namespace ondrima {
namespace {

constexpr char16_t kUnassigned = 0xFFFD;

/// The characters of the bytes from 0x80 on according to iconv.
std::u16string AskIconv(const std::string& name) {
    // A line for each byte keeps accents from combining, and shows which bytes were dropped as unassigned.
    std::string lines;
    for (int byte = 0x80; byte <= 0xFF; ++byte) lines += {static_cast<char>(byte), '\n'};
    const std::string iconvName = name == "Apple Roman" ? "MACINTOSH" : name;
    const YString output = YString::FromUTF8(RunProgram({"iconv", "-c", "-f", iconvName, "-t", "UTF-8"}, lines).output);

    std::u16string characters;
    for (const YString& line : output.Split(u'\n')) characters += line.IsEmpty() ? kUnassigned : line[0];
    return characters;
}

/// Where we mean to differ from iconv.
std::optional<char16_t> FindDifference(const std::string& name, int byte) {
    static const std::map<std::pair<std::string, int>, char16_t> differences = {
        // Earlier editions of the standards.
        {{"ISO-8859-7", 0xA4}, kUnassigned},
        {{"ISO-8859-7", 0xA5}, kUnassigned},
        {{"ISO-8859-7", 0xAA}, kUnassigned},
        {{"ISO-8859-8", 0xAF}, 0x203E},
        {{"ISO-8859-8", 0xFD}, kUnassigned},
        {{"ISO-8859-8", 0xFE}, kUnassigned},
        // Here iconv departs from the table that the code page's owner publishes.
        {{"Apple Roman", 0xC6}, 0x2206},
        {{"Apple Roman", 0xF0}, 0xF8FF},
    };
    if (name == "roman8" && byte < 0xA0) return kUnassigned;
    const auto found = differences.find({name, byte});
    return found == differences.end() ? std::nullopt : std::optional(found->second);
}

TEST(CodePages, AgreeWithIconvInBothDirections) {
    for (const CodePage& page : kCodePages) {
        const YEncoding::Codec& codec = YEncoding::FindCodec(page.names[0]);
        const std::string name = codec.GetName().ToNarrow();
        const std::u16string characters = AskIconv(name);
        ASSERT_EQ(characters.size(), 128u) << name;

        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const std::vector bytes{static_cast<std::uint8_t>(byte)};
            const YString text = YString::FromChar(FindDifference(name, byte).value_or(characters[byte - 0x80]));
            EXPECT_EQ(codec.Decode(bytes), text) << name << ' ' << byte;
            if (text[0] == kUnassigned) continue;
            EXPECT_EQ(codec.Encode(text, false), bytes) << name << ' ' << byte;
        }
    }
}

}  // namespace
}  // namespace ondrima
