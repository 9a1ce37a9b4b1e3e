#include "base/text/XmlDocument.h"

#include <gtest/gtest.h>

#include "base/streams/YMemoryStream.h"
#include "base/streams/YZLibStream.h"
#include "base/text/CompressedHexText.h"
#include "base/text/XmlBudget.h"
#include "base/text/XmlZLib.h"
#include "support/common/Bytes.h"
#include "support/common/TemporaryFolder.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

std::string Saved(const YXmlItem& element, XmlForm form = XmlForm::Indented, const YString& encoding = "utf-8") {
    YMemoryStream stream;
    SaveXmlToStream(element, stream, form, encoding);
    return std::string(stream.Chars());
}

std::string Repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

TEST(XmlReader, AcceptsLenientMarkup) {
    const std::pair<const char*, const char*> cases[] = {
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<!DOCTYPE a>\n<a x=\"1\"/><<<unread", R"(<a x="1"/>)"},
        {"<a><b>", "<a><b/></a>"},
        {"< A ></ a >", "<A/>"},
        {"<a/ >", "<a/>"},
        {"<a y='2' x = 1/>", R"(<a x="1" y="&apos;2&apos;"/>)"},
        {"<a x=\" 1\n\t2 \" X=\"later\"/>", "<a X=\"later\" x=\" 1\t2 \"/>"},
        {"<a>  one \n two<!-- <c> -->three <b/>four</a>", "<a>one two three four<b/></a>"},
        {"<a>&#10;one&#10;two&#10;</a>", "<a>one&#10;two</a>"},
        {"<a><![CDATA[ <x>  &lt; ]]><![cdata[y]]><![IGNORE[z]]></a>", "<a>&lt;x&gt; &amp;lt; y</a>"},
        {"<a><>b</a>", "<a>b</a>"},
        {"<a x=\"\xC3\"/>", "<a x=\"\x01\"/>"},
    };
    for (const auto& [document, tree] : cases) EXPECT_EQ(ToXmlText(ParseXmlText(document)), tree) << document;
}

TEST(XmlReader, DecodesOnlyTheSixEntitiesAndOnlyOnce) {
    const std::pair<std::string, YString> cases[] = {
        {"&LT;&gt;&apos;&quot;&#10;", "<>'\"\n"},
        {"&amp;lt;", "&lt;"},
        {"&#13;&#100;&#1055;&nbsp;&", "&#13;&#100;&#1055;&nbsp;&"},
        {"&ltxy&gt", "<y>"},
    };
    for (const auto& [written, value] : cases)
        EXPECT_EQ(ParseXmlText("<a x=\"" + written + "\"/>").GetRequiredAttribute("x"), value);
}

TEST(XmlReader, NamesWhatIsWrongWithMalformedMarkup) {
    const std::pair<const char*, YString> cases[] = {
        {"<a></a x>", "Invalid closing element syntax."},
        {"<a><", "No element name found."},
        {"<a ? x>", "Invalid special element sequence."},
        {"<a x></a>", "Invalid character found where attribute expected."},
        {"<a x=\"1\"", "Invalid character found where attribute expected."},
        {"<a / x>", "Invalid element finishing sequence."},
        {"<a =>", "Special character found where attribute expected."},
        {"<a x=\"1>", "No ending delimiter found."},
        {"<a><!-- - ->", "No ending delimiter found."},
        {"<!DOCTYPE a", "No ending delimiter found."},
        {"<a></b>", "Invalid closing element name."},
        {"</a>", "Invalid closing element name."},
        {"<a ?>", "Invalid closing element name."},
    };
    for (const auto& row : cases)
        EXPECT_YEXCEPTION(ParseXmlText(row.first), "Invalid file contents. " + row.second, YErrorCode::Stream)
            << row.first;

    EXPECT_YEXCEPTION(ParseXmlText("text<a/>"), u"Text outside of any element.", YErrorCode::General);
    EXPECT_YEXCEPTION(ParseXmlText(kDeclaration + "<!-- c -->"), u"The XML does not contain any elements.");
    EXPECT_YEXCEPTION(ParseXmlText("<?xml encoding=\"x\"?><a/>"), u"No codec found for encoding x.");
}

TEST(XmlReader, ClearsItsTargetAndStaysInsideIt) {
    YXmlItem root = ParseXmlText(R"(<r><a x="1">text<b/></a></r>)");
    YMemoryStream blank(" \n\t", 3);
    EXPECT_FALSE(LoadXmlFromStream(root.GetSubItem(0), blank));
    EXPECT_EQ(ToXmlText(root), "<r><a/></r>");

    YMemoryStream document("<c/><d/>", 8);
    EXPECT_TRUE(LoadXmlFromStream(root.GetSubItem(0), document));
    EXPECT_EQ(ToXmlText(root), "<r><c/></r>");
}

TEST(XmlWriter, WritesBothForms) {
    const YXmlItem settings = ParseXmlText(R"(<settings Version="3"><a/><b>hello<c/></b></settings>)");
    EXPECT_EQ(Saved(settings, XmlForm::Compact),
              kDeclaration + "<settings Version=\"3\"><a/>\n<b>hello<c/></b>\n</settings>\n");
    EXPECT_EQ(Saved(settings),
              kDeclaration + "<settings Version=\"3\">\n\t<a/>\n\t<b>\n\t\thello\n\t\t<c/>\n\t</b>\n</settings>\n");
}

TEST(XmlWriter, StopsAtAnElementWithoutANameHavingPassedOnWhatCameBefore) {
    YXmlItem root = ParseXmlText("<a><b/><c/><d/></a>");
    root.GetSubItem(1).SetName("");
    YMemoryStream stream;
    EXPECT_YEXCEPTION(SaveXmlToStream(root, stream, XmlForm::Compact), u"XML entity cannot have empty name.");
    EXPECT_EQ(stream.Chars(), kDeclaration + "<a><b/>\n");
}

TEST(XmlWriter, WrapsTextAtTheFirstSpaceFromColumnSixty) {
    const auto words = [](int count) { return Repeated("123456789 ", count); };
    const std::string sixty(60, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {words(13), words(6) + "123456789\n\t" + words(6)},
        {sixty + " y", sixty + "\n\ty"},
        {sixty + " ", sixty},
        {sixty + sixty, sixty + sixty},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Saved(YXmlItem("a", text.c_str())), kDeclaration + "<a>\n\t" + lines + "\n</a>\n");
}

TEST(XmlWriter, IndentsByNoMoreThanThirtyTwoTabs) {
    const std::string document = Saved(ParseXmlText(Repeated("<a>", 40) + "<b>text"));
    const std::string line = '\n' + std::string(32, '\t');
    EXPECT_NE(document.find(line + "<b>" + line + "\ttext" + line + "</b>"), std::string::npos);
}

TEST(XmlDocument, ReadsBackWhatItWroteInEachFormAndEncoding) {
    YXmlItem root("root", (Repeated("a long <text> ", 200) + "ends").c_str());
    root.SetAttribute("value", u" \u017Dlu\u0165 {0} &amp; \"'<>\n\t");
    root.AddSubItem(u"\u010D").SetAttribute("halfOfAPair", u"\xD800");
    for (const XmlForm form : {XmlForm::Indented, XmlForm::Compact}) {
        for (const char* encoding : {"utf-8", "utf16", "windows-1250"}) {
            const YXmlItem loaded = ParseXmlText(Saved(root, form, encoding));
            EXPECT_EQ(loaded.GetRequiredAttribute("value"), root.GetRequiredAttribute("value")) << encoding;
            EXPECT_EQ(ToXmlText(loaded), ToXmlText(root)) << encoding;
        }
    }
}

TEST(XmlDocument, NeitherReadsNorWritesAbsurdNesting) {
    YXmlItem deepest = ParseXmlText(Repeated("<a>", kMaxXmlDepth));
    EXPECT_EQ(ToXmlText(ParseXmlText(Saved(deepest))), ToXmlText(deepest));
    EXPECT_YEXCEPTION(ParseXmlText(Repeated("<a>", 100000)), u"Invalid file contents. Elements are nested too deeply.");

    YXmlItem deeper("a");
    deeper.AddSubItem(std::move(deepest));
    EXPECT_YEXCEPTION(Saved(deeper), u"Elements are nested too deeply.");
}

// Each kind of cost fills a document to the budget, and one more of it goes past: elements, attributes, the dearer
// attributes of elements that have many, the characters of one long text, and comments. Plain, the parser counts
// them; compressed, the inflating pass counts what it can and the parser the rest. Elements and the text fill the
// budget as it is, which takes documents of tens of megabytes (where the reader cuts the text's line into pieces is
// the same as in those); the others a smaller one, which counts the same.
namespace budget {

const std::string kHead = kDeclaration + "<a>";  // Its two attributes are cheap.
constexpr std::int64_t kDeclarationCost = 2 * kXmlAttributeCost;

/// Of a document of ASCII that ends without a line end: each of its characters and the line's end cost 2.
std::int64_t Characters(const std::string& document) {
    return kXmlCharacterCost * (std::ssize(document) + 1);
}

std::int64_t Limit() {
    return XmlCostLimit(XmlKind::Document);
}

/// Pads a document whose elements and attributes cost `cost` with spaces, to the budget and past it by `over`.
std::string Filled(const std::string& body, std::int64_t cost, std::int64_t over) {
    const std::string document = kHead + body + "</a>";
    const std::int64_t spaces = (Limit() + over - cost - Characters(document)) / kXmlCharacterCost;
    EXPECT_GE(spaces, 0);
    return kHead + std::string(spaces, ' ') + body + "</a>";
}

std::string Elements(std::int64_t over) {
    const int count = static_cast<int>(Limit() / (kXmlElementCost + 8 * kXmlCharacterCost)) - 10;
    return Filled(Repeated("<b/>", count), kDeclarationCost + (count + 1) * kXmlElementCost, over);
}

std::string Attributes(int perElement, std::int64_t over) {
    const std::string element = "<b" + Repeated(" x=\"\"", perElement) + "/>";
    std::int64_t each = kXmlElementCost;
    for (int index = 0; index < perElement; ++index)
        each += index < kXmlCheapAttributes ? kXmlAttributeCost : 3 * kXmlAttributeCost;
    const auto count = static_cast<int>(Limit() / (each + kXmlCharacterCost * std::ssize(element)) * 99 / 100);
    EXPECT_GT(count, 1);
    return Filled(Repeated(element, count), kDeclarationCost + kXmlElementCost + count * each, over);
}

std::string Comments(std::int64_t over) {
    const auto count = static_cast<int>(Limit() / (7 * kXmlCharacterCost) * 99 / 100);
    return Filled(Repeated("<!---->", count), kDeclarationCost + kXmlElementCost, over);
}

// Until a token is read whole, each of its characters past the first 65,536 costs three times, and the reader counts
// the most as it ends; the padding before the text is its first character.
std::string Text(std::int64_t over) {
    const std::int64_t length = Limit() / (3 * kXmlCharacterCost) - 100'000;
    return Filled(std::string(length, 't'),
                  kDeclarationCost + kXmlElementCost + 2 * kXmlCharacterCost * (length + 1 - 65'536), over);
}

struct Kind {
    const char* name;
    std::string (*make)(std::int64_t over);
    std::int64_t limit;  ///< 0 for the budget as it is.
};

constexpr std::int64_t kSmallLimit = 4 << 20;
const Kind kKinds[] = {
    {"Elements", Elements, 0},
    {"Attributes", [](std::int64_t over) { return Attributes(4, over); }, kSmallLimit},
    {"AttributesOfElementsWithMany", [](std::int64_t over) { return Attributes(2000, over); }, kSmallLimit},
    {"Text", Text, 0},
    {"Comments", Comments, kSmallLimit},
};

class XmlDocumentOfEachCost : public testing::TestWithParam<Kind> {};

TEST_P(XmlDocumentOfEachCost, RefusesAsDamagedOneThatCostsMoreThanADocumentMay) {
    const ScopedXmlCostLimit limit(XmlKind::Document, GetParam().limit);
    for (const std::int64_t over : {std::int64_t{0}, kXmlCharacterCost}) {
        const std::string document = GetParam().make(over);
        for (const bool compressed : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << document.size() << " bytes, over " << over << ", compressed " << compressed);
            BytesStream stream(compressed ? Deflated(document) : document);
            YXmlItem tree;
            if (over == 0) {
                EXPECT_TRUE(LoadXmlFromZLib(tree, stream));
                EXPECT_EQ(tree.GetName(), "a");
            } else {
                EXPECT_YEXCEPTION(LoadXmlFromZLib(tree, stream), u"Invalid file contents. The document is too large.");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, XmlDocumentOfEachCost, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& kind) { return std::string(kind.param.name); });

}  // namespace budget

// Once read, a long token costs its characters, as any other text: 18 of 100,000 characters each fit a budget of 4 MiB,
// which they would not at the price that each pays while it grows.
TEST(XmlDocument, ManyLongTokensCostWhatTheyHold) {
    const ScopedXmlCostLimit limit(XmlKind::Document, 4 << 20);
    constexpr int kTokens = 18;
    constexpr std::int64_t kLength = 100'000;
    ASSERT_GT(kTokens * (kXmlCharacterCost * kLength + XmlGrowthCost(kLength)), XmlCostLimit(XmlKind::Document));
    std::string document = kDeclaration + "<a>";
    for (int token = 0; token < kTokens; ++token)
        document +=
            token % 2 ? "<b>" + std::string(kLength, 't') + "</b>" : "<b v=\"" + std::string(kLength, 'v') + "\"/>";
    document += "</a>";
    for (const bool compressed : {false, true}) {
        BytesStream stream(compressed ? Deflated(document) : document);
        YXmlItem tree;
        EXPECT_TRUE(LoadXmlFromZLib(tree, stream));
        ASSERT_EQ(tree.GetSubItemCount(), kTokens);
        EXPECT_EQ(tree.GetSubItem(0).GetAttributeDefault(u"v").Length(), kLength);
        EXPECT_EQ(tree.GetSubItem(kTokens - 1).GetText().Length(), kLength);
    }
}

// What is written with the budget of its kind reads back, and what would not is not written: one text that ends just
// before the document does, where the reader counts the most.
TEST(XmlDocument, WritesNoDocumentThatItsReaderWouldRefuse) {
    const ScopedXmlCostLimit limit(XmlKind::Document, 4 << 20);
    const TemporaryFolder folder;
    const YString path = folder.Write("a.xml", "<old/>");
    // Line by line: the declaration, <a>, a tab and the text, </a>, with their ends; an element and two attributes;
    // and the growth of the text, which the reader begins with a space for the line's end before it.
    const std::int64_t fixed = kXmlCharacterCost * (std::ssize(kDeclaration) + 4 + 2 + 5) + kXmlElementCost +
                               2 * kXmlAttributeCost + 2 * kXmlCharacterCost * (1 - std::int64_t{kXmlPieceLength});
    const std::int64_t longest = (XmlCostLimit(XmlKind::Document) - fixed) / (3 * kXmlCharacterCost);
    for (const std::int64_t length : {longest - 1, longest + 1}) {
        SCOPED_TRACE(length);
        YXmlItem root(u"a");
        root.SetText(std::u16string(length, u't'));
        BytesStream written(Saved(root));
        YXmlItem read;
        const bool readsBack = [&] {
            try {
                return LoadXmlFromStream(read, written);
            } catch (const XmlTooLarge&) {
                return false;
            }
        }();
        EXPECT_EQ(readsBack, length < longest);
        const std::string before = ReadWholeFile(path);
        if (readsBack) {
            SaveXmlFile(root, path, XmlKind::Document);
            LoadXmlFile(read, path);
            EXPECT_EQ(read.GetText().Length(), length);
        } else {
            EXPECT_YEXCEPTION(SaveXmlFile(root, path, XmlKind::Document),
                              u"The document would be too large to be read back, so it was not saved.");
            EXPECT_TRUE(ReadWholeFile(path) == before);
            EXPECT_EQ(folder.List().Count(), 1);
        }
    }
}

// The inflating pass counts UTF-16 by its units, and never more than the parser would.
TEST(XmlDocument, CountsAPlainDocumentOfUtf16BeforeItIsParsedAsTheParserWould) {
    std::u16string document = u"\uFEFF<?xml version=\"1.0\" encoding=\"utf-16\"?><a>";
    for (int element = 0; element < 300'000; ++element) document += u"<b></b><!-- c -->";
    document += u"</a>";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(document.data());
    const std::vector<std::uint8_t> block(bytes, bytes + 2 * document.size());
    XmlBudget budget;
    budget.CountBytes(block);
    BytesStream stream(Deflated(std::string(block.begin(), block.end())));
    YXmlItem tree;
    EXPECT_TRUE(LoadXmlFromZLib(tree, stream));
    EXPECT_EQ(tree.GetSubItemCount(), 300'000);
}

// However the bytes come in pieces, the budget counts the same: a document that costs as much as the limit passes, one
// unit less refuses it, wherever its last count falls. Whole, the long one is counted in several slices.
TEST(XmlBudget, CountsTheSameInPiecesOfAnySize) {
    const auto bytesOf = [](std::u16string_view units) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(units.data());
        return std::vector<std::uint8_t>(bytes, bytes + 2 * units.size());
    };
    const auto plain = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    const struct {
        const char* document;
        std::vector<std::uint8_t> bytes;
        std::int64_t cost;
    } documents[] = {
        // Ten characters of ASCII but the carriage return, the two bytes of an é not, an element and an attribute
        {"plain UTF-8", plain("<a b=\"\xC3\xA9\"/>\r\n"), 10 * 2 + 160 + 64},
        // Eleven units but the byte-order mark and the carriage return
        {"UTF-16", bytesOf(u"\uFEFF<a b=\"\u00E9\"/>\r\n"), 11 * 2 + 160 + 64},
        {"plain, beginning as the mark of UTF-16 does", plain("\xFF<a/>"), 4 * 2 + 160},
        {"long", plain("<a>" + std::string(100'000, 'x') + "</a>"), 100'007 * 2 + 160},
    };
    for (const auto& each : documents) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, each.bytes.size()}) {
            for (const std::int64_t limit : {each.cost, each.cost - 1}) {
                SCOPED_TRACE(testing::Message()
                             << each.document << " in pieces of " << piece << ", a limit of " << limit);
                const ScopedXmlCostLimit scoped(XmlKind::Document, limit);
                XmlBudget budget;
                const auto count = [&] {
                    for (std::span<const std::uint8_t> left = each.bytes; !left.empty();) {
                        budget.CountBytes(left.first(std::min(piece, left.size())));
                        left = left.subspan(std::min(piece, left.size()));
                    }
                };
                if (limit == each.cost) {
                    EXPECT_NO_THROW(count());
                } else {
                    EXPECT_THROW(count(), XmlTooLarge);
                }
            }
        }
    }
}

TEST(XmlDocument, AFailedSaveLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    const YString path = folder.Write("presets.xml", Repeated("longer than the new document ", 9));
    YXmlItem root = ParseXmlText("<a><b/></a>");
    SaveXmlFile(root, path);

    root.AddSubItem("");
    EXPECT_YEXCEPTION(SaveXmlFile(root, path), u"XML entity cannot have empty name.");
    EXPECT_EQ(folder.List().Count(), 1);
    EXPECT_THROW(LoadXmlFile(root, folder.Path("absent.xml")), YException);
    EXPECT_EQ(root.GetSubItemCount(), 2);

    LoadXmlFile(root, path);
    EXPECT_EQ(ToXmlText(root), "<a><b/></a>");
}

TEST(XmlDocument, ZLibHoldsTheCompactFormAndHexTextTheIndentedOne) {
    const YXmlItem source = ParseXmlText("<a><b>text</b></a>");
    YMemoryStream compressed, inflated;
    SaveXmlToZLib(source, compressed);
    compressed.Rewind();
    YZLibStream inflater(compressed, ZLibMode::Decompress);
    CopyStream(inflater, inflated);
    EXPECT_EQ(inflated.Chars(), Saved(source, XmlForm::Compact));

    for (const bool compress : {false, true}) {
        YXmlItem holder;
        YMemoryStream decoded;
        StoreXmlAsCompressedHex(holder, source, compress);
        LoadCompressedHexText(holder, decoded, compress);
        EXPECT_EQ(decoded.Chars(), Saved(source));
    }
}

}  // namespace
}  // namespace ondrima
