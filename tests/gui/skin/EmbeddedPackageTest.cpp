/*
 * Checks the program's embedded resource package: the pictures that lie directly in it, and the
 * style package nested in it as the item "ystyle". The fixture opens the outer package through a
 * TestModule and loads the inner one from that item's stream, so tests ask module.Resources() for
 * the product's pictures and style for icons, bitmaps, cursors and metrics. Ids are built from a
 * prefix and the names of an enum, so the tests follow the enums as they grow.
 */
#include "gui/skin/EmbeddedPackage.h"

#include <gtest/gtest.h>

#include "base/streams/YStdFileStream.h"
#include "gui/graphics/ImageFiles.h"
#include "gui/graphics/StyleNames.h"
#include "support/common/Locations.h"
#include "support/common/TestModule.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

// Each index below count is cast to Enum, so the enum's values have to run from 0 without gaps. An
// empty prefix yields the bare names, which is how the metrics are looked up.
template <class Enum>
std::vector<YString> NamesWithPrefix(const YString& prefix, int count) {
    std::vector<YString> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + YString(GetEnumName(static_cast<Enum>(i))));
    return names;
}

YBitmap PictureOf(YResourcePackage& package, const YString& id) {
    YBitmap picture;
    LoadTGA(picture, package.FindItem(id).OpenStream(), BitmapStorage::Memory);
    return picture;
}

// A single pixel with an alpha above 200 is enough. A picture that is faint throughout, or has no
// pixels at all, counts as showing nothing.
bool ShowsSomething(const YBitmap& picture) {
    return std::ranges::any_of(ColorsOf(picture), [](YColor color) { return color.a > 200; });
}

class EmbeddedPackageTest : public testing::Test {
protected:
    EmbeddedPackageTest() { LoadResourcePackage(style, module.Resources().FindItem(u"ystyle").OpenStream()); }

    // Declared before style, so it is built first and destroyed last.
    TestModule module{{.embeddedPackage = EmbeddedPackage()}};
    YResourcePackage style;
};

TEST_F(EmbeddedPackageTest, CarriesTheProductsPicturesBesideTheStyle) {
    // The one added is the item of the style itself.
    EXPECT_EQ(module.Resources().Items().size(), 28u + 1);
    const std::pair<YString, YSize> pictures[] = {
        {u"logo", {32, 32}}, {u"MultiBandSolo1", {11, 11}}, {u"Eqnotch", {26, 16}}, {u"Eqeqpoint10", {19, 19}}};
    for (const auto& [id, size] : pictures) EXPECT_EQ(PictureOf(module.Resources(), id).GetSize(), size) << id.ToUTF8();
}

TEST_F(EmbeddedPackageTest, TheStyleFileIsTheEmbeddedStyle) {
    YStdFileStream file(YString::FromUTF8(ProgramFolder() + "/Default (light).yrf"), FileMode::Read);
    std::vector<std::uint8_t> bytes(file.GetSize());
    file.ReadExactly(bytes.data(), static_cast<int>(bytes.size()));
    // Ranges of different lengths are unequal, so a file that is cut short or too long fails as
    // well.
    EXPECT_TRUE(std::ranges::equal(bytes, module.Resources().FindItem(u"ystyle").GetMemoryStream().Bytes()));
}

// A style takes a missing picture for an empty one, and a missing metric for 0, so loading it would show neither.
TEST_F(EmbeddedPackageTest, TheStyleLeavesOutNoIconAndNoMetric) {
    const std::pair<std::vector<YString>, YSize> families[] = {
        {NamesWithPrefix<YStdIcon>(u"icon", kStdIconCount), {16, 16}},
        {{u"iconkeyboard", u"iconenter", u"iconbackspace"}, {16, 16}},
        {NamesWithPrefix<YStdBitmap>(u"bitmap", kStdBitmapCount), {40, 40}}};
    for (const auto& [ids, size] : families)
        for (const YString& id : ids) {
            const YBitmap picture = PictureOf(style, id);
            EXPECT_EQ(picture.GetSize(), size) << id.ToUTF8();
            EXPECT_TRUE(ShowsSomething(picture)) << id.ToUTF8();
        }
    for (const YString& metric : NamesWithPrefix<YStyleMetric>(u"", kStyleMetricCount))
        EXPECT_TRUE(style.GetIndex().FindAttribute(metric)) << metric.ToUTF8();
}

// The style loads a picture's drawing of the width that its size gives, where there is one, and resamples it otherwise.
TEST_F(EmbeddedPackageTest, EveryIconAndMessagePictureIsDrawnAtTheWidthOfEachSizeOfTheStyle) {
    std::vector<YString> ids = NamesWithPrefix<YStdIcon>(u"icon", kStdIconCount);
    std::ranges::copy(NamesWithPrefix<YStdBitmap>(u"bitmap", kStdBitmapCount), std::back_inserter(ids));
    for (const YString& id : ids) {
        const int own = PictureOf(style, id).GetWidth();
        for (const int percent : {80, 90, 110, 130, 150, 160, 175, 200}) {
            // The division rounds down: an icon 16 wide gives 14 at 90 percent and 17 at 110, so
            // the id asked for ends in "@14" or "@17".
            const int width = own * percent / 100;
            const YString sized = id + u'@' + YString::FromInteger(width);
            EXPECT_EQ(PictureOf(style, sized).GetSize(), (YSize{width, width})) << sized.ToUTF8();
        }
    }
}

TEST_F(EmbeddedPackageTest, EveryCursorPointsWithAPixelThatShows) {
    for (const YString& id : NamesWithPrefix<YStdCursor>(u"cursor", kStdCursorCount)) {
        const YBitmap picture = PictureOf(style, id);
        const YXmlItem& entry = style.FindItem(id).GetElement();
        const YColor tip = picture.ColorAt(entry.GetAttributeInt("hotx"), entry.GetAttributeInt("hoty"));
        // The hollow cursor is the exception that has to show nothing. For the others, the pixel
        // at the hot spot needs at least the alpha that the cursor's own entry states.
        if (EqualsNoCase(id, u"cursorhollow"))
            EXPECT_FALSE(ShowsSomething(picture));
        else
            EXPECT_GE(tip.a, entry.GetAttributeInt("minalpha")) << id.ToUTF8();
    }
}

}  // namespace
}  // namespace ondrima
