/*
 * Turns the callbacks of YMLParser into one string, so that a whole parse can be compared with a
 * literal or with another parse. Recorder reads the markup either from a fixed text or from a
 * UTF-8 stream, and the tests on long lines demand the same string from both. Other tests call
 * YMLTextSource directly, where each read goes on from the place at which the one before it
 * stopped.
 */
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
    // Uses a fresh recorder for each parse, because calls is only ever appended to.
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

    // Writes an opening as (name key=value) and a closing as (/name key=value). The expected
    // strings hold further calls after this one, so returning false lets the parse go on.
    bool ParseElement(const YString& name, std::vector<YAttribute>& attributes, bool closing) override {
        calls += (closing ? u"(/" : u"(") + name;
        for (const auto& [key, value] : attributes) calls += u' ' + key + u'=' + value;
        calls += u')';
        return false;
    }

    // The brackets show where a text begins and ends, so one text delivered in two calls would
    // differ from the same text in one.
    bool OnText(YString text) override {
        calls += u'[' + text + u']';
        return false;
    }

    YString calls;
};

TEST(YMLParser, KeepsWhiteSpaceOnlyInRawMode) {
    // The </i> has no opening partner and is still reported, so the parser does not insist on
    // pairs. Collapsing leaves one space before a tag but none at the end of the input, hence [c].
    const YString markup = " a  b\n<b>\t&lt;</i>c \n";
    EXPECT_EQ(Recorder::Parse(markup, WhiteSpace::Raw), u"[ a  b\n](b)[\t<](/i)[c \n]");
    EXPECT_EQ(Recorder::Parse(markup, WhiteSpace::Collapse), u"[ a b ](b)[ <](/i)[c]");
}

TEST(YMLParser, ReportsTagsWithSortedAttributes) {
    // Capitals sort before small letters, so B and b are two attributes. The self-closing img
    // gives an opening and a closing call with the same attributes, <?skip?> gives none, and the p
    // that ends in ?> gives just a closing one.
    EXPECT_EQ(Recorder::Parse("<img b=1 A=\"x y\" B=2/><?skip?><p a=1 ?>", WhiteSpace::Raw),
              u"(img A=x y B=2 b=1)(/img A=x y B=2 b=1)(/p a=1)");
}

TEST(YMLTextSource, AZeroInsideAFixedTextEndsRawText) {
    // The closing quote lies behind the zero and is not found. Outside a search for a delimiter,
    // as in the next check, the zero ends the text without an error.
    EXPECT_YEXCEPTION(Recorder::Parse(u"<a x=\"1\0\">"sv, WhiteSpace::Raw),
                      u"Invalid file contents. No ending delimiter found.", YErrorCode::Stream);
    EXPECT_EQ(Recorder::Parse(u"a\0b"sv, WhiteSpace::Raw), u"[a]");
}

TEST(YMLTextSource, ALineEndIsWhiteSpaceExceptInRawText) {
    const std::string_view lines = "hel\n\nlo\n<abc\r\ndef\"name\nrest - -\n> x-->y";
    YMemoryStream stream(lines.data(), static_cast<int>(lines.size()));
    YReadBuffer buffer(stream);
    YMLTextSource source(buffer, YEncoding::FindCodec("utf8"));
    // The two line feeds after hel fall together into one space.
    EXPECT_EQ(source.ReadToken(u'<'), u"hel lo ");
    // A line end read from a stream leaves nothing in raw text, unlike the \n in a fixed text,
    // which the first parser test keeps.
    EXPECT_EQ(source.ReadUntilDelimiter(u'"', WhiteSpace::Raw), u"abcdef");
    EXPECT_EQ(source.ReadName(), u"name");
    // The line end between "- -" and ">" becomes a space, so these characters do not form the
    // closing sequence and the search runs on to the real one.
    EXPECT_EQ(source.ReadUntilSequence(u"-->"), u"rest - - > x");
    EXPECT_EQ(source.NextChar(), u'y');
    // Taking the last character does not count as the end yet. The next read has to come back
    // empty first.
    EXPECT_FALSE(source.HasEnded());
    EXPECT_EQ(source.ReadUntilSequence(u"-->"), u"");
    EXPECT_TRUE(source.HasEnded());
}

// A stream's long line is read in pieces, which must not show: a whole text, read at once, is the yardstick.
TEST(YMLTextSource, ReadsALongLineAsAWholeOneReads) {
    std::string line;
    // The runs of spaces repeat with periods of 7, 5, 3 and 2, so their combination recurs only
    // every 210 rounds and cuts can fall at many different places in the markup. The line holds no
    // line feed at all.
    for (std::size_t unit = 0; line.size() < 3'000'000; ++unit) {
        line += "<b x=\"" + std::string(unit % 7, ' ') + "1 >\xC3\xA9> 2\" y=v" + std::to_string(unit) + ">";
        line += "t\xC3\xA9xt>" + std::string(unit % 5, ' ') + "\xE2\x82\xAC >x<![CDATA[c>d  >e]]><!-- <c> -->";
        line += "<" + std::string(unit % 3, ' ') + "/b" + std::string(unit % 2, ' ') + "> ";
    }
    for (const WhiteSpace whiteSpace : {WhiteSpace::Raw, WhiteSpace::Collapse})
        EXPECT_TRUE(Recorder::ParseStream(line, whiteSpace) == Recorder::Parse(YString::FromUTF8(line), whiteSpace));
}

// Each on one line longer than a piece, with what goes on across a cut just there: a token with nothing in it after
// which a cut may come, and a carriage return, which the stream leaves out, so that its neighbours are one token.
TEST(YMLTextSource, ReadsTokensLongerThanAPieceAndJoinsWhatACarriageReturnSeparates) {
    const std::string z(70'000, 'z'), dashes(300'001, '-');
    const std::string music = "\xF0\x9D\x84\x9E";  // Two units of UTF-16.
    // Stops at 560,000 bytes, which are 140,000 characters or 280,000 units, so a cut at an odd
    // unit would split a pair.
    std::string surrogates;
    while (surrogates.size() < 4 * 140'000) surrogates += music;
    const std::string lines[] = {
        "<r x=\"" + z + "\"ab\rcd=\"1\"/>",
        "<r><!-- " + z + "--\r>t</r>",
        "<r><![CDATA[" + z + "]]\r>t</r>",
        "<r x=" + z + "\r" + z + " y=1/>",
        "<r" + z + z + "\r" + z + "/>",
        "<r>" + std::string(300'000, 'y') + "&a\rmp;" + std::string(300'000, 'y') + "</r>",
        "<r><!--" + dashes + "-->" + surrogates + "</r>",
        "<r><![CDATA[" + std::string(300'001, ']') + "]]>t</r>",
        "<r v=" + surrogates + ">" + surrogates + z + "</r>",
    };
    for (const std::string& line : lines) {
        std::string whole = line;
        // The stream leaves carriage returns out, so the yardstick is parsed from a copy without
        // them.
        std::erase(whole, '\r');
        for (const WhiteSpace whiteSpace : {WhiteSpace::Raw, WhiteSpace::Collapse}) {
            const YString read = Recorder::ParseStream(line, whiteSpace),
                          yardstick = Recorder::Parse(YString::FromUTF8(whole), whiteSpace);
            // A failure prints the start of the line and the length of the result instead of the
            // huge texts themselves.
            EXPECT_TRUE(read == yardstick) << line.substr(0, 12) << ": " << read.View().size() << " units";
        }
    }
    // Compared with a literal as well, because the loop above would accept a mistake that both
    // ways of reading share. The parts ab and cd join into one name, which sorts before x.
    EXPECT_EQ(Recorder::ParseStream("<r x=\"" + z + "\"ab\rcd=\"1\"/>", WhiteSpace::Raw), u"(r ab"
                                                                                          u"cd=1 x=" +
                                                                                              YString::FromUTF8(z) +
                                                                                              u")(/r ab"
                                                                                              u"cd=1 x=" +
                                                                                              YString::FromUTF8(z) +
                                                                                              u")");
    EXPECT_EQ(Recorder::ParseStream("<r><!-- " + z + "--\r>t</r>", WhiteSpace::Raw), u"(r)[t](/r)");
}

// A declaration on a long line changes the encoding from the next line on, wherever the first is cut.
TEST(YMLTextSource, SwitchesTheEncodingOfALongLineAtItsEnd) {
    const std::string text(200'000, 'x');
    const std::string bytes = "<?xml encoding=\"windows-1250\"?><r>\xC3\xA9" + text + "\n\x8A</r>";
    EXPECT_EQ(Recorder::ParseStream(bytes, WhiteSpace::Raw), u"(r)[\u00E9" + YString::FromUTF8(text) + u"\u0160](/r)");
}

}  // namespace
}  // namespace ondrima
