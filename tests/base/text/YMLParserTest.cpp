#include "base/text/YMLParser.h"

#include <gtest/gtest.h>

#include "base/streams/YMemoryStream.h"
#include "base/streams/YReadBuffer.h"
#include "base/text/YEncoding.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

using namespace std::literals;
using WhiteSpace = YMLTextSource::WhiteSpace;

/// Writes down the calls that it gets.
class Recorder : public YMLParser {
public:
    static YString Parse(const YString& markup, WhiteSpace whiteSpace) {
        Recorder recorder(whiteSpace);
        YMLTextSource source(markup);
        recorder.ParseXml(source);
        return recorder.calls;
    }

    /// The same, read from a stream of UTF-8.
    static YString ParseStream(std::string_view bytes, WhiteSpace whiteSpace) {
        Recorder recorder(whiteSpace);
        YMemoryStream stream(bytes.data(), static_cast<int>(bytes.size()));
        YReadBuffer buffer(stream);
        YMLTextSource source(buffer, YEncoding::FindCodec("utf8"));
        recorder.ParseXml(source);
        return recorder.calls;
    }

private:
    explicit Recorder(WhiteSpace whiteSpace) : YMLParser(whiteSpace) {}

    bool ParseElement(const YString& name, std::span<const YAttribute> attributes, bool closing) override {
        calls += (closing ? u"(/" : u"(") + name;
        for (const auto& [key, value] : attributes) calls += u' ' + key + u'=' + value;
        calls += u')';
        return false;
    }

    bool OnText(const YString& text) override {
        calls += u'[' + text + u']';
        return false;
    }

    YString calls;
};

TEST(YMLParser, KeepsWhiteSpaceOnlyInRawMode) {
    const YString markup = " a  b\n<b>\t&lt;</i>c \n";
    EXPECT_EQ(Recorder::Parse(markup, WhiteSpace::Raw), u"[ a  b\n](b)[\t<](/i)[c \n]");
    EXPECT_EQ(Recorder::Parse(markup, WhiteSpace::Collapse), u"[ a b ](b)[ <](/i)[c]");
}

TEST(YMLParser, ReportsTagsWithSortedAttributes) {
    EXPECT_EQ(Recorder::Parse("<img b=1 A=\"x y\" B=2/><?skip?><p a=1 ?>", WhiteSpace::Raw),
              u"(img A=x y B=2 b=1)(/img A=x y B=2 b=1)(/p a=1)");
}

TEST(YMLTextSource, AZeroInsideAFixedTextEndsRawText) {
    EXPECT_YEXCEPTION(Recorder::Parse(u"<a x=\"1\0\">"sv, WhiteSpace::Raw),
                      u"Invalid file contents. No ending delimiter found.", YErrorCode::Stream);
    EXPECT_EQ(Recorder::Parse(u"a\0b"sv, WhiteSpace::Raw), u"[a]");
}

TEST(YMLTextSource, ALineEndIsWhiteSpaceExceptInRawText) {
    const std::string_view lines = "hel\n\nlo\n<abc\r\ndef\"name\nrest - -\n> x-->y";
    YMemoryStream stream(lines.data(), static_cast<int>(lines.size()));
    YReadBuffer buffer(stream);
    YMLTextSource source(buffer, YEncoding::FindCodec("utf8"));
    EXPECT_EQ(source.ReadToken(u'<'), u"hel lo ");
    EXPECT_EQ(source.ReadUntilDelimiter(u'"', WhiteSpace::Raw), u"abcdef");
    EXPECT_EQ(source.ReadName(), u"name");
    EXPECT_EQ(source.ReadUntilSequence(u"-->"), u"rest - - > x");
    EXPECT_EQ(source.NextChar(), u'y');
    EXPECT_FALSE(source.HasEnded());
    EXPECT_EQ(source.ReadUntilSequence(u"-->"), u"");
    EXPECT_TRUE(source.HasEnded());
}

// A stream's long line is read in pieces, which must not show: a whole text, read at once, is the yardstick.
TEST(YMLTextSource, ReadsALongLineAsAWholeOneReads) {
    std::string line;
    for (std::size_t unit = 0; line.size() < 3'000'000; ++unit) {
        line += "<b x=\"" + std::string(unit % 7, ' ') + "1 >\xC3\xA9> 2\" y=v" + std::to_string(unit) + ">";
        line += "t\xC3\xA9xt>" + std::string(unit % 5, ' ') + "\xE2\x82\xAC >x<![CDATA[c>d  >e]]><!-- <c> -->";
        line += "<" + std::string(unit % 3, ' ') + "/b" + std::string(unit % 2, ' ') + "> ";
    }
    for (const WhiteSpace whiteSpace : {WhiteSpace::Raw, WhiteSpace::Collapse})
        EXPECT_TRUE(Recorder::ParseStream(line, whiteSpace) == Recorder::Parse(YString::FromUTF8(line), whiteSpace));
}

}  // namespace
}  // namespace ondrima
