/*
 * Builds resource packages in memory, byte by byte, and checks how they are loaded, searched,
 * saved and refused. A package is a header of three numbers, then an XML index that may be
 * compressed, then the data to which the offsets in the index refer. Tests on the ResourcePackage
 * fixture run once for each of two readers, chosen by GetParam in Load. The remaining tests cover
 * a package inside a compressed stream and LoadXmlFromZLib on its own.
 */
#include "base/text/YResourcePackage.h"

#include <optional>

#include "base/text/XmlZLib.h"
#include "support/common/Bytes.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

constexpr char16_t kShortRead[] = u"Could not read required data from stream.";
constexpr char16_t kNoElements[] = u"The XML does not contain any elements.";

// Writes 12 bytes: a zero and the two sizes. The sizes are signed and not checked here, so that a
// test can state negative or excessive ones.
std::string Header(int indexSize, int dataSize) {
    YMemoryStream header;
    for (const int word : {0, indexSize, dataSize}) header.WriteNumber<std::int32_t>(word);
    return std::string(header.Chars());
}

// The header holds the length of the index as stored, so a compressed index is entered with its
// compressed length.
std::string Pack(const std::string& index, const std::string& data) {
    return Header(static_cast<int>(index.size()), static_cast<int>(data.size())) + index + data;
}

std::string Index(const std::string& entries) {
    return R"(<?xml version="1.0" encoding="utf-8"?><solution><Resources>)" + entries + "</Resources></solution>";
}

/// Runs with the copying reader and with the one that reads in place.
struct ResourcePackage : testing::TestWithParam<bool> {
    void Load(const std::string& bytes) {
        // The five bytes in front make a reader fail if it counts from the start of the stream
        // instead of its current position.
        source = std::make_unique<BytesStream>("ahead" + bytes);
        source->Seek(5, SeekOrigin::Start);
        if (GetParam()) return LoadResourcePackageFromMemory(package, *source);
        LoadResourcePackage(package, *source);
        // Once the copying reader is done its source goes away, so the package has to live on its
        // own copy. The reader in place returned earlier and keeps the source.
        source.reset();
    }

    std::string Content(const YString& id) { return ReadChars(package.FindItem(id).OpenStream(), 100); }

    // Declared before the package, so it is destroyed after the package that may still read from
    // it.
    std::unique_ptr<BytesStream> source;
    YResourcePackage package;
};

INSTANTIATE_TEST_SUITE_P(Readers, ResourcePackage, testing::Bool());

TEST_P(ResourcePackage, FindsTheFirstEntryOfAnId) {
    // The offset "2px" counts as 2, so logo covers bytes 2 to 4 of abcdef, which is cde. The third
    // entry starts at 6, exactly the end of the data, and is allowed because its empty size counts
    // as 0. The xresource element is not taken as an item, which leaves three.
    const std::string index = Index(R"(<ResourceEq id="logo" offset="2px" size="3" hotx="7"/>
        <resource id="LOGO" offset="0" size="1"/> <resource id="é" offset="6" size=""/> <xresource id="ystyle"/>)");
    for (const std::string& stored : {index, Deflated(index)}) {
        Load(Pack(stored, "abcdef") + "behind");
        EXPECT_EQ(package.Items().size(), 3u);
        EXPECT_EQ(Content(u"LOGO"), "cde");
        EXPECT_EQ(Content(u"logo"), "cde");
        EXPECT_EQ(package.FindItem(u"logo").GetMemoryStream().Chars(), "cde");
        EXPECT_EQ(package.FindItem(u"logo").GetElement().GetAttributeInt(u"hotx"), 7);
        EXPECT_EQ(Content(u"é"), "");
        // Ids match regardless of case for plain letters, as LOGO shows, but not for accented
        // ones.
        EXPECT_YEXCEPTION(Content(u"É"), u"Cannot find requested resource (É).");
        EXPECT_YEXCEPTION(Content(u"ystyle"), u"Cannot find requested resource (ystyle).");
    }
}

TEST_P(ResourcePackage, InflatesACompressedItemAfreshEachTime) {
    const std::string data = Deflated("content");
    // The size is that of the compressed bytes in the package, not of the seven characters they
    // inflate to.
    Load(Pack(Index(R"(<resource id="a" compressed="-2" offset="0" size=")" + std::to_string(data.size()) + "\"/>"),
              data));
    YResourceItem& item = package.FindItem(u"a");
    EXPECT_EQ(ReadChars(item.OpenStream(), 3), "con");
    EXPECT_YEXCEPTION(item.GetMemoryStream(), u"Attempt to attach compressed resource using memory-stream.");
    // Starts again at the first character, although the earlier stream was left after three and
    // the call in between threw.
    EXPECT_EQ(ReadChars(item.OpenStream(), 100), "content");
}

TEST_P(ResourcePackage, NeedsNoListOfResources) {
    EXPECT_TRUE(package.IsEmpty());
    // A root element without a list still counts as a loaded package, only one with no items.
    Load(Pack("<style/>", ""));
    EXPECT_FALSE(package.IsEmpty());
    EXPECT_TRUE(package.Items().empty());
}

TEST_P(ResourcePackage, IsSavedWithItsEditedIndexCompressed) {
    Load(Pack(Index(R"(<resource id="a" offset="1" size="2"/>)"), "wxyz"));
    package.GetIndex().SetAttribute(u"maincolor0", u"FF8000FF");
    YMemoryStream saved;
    WriteResourcePackage(package, saved);
    const std::string bytes(saved.Chars());
    // Of the saved bytes, 12 are header and 4 are data, so the remaining size minus 16 belongs to
    // the index. The bytes 78 DA open a zlib stream at the highest compression level.
    EXPECT_TRUE(bytes.starts_with(Header(static_cast<int>(bytes.size()) - 16, 4) + "\x78\xDA"));

    Load(bytes);
    EXPECT_EQ(package.GetIndex().GetAttributeDefault(u"maincolor0"), u"FF8000FF");
    EXPECT_EQ(Content(u"a"), "xy");
}

TEST_P(ResourcePackage, RejectsWhatIsIncompleteOrOutOfBounds) {
    const auto entry = [](const std::string& attributes) {
        return Pack(Index("<resource " + attributes + "/>"), "abcd");
    };
    // The entries point into four bytes of data: offset 3 with size 2 would end at 5, and offset 5
    // lies outside even with size 0. The offset 4294967296 is 2 to the power of 32, which would
    // pass as 0 if it were cut to 32 bits. With both numbers absent, the size is the one reported.
    const std::pair<std::string, YString> cases[] = {
        {Header(0, 0).substr(0, 8), kShortRead},
        {Header(-1, 0) + "<a/>", kShortRead},
        {Header(4, -1) + "<a/>", kShortRead},
        {Header(0x7FFFFFFF, 0) + "<a/>", kShortRead},
        {Header(4, 0x7FFFFFFF) + "<a/>", kShortRead},
        {Header(4, 2) + "<a/>x", kShortRead},
        {Pack("", "data"), kNoElements},
        {Pack(R"(<?xml version="1.0"?>)", ""), kNoElements},
        {entry(R"(id="a" offset="3" size="2")"), kShortRead},
        {entry(R"(id="a" offset="5" size="0")"), kShortRead},
        {entry(R"(id="a" offset="-1" size="1")"), kShortRead},
        {entry(R"(id="a" offset="1" size="-1")"), kShortRead},
        {entry(R"(id="a" offset="4294967296" size="1")"), kShortRead},
        {entry(R"(offset="0" size="1")"), u"Could not find required attribute (id)."},
        {entry(R"(id="a")"), u"Could not find required attribute (size)."},
        {entry(R"(id="a" size="1")"), u"Could not find required attribute (offset)."}};
    for (const auto& test : cases) {
        // Loads a good package first, so the empty list below proves that a failed load also
        // removes the earlier items.
        Load(entry(R"(id="good" offset="0" size="4")"));
        EXPECT_YEXCEPTION(Load(test.first), test.second) << testing::PrintToString(test.first);
        EXPECT_TRUE(package.Items().empty());
    }
}

TEST_P(ResourcePackage, RefusesAnIndexOrAnItemThatInflatesBeyondTheCap) {
    constexpr std::int64_t kBeyond = 2 * YZLibStream::kMaxInflatedSize;
    const std::string index = Index(R"(<resource id="a" compressed="1" offset="0" size="@"/>)");
    // The @ marks where the size goes: first a run of digits long enough to push the index itself
    // over the cap, then the true size of an oversized item.
    const std::size_t hole = index.find('@');
    EXPECT_THROW(Load(Pack(DeflatedRun(index.substr(0, hole), kBeyond, index.substr(hole + 1), '1'), "")), YException);

    const std::string data = DeflatedRun("", kBeyond, "");
    // This load succeeds, because the item is inflated only when its stream is read. The refusal
    // comes from the copy below.
    Load(Pack(index.substr(0, hole) + std::to_string(data.size()) + index.substr(hole + 1), data));
    YMemoryStream content;
    EXPECT_YEXCEPTION(CopyStream(package.FindItem(u"a").OpenStream(), content),
                      u"Source compressed stream holds more than 64 MB.");
}

TEST(LoadResourcePackage, ReadsAPackageOutOfACompressedResource) {
    // The item is the last two of 10,000 bytes, so the data must be inflated to its very end. The
    // check calls NoiseBytes again and relies on equal bytes for an equal length.
    BytesStream compressed(Deflated(Pack(Index(R"(<resource id="a" offset="9998" size="2"/>)"), NoiseBytes(10000))));
    YZLibStream source(compressed, ZLibMode::Decompress);
    YResourcePackage package;
    LoadResourcePackage(package, source);
    EXPECT_EQ(package.FindItem(u"a").GetMemoryStream().Chars(), NoiseBytes(10000).substr(9998));
}

TEST(LoadXmlFromZLib, TakesEitherFormFromTheStreamsPosition) {
    const std::string document = R"(<settings a="1"/>)";
    for (const std::string& bytes : {document, Deflated(document)}) {
        BytesStream stream("ahead" + bytes);
        stream.Seek(5, SeekOrigin::Start);
        YXmlItem element;
        EXPECT_TRUE(LoadXmlFromZLib(element, stream));
        EXPECT_EQ(element.GetAttributeInt(u"a"), 1);
    }
}

TEST(LoadXmlFromZLib, RefusesADocumentThatInflatesBeyondTheCap) {
    // A return value of false and an exception both come out as an empty result, so either counts
    // as a refusal.
    const auto load = [](std::int64_t length) -> std::optional<YXmlItem> {
        BytesStream stream(DeflatedRun(R"(<?xml version="1.0" encoding="utf-8"?><settings a=")", length, R"("/>)"));
        YXmlItem element;
        try {
            if (LoadXmlFromZLib(element, stream)) return element;
        } catch (const YException&) {
        }
        return std::nullopt;
    };
    const std::optional<YXmlItem> small = load(1000);
    // Shows that a document built this way loads when it is short, so the failure of the long one
    // is due to its length.
    ASSERT_TRUE(small);
    EXPECT_EQ(small->GetAttributeDefault("a").Length(), 1000);
    EXPECT_FALSE(load(2 * YZLibStream::kMaxInflatedSize));
}

TEST(LoadXmlFromZLib, NeverTakesPartOfACompressedDocumentForTheWhole) {
    const std::string whole = Deflated("<settings>" + std::string(3000, ' ') + R"(<curve a="1"/></settings>)");
    // Tries every cut from one byte up to all but the last, including those that lack just the
    // tail of the stream.
    for (std::size_t size = 1; size < whole.size(); ++size) {
        BytesStream stream(whole.substr(0, size));
        YXmlItem element;
        EXPECT_THROW(LoadXmlFromZLib(element, stream), YException) << size;
    }
}

}  // namespace
}  // namespace ondrima
