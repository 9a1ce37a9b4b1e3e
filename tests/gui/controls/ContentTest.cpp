/*
 * Measures and draws contents made of text, icons, bitmaps, masks, rich text or a custom object,
 * using a fake style whose fixed sizes let every expected number be worked out by hand. A content
 * is held through a shared reference: Edit gives its holder an unshared one to change, while the
 * arrow reads. Drawing goes to a small white picture, which is then searched for the place where a
 * colour landed.
 */
#include <gtest/gtest.h>

#include "base/values/DisplayKinds.h"
#include "gui/controls/YContentDataRef.h"
#include "gui/controls/YContentObject.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/richtext/YSTML.h"
#include "support/common/XmlText.h"
#include "support/gui/FakeDrawerStyle.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

using enum ImageArrangement;

/// Characters are 6 x 10 and ink 5 x 8 of that; icons are 16 x 16. Borders are 3 and 2, gaps 4 across and 5 down.
class Content : public testing::Test {
protected:
    Content() {
        // The four values differ, so mixing up the axes, or a border with a gap, gives a wrong
        // size.
        style.Metric(YStyleMetric::XBorderInYContent) = 3;
        style.Metric(YStyleMetric::YBorderInYContent) = 2;
        style.Metric(YStyleMetric::XSpaceInYContent) = 4;
        style.Metric(YStyleMetric::YSpaceInYContent) = 5;
    }

    // Rectangles include their right and bottom edges, so the default covers the whole 100 x 60
    // picture. It is cleared to white first, so no ink remains from an earlier drawing.
    void Draw(const YContentDataRef& content, const YRect& rect = {0, 0, 99, 59}) {
        std::ranges::fill(picture.Pixels(), kOpaqueWhite);
        content->Draw(drawer, rect);
    }

    // Matches the exact colour and returns an empty rectangle where it does not occur.
    YRect BoundsOf(YColor color) const {
        YRect bounds;
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x)
                if (picture.ColorAt(x, y) == color) bounds = bounds.Union({x, y, x, y});
        return bounds;
    }

    // Edit works on this function's own reference, so a content passed in by the caller stays
    // unchanged.
    static YContentDataRef Loaded(std::string_view xml, YContentDataRef content = {}) {
        content.Edit().LoadXml(ParseXmlText(xml));
        return content;
    }

    FakeDrawerStyle style;
    YBitmap picture{{100, 60}};
    YDrawerUsingStyle drawer{picture, style, {.enabled = true}};
};

TEST_F(Content, IsSharedUntilOneHolderChangesIt) {
    YContentDataRef first = CreateStmlContent("<b>bold</b>");
    YContentDataRef second = first;
    EXPECT_EQ(first, second);

    const YContentData* const edited = &second.Edit();
    // The rich text is copied along with the content rather than shared, yet it measures the same.
    EXPECT_NE(second->GetStml(), first->GetStml());
    EXPECT_EQ(second->ComputeSize(drawer), first->ComputeSize(drawer));
    EXPECT_EQ(&second.Edit(), edited) << "A content that is not shared is changed in place.";

    second.Edit().Reset();
    EXPECT_NE(first->GetStml(), nullptr);
    // Assigning a reference to itself must not release the content it holds.
    first = std::as_const(first);
    EXPECT_NE(first->GetStml(), nullptr);
}

TEST_F(Content, MeasuresTextAndImageInEachArrangement) {
    struct Case {
        const char* name;
        YContentDataRef content;
        YSize size;
        int naturalHeight, minimalWidth;
    };
    // Borders add 6 to the width and 4 to the height. "ab cde" is 36 wide, so beside an icon it
    // needs 36 + 4 + 16 + 6 = 62, and stacked with one it is 10 + 5 + 16 + 4 = 35 high. Where text
    // can wrap, the minimal width follows the longest word: "cde" gives 18 + 6 = 24. The last case
    // replaces the style's values: 6 + 9 + 16 + 2 = 33.
    const Case cases[] = {
        {"nothing", YContentDataRef::Create(), {0, 4}, 4, 6},
        {"empty text", CreateTextContent(""), {0, 14}, 4, 6},
        {"single line", CreateTextContent("ab cde"), {42, 14}, 14, 42},
        {"wrapping", CreateTextContent("ab cde\nf", YTextFlags::Left), {42, 24}, 24, 24},
        {"icon", CreateIconContent(YStdIcon::Ok), {22, 20}, 20, 22},
        {"bitmap", CreateStdBitmapContent(YStdBitmap::Notice), {38, 36}, 36, 38},
        {"beside", CreateTextIconContent("ab cde", YStdIcon::Ok, Right), {62, 20}, 20, 44},
        {"stacked", CreateTextIconContent("ab cde", YStdIcon::Ok, Above), {42, 35}, 35, 24},
        {"rich text", CreateStmlContent("ab cde"), {42, 14}, 14, 24},
        {"own gap and borders",
         Loaded(R"(<c text="a" icon="ok" spacebetweentextandbitmap="9" borderx="1" bordery="0"/>)"),
         {33, 16},
         16,
         33},
    };
    for (const auto& [name, content, size, naturalHeight, minimalWidth] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(content->ComputeSize(drawer), size);
        EXPECT_EQ(content->GetNaturalHeight(drawer), naturalHeight);
        EXPECT_EQ(content->GetMinimalWidth(drawer), minimalWidth);
    }
}

TEST_F(Content, TradesWidthForHeight) {
    const YContentDataRef words = CreateTextContent("aaa bbb ccc ddd", YTextFlags::Left);
    EXPECT_EQ(words->GetWidthForHeight(drawer, 4), 90 + 6) << "Too low for any line: unwrapped.";
    // A height of 24 leaves 20 for two lines, the wider being "aaa bbb" with 42. With height to
    // spare, the longest word sets the limit of 18.
    EXPECT_EQ(words->GetWidthForHeight(drawer, 24), 42 + 6);
    EXPECT_EQ(words->GetWidthForHeight(drawer, 1000), 18 + 6);
    // Text created without flags does not wrap, so extra height does not make it narrower.
    EXPECT_EQ(CreateTextContent("aaa bbb")->GetWidthForHeight(drawer, 1000), 42 + 6);

    int used = 0;
    const YContentDataRef beside = CreateTextIconContent("aaa bbb ccc ddd", YStdIcon::Ok, Left);
    // Of the 72, borders, icon and gap take 26 and leave 46 for the text. Two lines of 42 fit, so
    // only 68 is reported as used.
    EXPECT_EQ(beside->GetHeightForWidth(drawer, 72, &used), 24);
    EXPECT_EQ(used, 16 + 4 + 42 + 6);
    const YContentDataRef stacked = CreateTextIconContent("aaa bbb ccc ddd", YStdIcon::Ok, Below);
    EXPECT_EQ(stacked->GetHeightForWidth(drawer, 52), 16 + 5 + 20 + 4);
    // The reverse of the line above: a height of 45 again leaves 20 for two lines.
    EXPECT_EQ(stacked->GetWidthForHeight(drawer, 45), 42 + 6);
}

TEST_F(Content, IsPlacedByItsAlignmentAndClippedToItsRectangle) {
    using enum YAlignment;
    YContentDataRef text = CreateTextContent("ab", YTextFlags::SingleLine);  // 18 x 14 with the borders.
    // The text cell is 12 x 10 and its ink 11 x 8. Centred within the borders it starts at 3 + (94
    // - 12) / 2 = 44 and 2 + (56 - 10) / 2 = 25.
    for (const auto& [alignment, corner] : {std::pair{LeftTop, YPoint{3, 2}},
                                            {Center, {44, 25}},
                                            {RightBottom, {85, 48}},
                                            {YAlignment::Left, {3, 25}},
                                            {Top, {44, 2}}}) {
        text.Edit().alignment = alignment;
        Draw(text);
        EXPECT_EQ(BoundsOf(kOpaqueBlack), YRect::FromSize(corner, {11, 8})) << static_cast<int>(alignment);
    }
    Draw(text, {10, 10, 19, 14});
    // The ink would reach further right and down but is cut at 19 and 14. The drawer's own clip is
    // restored afterwards.
    EXPECT_EQ(BoundsOf(kOpaqueBlack), (YRect{13, 12, 19, 14}));
    EXPECT_EQ(drawer.GetClipRect(), picture.GetBounds());
}

TEST_F(Content, DividesItsRectangleBetweenTextAndImage) {
    struct Case {
        ImageArrangement arrangement;
        YPoint text, image;
    };
    Draw(CreateIconContent(YStdIcon::Ok));
    // The icon alone is centred, so this point lies within it and gives the colour to search for
    // below.
    const YColor grey = picture.ColorAt(50, 30);
    // The image goes to its edge and the text gets the rest. For Below, the icon starts at 60 - 2
    // - 16 = 42 and leaves 56 - 16 - 5 = 35 for the text, which starts at 2 + 25 / 2 = 14, rounded
    // down.
    for (const auto& [arrangement, text, image] : {Case{Right, {3, 25}, {81, 22}},
                                                   {Left, {23, 25}, {3, 22}},
                                                   {Below, {3, 14}, {42, 42}},
                                                   {Above, {3, 35}, {42, 2}}}) {
        Draw(CreateTextIconContent("a", YStdIcon::Ok, arrangement));
        EXPECT_EQ(BoundsOf(kOpaqueBlack).TopLeft(), text) << static_cast<int>(arrangement);
        EXPECT_EQ(BoundsOf(grey), YRect::FromSize(image, {16, 16})) << static_cast<int>(arrangement);
    }
    // A value beyond the four arrangements draws neither text nor image.
    Draw(CreateTextIconContent("a", YStdIcon::Ok, static_cast<ImageArrangement>(4)));
    EXPECT_TRUE(InkBounds(picture, kOpaqueWhite).IsEmpty());
}

TEST_F(Content, TintsAMaskAtItsOwnOpacityAndThatOfTheState) {
    YAlphaMask mask({2, 2});
    mask.SetCoverage(0, 0, 255);
    YContentDataRef dot = CreateMaskContent(mask, YStdColor::Red, YFitFlags::Left | YFitFlags::Top);
    // Red at 128 of 255 over white keeps red at 255 and lowers green to 127.
    dot.Edit().imageOpacity = 128;
    Draw(dot);
    EXPECT_NEAR(picture.ColorAt(3, 2).r, 255, 1);
    EXPECT_NEAR(picture.ColorAt(3, 2).g, 127, 1);

    drawer.SetState({.enabled = false});  // An opacity of 100.
    Draw(dot);
    // The two opacities multiply: 128 * 100 / 255 is about 50.
    EXPECT_NEAR(picture.ColorAt(3, 2).g, 255 - 50, 1);
}

TEST_F(Content, ReadsADescriptionWithRichTextBeforeTextAndAnIconBeforeABitmap) {
    const YContentDataRef plain = Loaded(R"(<c text="t" icon="ok" bitmap="yes" font="bold" alignment="right,top"/>)");
    EXPECT_EQ(plain->GetText(), "t");
    EXPECT_EQ(std::get<YStdIcon>(plain->image), YStdIcon::Ok);
    EXPECT_EQ(plain->fontId, YStdFont::Bold);

    // Loading over a content replaces its text and image, but keeps the alignment, which this
    // description does not mention.
    const YContentDataRef rich = Loaded(R"(<c stml="a b" text="t"/>)", plain);
    EXPECT_FALSE(rich->HasText() || rich->HasImage());
    EXPECT_EQ(rich->alignment, YAlignment::RightTop);
    EXPECT_TRUE(rich->CanWrap());
    // Whether rich text wraps depends on the content it is loaded into; one created as plain text
    // keeps it on one line.
    EXPECT_FALSE(Loaded(R"(<c stml="a b"/>)", CreateTextContent(""))->CanWrap());
    EXPECT_ANY_THROW(Loaded(R"(<c alignment="sideways"/>)"));
}

TEST_F(Content, ShowsAValueOnOneLineAndAsksAProviderUntilATextIsSet) {
    YContentDataRef shown = CreateValueContent(YValuePercents(0.5, 0, 1).GetDisplayContent());
    EXPECT_TRUE(shown->GetText().View().starts_with(u"50"));
    EXPECT_EQ(shown->textFlags, kLabelTextFlags);

    // The provider takes precedence over the stored text, so eight characters give 48. Setting a
    // text ends that.
    shown.Edit().textProvider = [](const YContentData&) { return YString("provided"); };
    EXPECT_EQ(shown->ComputeSize(drawer).width, 48 + 6);
    shown.Edit().SetText("set");
    EXPECT_EQ(shown->GetText(), "set");
}

// Reports a fixed 10 x 10 and fills whatever rectangle it is given, so the ink shows exactly where
// the content placed it.
class Square : public YContentObject {
    std::unique_ptr<YContentObject> Clone() const override { return std::make_unique<Square>(); }
    void Draw(const YContentData&, YDrawer& drawer, const YRect& rect) const override {
        drawer.FillRectangle(rect, kOpaqueBlack, YColorOp::Copy);
    }
    YSize ComputeSize(const YContentData&, YDrawer&) const override { return {10, 10}; }
    bool CanWrap() const override { return false; }
    int GetWidthForHeight(const YContentData&, YDrawer&, int) const override { return 10; }
    YSize GetSizeForWidth(const YContentData&, YDrawer&, int) const override { return {10, 10}; }
    int GetMinimalWidth(const YContentData&, YDrawer&) const override { return 10; }
    int GetNaturalHeight(const YContentData&, YDrawer&) const override { return 10; }
};

TEST_F(Content, LeavesAllToACustomObjectWhichACopyClones) {
    YContentDataRef original = CreateTextContent("not shown");
    original.Edit().SetCustomObject(std::make_unique<Square>());
    YContentDataRef copy = original;
    // The content is still shared here, so this edit copies it and clones the object. The copy
    // must then work after the original is gone.
    copy.Edit().alignment = YAlignment::Center;
    original = {};

    // The content adds its borders around the object's 10 x 10, and centring puts it at 3 + (94 -
    // 10) / 2 = 45.
    EXPECT_EQ(copy->ComputeSize(drawer), (YSize{16, 14}));
    Draw(copy);
    EXPECT_EQ(InkBounds(picture, kOpaqueWhite), (YRect{45, 25, 54, 34}));
}

}  // namespace
}  // namespace ondrima
