/*
 * Tests the markup text by measuring it and by painting it into a drawer that records calls and
 * keeps no pixels. Parse turns markup into a text, Measure gives its size, and Paint returns the
 * recorded Drawing and empties the drawer for the next one. Fonts and icons have fixed sizes, so
 * the expected positions can be worked out by hand. Rectangles include their last pixel: one 200
 * wide runs from 0 to 199.
 */
#include "gui/richtext/YSTML.h"

#include <gtest/gtest.h>

#include "gui/graphics/YDrawerToYBitmap.h"
#include "support/common/Throws.h"
#include "support/gui/FakeDrawerStyle.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

using Rects = std::vector<YRect>;
using Points = std::vector<YPoint>;

constexpr YColor kRed = YColor::FromRgb(255, 0, 0);

/// What a text asked its drawer for, in order.
struct Drawing {
    Points glyphs;
    std::vector<YColor> glyphColors;
    Rects fills, outlines, images, shadings;
    std::vector<YColor> fillColors, outlineColors, shadingColors, shadingMiddleColors;
    std::vector<const YBitmap*> imageSources;
    int imageAlpha = 0;
};

// Derives from Drawing so that Paint can take the whole record out of it in one step.
class RecordingDrawer : public YDrawerUsingStyle, public Drawing {
public:
    using YDrawerUsingStyle::YDrawerUsingStyle;

private:
    // Keeps the top left corner of a glyph and its colour; the shape is ignored.
    void AlphaMask(const YRect& to, const YAlphaMask&, YPoint, YColor color, YColorOp) override {
        glyphs.push_back(to.TopLeft());
        glyphColors.push_back(color);
    }
    void FillRectangle(const YRect& rect, YColor color, YColorOp) override {
        fills.push_back(rect);
        fillColors.push_back(color);
    }
    void Rectangle(const YRect& rect, YColor color, YColorOp) override {
        outlines.push_back(rect);
        outlineColors.push_back(color);
    }
    void StretchBlt(const YRect& to, const YBitmap& source, const YRect&, std::uint8_t alpha, YColorOp) override {
        images.push_back(to);
        imageSources.push_back(&source);
        imageAlpha = alpha;
    }
    /// Joins the two bands of a shading.
    void FillRectangleGradient(const YRect& rect, YColor from, YColor to, GradientDirection, YColorOp) override {
        // The calls must come in pairs. The first finds false and adds the shading, whose colours
        // run from the edge to the middle. The second finds true and just extends the bottom. A
        // single call would put every later pair out of step.
        if (std::exchange(upperBandDone, !upperBandDone)) {
            shadings.back().bottom = rect.bottom;
            return;
        }
        shadings.push_back(rect);
        shadingColors.push_back(from);
        shadingMiddleColors.push_back(to);
    }

    bool upperBandDone = false;
};

YString Repeated(const YString& text, int count) {
    YString result;
    while (count-- > 0) result += text;
    return result;
}

/// Characters are 6 x 10 pixels, bold ones 8 x 15 with the baseline 4 lower; icons are 16 x 16.
class RichText : public testing::Test {
protected:
    RichText() { style.Font(YStdFont::Bold).Reshape(8, 12, 3); }

    static YSTML Parse(const YString& markup) {
        YSTML text;
        text.SetText(markup);
        return text;
    }
    // The height is the return value; the width used comes back through the pointer.
    YSize Measure(const YString& markup, int width) {
        YSize size;
        size.height = Parse(markup).MeasureHeight(drawer, width, &size.width);
        return size;
    }
    Drawing Paint(YSTML text, YSize size, bool inverted = false, YColor color = {}) {
        text.PaintInRect(drawer, YRect::FromSize(size), inverted, YStdFont::Own, color);
        // Naming Drawing as the type moves out just that part of the drawer and resets it, so
        // nothing carries over to the next call.
        return std::exchange<Drawing>(drawer, {});
    }
    Drawing Paint(const YString& markup, YSize size = {200, 100}) { return Paint(Parse(markup), size); }

    FakeDrawerStyle style;
    RecordingDrawer drawer{style, YDrawState{}};
};

TEST_F(RichText, MeasuresParagraphsRowsAndObjects) {
    struct Case {
        const char* markup;
        int width;
        YSize size;
    };
    // At 30 pixels "aa bb" takes 5 * 6 and fills the first line, and "cc" goes to a second, hence
    // 30 x 20. An icon of 16 and two characters give 28. A rule adds 13 to two lines of 10, which
    // makes 33. The newline at the very end of a text adds no line.
    for (const auto& [markup, width, size] : {
             Case{"", 100, {0, 0}},
             {"<p/>", 100, {0, 10}},
             {"<b></b>", 100, {0, 10}},
             {"aa bb cc", 30, {30, 20}},
             {"aaaaaaa", 30, {30, 20}},  // A long word is split.
             {"a  b", 100, {24, 10}},
             {"a\r\nb&#10;\nc\n", 100, {6, 40}},
             {"a<b>b</b>c", 7, {6, 15}},  // Nothing follows a character that cannot fit; its font still counts.
             {"a<p> \n b", 100, {6, 20}},
             {"<p>a</p>\n<p>b</p>", 100, {6, 30}},
             {"<p singleline=1>aa bb \ncc", 10, {36, 10}},
             {"<p singleline=1>aa bb ", 10, {30, 10}},
             {"<B>a</b></b></b>a", 100, {14, 15}},
             {"<img icon=ok> a", 100, {28, 16}},
             {"a <img bitmap=yes>", 40, {32, 42}},
             {"a<img number=5><img>", 100, {6, 10}},
             {"a<hline>b", 100, {13, 33}},
             {"a<rectangle height=20>b", 100, {12, 30}},  // The paragraph above the box goes on.
             {"<indicator height=50% width=40>", 100, {1, 1}},
             {"<tr padding=3 border=1>dropped</tr>", 100, {8, 8}},
             {"<tr><td width=25%>aa<td>a</tr>", 200, {64, 14}},
             {"<tr height=50><td width=30>a</tr>", 100, {34, 50}},
             {"<li>a</li>", 100, {34, 20}},
             {"</tr></td><td><tr><tr><li></tr>a", 100, {6, 10}},
             {"<tr><td width=300%>aa<td padding=-9></tr>", 0x7FFFFFFF, {6, 14}},
         })
        EXPECT_EQ(Measure(markup, width), size) << markup;
}

TEST_F(RichText, FindsTheNarrowestWidthForAHeight) {
    const YSTML text = Parse("aa bbb cc");
    // The longest word, bbb, sets the minimum of 3 * 6.
    EXPECT_EQ(text.MeasureMinimalWidth(drawer), 18);
    EXPECT_EQ(text.FindWidthForHeight(drawer, text.MeasureMinimalHeight(drawer)), 54);
    // Two lines are allowed, so "aa bbb" with 6 * 6 is the widest. One line needs 9 * 6 = 54,
    // which is also the answer for a height of 5 that nothing can meet.
    EXPECT_EQ(text.FindWidthForHeight(drawer, 20), 36);
    EXPECT_EQ(text.FindWidthForHeight(drawer, 5), 54);
    EXPECT_EQ(text.FindWidthForHeight(drawer, 15, YStdFont::Bold), 72);
    EXPECT_EQ(YSTML().FindWidthForHeight(drawer, 10), 0);
    // Lines of 10 and 15, 4 for the cell's padding and 2 for the row's make 31; the rule adds 13.
    EXPECT_EQ(Parse("<tr padding=1><td>a<p><b>b<td>c</tr><hline>").MeasureMinimalHeight(drawer), 31 + 13);
    // A height in percent counts as 1 here, as there is no full height to take a share of.
    EXPECT_EQ(Parse("<rectangle height=12><indicator height=50%>").MeasureMinimalHeight(drawer), 12 + 1);
}

TEST_F(RichText, WrapsOnlyWhereTheDocumentOrTheParagraphAllowsIt) {
    YSTML text;
    text.singleLine = true;
    text.SetText("<tr><td>a b</tr>");
    EXPECT_FALSE(text.IsMultiLine());
    text.SetText("<tr><td><p singleline=0>a b</tr>");
    EXPECT_TRUE(text.IsMultiLine());
    // The second SetText adds to the first. The first row stays on one line, 10 + 4, and the
    // second wraps into two, 20 + 4.
    EXPECT_EQ(text.MeasureHeight(drawer, 12), 14 + 24);
}

TEST_F(RichText, AlignsLinesAndSharesTheBaseline) {
    // In 21 pixels, right puts c at 21 - 6 = 15. In the last line d moves down by 4 to stand on
    // the baseline of the bold e.
    EXPECT_EQ(Paint("<center>a</center>b<right>c<left>d<b>e", {21, 100}).glyphs,
              (Points{{8, 0}, {8, 10}, {15, 20}, {0, 34}, {6, 30}}));
}

TEST_F(RichText, JustifiesWrappedLinesOnly) {
    // 13 pixels are left for 6 consumed characters: 2 after each, and 3 for the two spaces.
    EXPECT_EQ(Paint("a b c dd\ne f", {43, 100}).glyphs,
              (Points{{0, 0}, {17, 0}, {35, 0}, {0, 10}, {6, 10}, {0, 20}, {12, 20}}));
}

TEST_F(RichText, ColoursItsRuns) {
    const YColor own = YColor::FromRgb(1, 2, 3);
    // Colour and alpha are undone separately: after the red ends, d has the text's own colour but
    // still alpha 100. The last tag sets opaque black, not the own colour.
    EXPECT_EQ(Paint(Parse("a<cred>b<alpha value=100>c</cred>d</alpha><cd>e"), {100, 20}, false, own).glyphColors,
              (std::vector{own, kRed, kRed.WithAlpha(100), own.WithAlpha(100), kOpaqueBlack}));
}

TEST_F(RichText, TogglesInverseVideo) {
    // The first two tags cancel out, so a is normal. In the inverted paragraph d is flipped back
    // to black and gets a white box.
    const Drawing runs = Paint("</ci><ci>a<ci>b</ci><p invert=1>c<ci>d");
    EXPECT_EQ(runs.glyphColors, (std::vector{kOpaqueBlack, kOpaqueWhite, kOpaqueWhite, kOpaqueBlack}));
    EXPECT_EQ(runs.fills, (Rects{{6, 0, 11, 9}, {6, 10, 11, 19}}));

    // Inverting twice gives black on white again. The fill is inverted too: C8 is 200, and 255 -
    // 200 = 55.
    const Drawing cell = Paint("<tr><td invert=1 border=1><ci>a</ci><p invert=1>b<p fill=C8C8C8>c");
    EXPECT_EQ(cell.glyphColors, std::vector(3, kOpaqueBlack));
    EXPECT_EQ(cell.fillColors, std::vector{kOpaqueWhite});
    EXPECT_EQ(cell.shadingColors, (std::vector{kOpaqueBlack, kOpaqueWhite, YColor::FromRgb(55, 55, 55)}));
    EXPECT_TRUE(cell.outlines.empty());
}

TEST_F(RichText, ShadesBackgroundsInsideTheirBorders) {
    // The fill is read as red, green, blue, alpha, so the last paragraph has alpha 00 and paints
    // nothing. The alpha attributes are hexadecimal as well, 80 being 0x80.
    const Drawing drawing = Paint("<tr border=1><td border=2 borderalpha=80 fillalpha=50>a</tr>"
                                  "<p fill=C8643280>b<p fill=80FF0000>c");
    // The row's border takes pixel 0 and the cell's takes 1 and 2, so the cell's fill starts at 3.
    EXPECT_EQ(drawing.outlines, (Rects{{0, 0, 199, 19}, {1, 1, 198, 18}, {2, 2, 197, 17}}));
    EXPECT_EQ(drawing.outlineColors.back(), kOpaqueBlack.WithAlpha(0x80));
    EXPECT_EQ(drawing.shadings, (Rects{{3, 3, 196, 16}, {0, 20, 199, 29}}));
    // The middle of a shading differs from its edge: 200, 100 and 50 become 184, 92 and 46, and
    // black becomes 16.
    EXPECT_EQ(drawing.shadingMiddleColors,
              (std::vector{YColor::FromRgb(16, 16, 16, 0x50), YColor::FromRgb(184, 92, 46, 0x80)}));
}

TEST_F(RichText, DividesARowAmongItsCells) {
    style.scaleX = 2;
    style.Metric(YStyleMetric::MaxStdIconSizeX) = 21;
    // The faint fill makes a cell record a shading, from which its edges are read.
    const YString definition = "<tagset name=c><td fillalpha=1></tagset>";
    struct Case {
        const char* row;
        std::vector<int> edges;
    };
    // Three equal cells of 200 pixels get 66 each and the last also takes the 2 left over. A width
    // of 10 is scaled by 2 and gets 4 for padding, 24 in all, while the icon size of 21 is not
    // scaled and gives 25. At 150% the first cell leaves no room for the second.
    for (const auto& [row, edges] : {
             Case{"<tr><c><c><c>", {0, 65, 66, 131, 132, 199}},
             {"<tr><td fillalpha=1 width=30%><c>", {0, 59, 60, 199}},
             {"<tr cellspaces=4 padding=1><c><c>", {1, 97, 102, 198}},
             {"<tr><td fillalpha=1 width=10><c>", {0, 23, 24, 199}},
             {"<tr><td fillalpha=1 width=maxstdiconsizex><c>", {0, 24, 25, 199}},
             {"<tr><td fillalpha=1 autosize=1><img icon=ok><c>", {0, 23, 24, 199}},
             {"<tr><td fillalpha=1 width=150%><c>", {0, 299}},
         }) {
        std::vector<int> found;
        for (const YRect& cell : Paint(definition + row).shadings) found.insert(found.end(), {cell.left, cell.right});
        EXPECT_EQ(found, edges) << row;
    }
}

TEST_F(RichText, PlacesCellContentInATallRow) {
    // The line above takes 10 pixels and leaves a row of 50. Top is 10 + 2, centre is 10 + (50 -
    // 10) / 2 = 30 and bottom is 60 - 2 - 10 = 48.
    EXPECT_EQ(Paint("a<tr height=100%><td>b<td valign=center>c<td valign=Bottom>d</tr>", {300, 60}).glyphs,
              (Points{{0, 0}, {2, 12}, {101, 30}, {200, 48}}));
    // A row higher than the area is cut to its 60 pixels, so b starts right below.
    EXPECT_EQ(Paint("<tr height=500><td>a</tr>b", {300, 60}).glyphs.back(), (YPoint{0, 60}));
}

TEST_F(RichText, NestsListItemsAndReturnsToTheOuterOne) {
    const Drawing list = Paint("<li>a<li size=1>b</li>c</li><li size=0>d</li>");
    // A level indents by 26, and c returns to the outer indent after the inner item ends.
    EXPECT_EQ(list.glyphs, (Points{{26, 2}, {52, 14}, {26, 32}, {26, 46}}));
    EXPECT_EQ(list.imageSources,
              (std::vector{&style.GetStdIcon(YStdIcon::Bullet2), &style.GetStdIcon(YStdIcon::Bullet1),
                           &style.GetStdIcon(YStdIcon::Bullet3)}));
    // The outer item is 44 high with the inner one, and its bullet of 16 is centred: (44 - 16) / 2
    // = 14.
    EXPECT_EQ(list.images.front(), (YRect{2, 14, 17, 29}));
}

TEST_F(RichText, FindsItsImagesAndFadesThemWhenDisabled) {
    const YBitmap own({3, 4});
    auto text = std::make_unique<YSTML>();
    text->AddImage(0, &own);
    // The key holds the characters of an id with the first in the lowest byte: a is 0x61 and b is
    // 0x62.
    text->AddImage(0x6261, YStdBitmap::No);
    // A number goes before an id, an id before an icon, and an icon before a bitmap. Icon names
    // ignore case, and an unknown one falls back to Left.
    text->SetText("<img number=0 id=ab><img id=ab icon=ok><img icon=CANCEL bitmap=no><img icon=unknown>");
    const YSTML copy = *text;
    // The original is destroyed before painting, so the copy must have its own image table. The
    // bitmap itself is still alive.
    text.reset();

    const Drawing drawing = Paint(copy, {200, 100});
    EXPECT_EQ(drawing.imageSources,
              (std::vector{&own, &style.GetStdBitmap(YStdBitmap::No), &style.GetStdIcon(YStdIcon::Cancel),
                           &style.GetStdIcon(YStdIcon::Left)}));
    EXPECT_EQ(drawing.images.front(), (YRect{0, 13, 2, 16}));
    EXPECT_EQ(drawing.imageAlpha, 100);
}

TEST_F(RichText, RefusesAnImageBeyondItsTable) {
    YSTML text;
    // The table holds 64 images. The 65th is dropped without an exception, and looking it up gives
    // null.
    for (std::uint32_t key = 1; key <= 65; ++key) text.AddImage(key, YStdIcon::Ok);
    EXPECT_EQ(text.FindImage(64, drawer), &style.GetStdIcon(YStdIcon::Ok));
    EXPECT_EQ(text.FindImage(65, drawer), nullptr);
}

TEST_F(RichText, DrawsRulesAndBoxes) {
    // The rule with alpha 0 paints nothing but keeps its height, so the first box starts at 13 +
    // 13 = 26. The second box is cut to the full 200 pixels and is one pixel high, which leaves no
    // room for an outline.
    const Drawing drawing = Paint("<hline><hline alpha=0><rectangle width=25% height=8 align=right bordercolor=0>"
                                  "<rectangle width=500 height=50%>");
    EXPECT_EQ(drawing.fills, (Rects{{6, 5, 193, 5}, {151, 27, 198, 32}, {0, 34, 199, 34}}));
    EXPECT_EQ(drawing.fillColors, (std::vector{YColor::FromRgb(60, 60, 60, 200), kRed, kRed}));
    EXPECT_EQ(drawing.outlines, (Rects{{150, 26, 199, 33}}));
}

TEST_F(RichText, GrowsAnIndicatorFromItsMiddleMark) {
    const auto paint = [&](const YString& values) { return Paint("<indicator width=101 height=10 " + values + ">"); };
    // A width of 101 makes the columns 0 to 100, so 0.25 ends at 25.
    EXPECT_EQ(paint("value=0.25").shadings, (Rects{{0, 1, 25, 8}}));
    // From -1 to 1, zero lies at column 50 and the bar grows from there. Values of 7 and -7 are
    // held to the ends of the range.
    EXPECT_EQ(paint("min=-1 value=7").shadings, (Rects{{50, 1, 100, 8}}));
    EXPECT_EQ(paint("min=-1 value=-7").shadings, (Rects{{0, 1, 50, 8}}));
    // The value is zero here, so only the mark around column 50 is drawn.
    EXPECT_EQ(paint("min=-1").fills, (Rects{{49, 2, 51, 7}}));

    // Minimum and maximum are equal, so nothing can be placed and the frame stays empty.
    const Drawing withoutRange = paint("min=1");
    EXPECT_EQ(withoutRange.outlines, (Rects{{1, 1, 99, 8}}));
    EXPECT_TRUE(withoutRange.fills.empty() && withoutRange.shadings.empty());
}

TEST_F(RichText, ReplaysTagsetsFromTheirDefinitionOn) {
    const YColor green = YColor::FromRgb(0, 255, 0);
    // The first use comes before the definition and does nothing. Text inside a definition is
    // painted at once, without its tags. The second definition adds to the first, as names ignore
    // case, so c is red with alpha 9, and closing the tag returns to green.
    EXPECT_EQ(Paint("<name>a<tagset name=name><cred><cblue></cblue>b</tagset><tagset name=NAME><alpha value=9></tagset>"
                    "<cgreen><cgreen><name>c</name>d")
                  .glyphColors,
              (std::vector{kOpaqueBlack, kOpaqueBlack, kRed.WithAlpha(9), green}));
}

TEST_F(RichText, SurvivesMarkupThatWouldNeverEnd) {
    // The two tagsets call each other and y also calls itself. Parsing still ends, with the first
    // a bold and 8 wide and the second plain and 6 wide.
    EXPECT_EQ(Measure("<tagset name=x><y><b></tagset><tagset name=y><x><y></tagset><x>a</x>a", 100), (YSize{14, 15}));

    YString doubling;
    for (int i = 0; i < 60; ++i)
        doubling += YString::FormatPrintf("<tagset name=t%d><t%d><t%d></tagset>", i, i + 1, i + 1);
    EXPECT_EQ(Measure(doubling + "<t0>a", 100), (YSize{6, 10}));

    EXPECT_EQ(Measure(Repeated("<tr><td autosize=1 padding=0>", 100) + "a", 100), (YSize{6, 10}));
    // Far too many open items end in an exception.
    EXPECT_THROW(Parse(Repeated("<li>", 100000)), YException);
}

TEST_F(RichText, AnotherTextStartsAfreshBelowTheItemsOfTheFirst) {
    YSTML text;
    text.SetText("<right><b><cred><ci><tagset name=x><cblue></tagset>a");
    text.SetText("b<x>c");
    const Drawing drawing = Paint(text, {21, 100});
    // The first text stays, with its bold a at 21 - 8 = 13. The second starts below its 15 pixels
    // without any tag still open, and x is unknown again, so b and c are plain.
    EXPECT_EQ(drawing.glyphs, (Points{{13, 0}, {0, 15}, {6, 15}}));
    EXPECT_EQ(std::vector(drawing.glyphColors.begin() + 1, drawing.glyphColors.end()), std::vector(2, kOpaqueBlack));
}

TEST_F(RichText, KeepsWhatCameBeforeAnError) {
    YSTML text;
    EXPECT_YEXCEPTION(text.SetText("a</li>b"), u"Index out of range.");
    // The a before the unmatched closing tag is kept, and b after it is never added.
    EXPECT_EQ(Paint(text, {100, 100}).glyphs.size(), 1u);
}

}  // namespace
}  // namespace ondrima
