/*
 * Checks where text layout places glyphs and how it measures and breaks lines. The fonts give
 * every character the same advance, so the expected numbers can be worked out by hand. Positions
 * lists the glyph coordinates of a layout, and the later tests call the measuring functions
 * directly.
 */
#include "gui/graphics/TextLayout.h"

#include <gtest/gtest.h>

#include "support/gui/FixedAdvanceFont.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

using enum YTextFlags;

// Each character advances by 10 and each line is 10 high.
const FixedAdvanceFont font(10, 8, 2);

/// "x,y" of every glyph, relative to a rectangle of that size.
std::string Positions(std::u16string_view text, YSize size, YTextFlags flags) {
    // The origin is not zero, so a layout that ignored the position of its rectangle would be
    // noticed.
    constexpr YPoint kOrigin{100, 200};
    std::string result;
    AlignedTextLayout(font, YRect::FromSize(kOrigin, size), text, flags).ForEachGlyph([&](const YGlyph&, YPoint at) {
        result +=
            (result.empty() ? "" : " ") + std::to_string(at.x - kOrigin.x) + "," + std::to_string(at.y - kOrigin.y);
    });
    return result;
}

TEST(TextLayout, PlacesGlyphs) {
    // Blanks and tabs take up width but yield no glyph, and other control characters take up none.
    // VCenter wins over Bottom: (15 - 10) / 2 gives 2, not 5. A blank at which a line wraps is
    // left out when the line is aligned, whereas SingleLine counts a trailing one, so "a b " is 40
    // wide and starts at 10.
    const struct {
        std::u16string_view text;
        YSize size;
        YTextFlags flags;
        const char* expected;
    } cases[] = {
        {u"", {50, 50}, Left, ""},
        {u"a\n\nb", {50, 50}, Left, "0,0 0,20"},
        {u"a\r\1b\tc", {50, 50}, Left, "0,0 10,0 30,0"},
        {u"a bcd", {45, 50}, Left, "0,0 0,10 10,10 20,10"},
        {u"ab c", {20, 50}, Left, "0,0 10,0 0,10"},  // The blank itself does not fit.
        {u"abc", {29, 50}, Left, "0,0 10,0 0,10"},
        {u"a\1bc", {20, 50}, Left, "0,0 0,10 10,10"},
        {u"abc", {9, 50}, Left, ""},
        {u"a\nb\nc", {50, 11}, Left, "0,0 0,10"},  // The second line starts inside, the third does not.
        {u"a", {15, 15}, Center | VCenter, "3,2"},
        {u"a", {15, 15}, VCenter | Bottom, "0,2"},
        {u"ab c", {35, 25}, Right | Bottom, "15,5 25,5 25,15"},
        {u"a\nb", {50, 15}, VCenter, "0,0 0,10"},
        {u"abc", {15, 50}, Center | SingleLine, "-7,0 3,0 13,0"},
        {u"a b ", {50, 50}, Right | SingleLine, "10,0 30,0"},
        {u"ab\nc", {50, 50}, SingleLine, "0,0 10,0"},
        // 47 spare pixels: 9 after each of five characters, and 2 more for the blank. The last line is not spread.
        {u"ab cd efgh i", {97, 50}, Justify, "0,0 19,0 59,0 78,0 0,10 10,10 20,10 30,10 50,10"},
        {u"a b\nc", {97, 50}, Justify, "0,0 20,0 0,10"},
        {u"abcde f", {42, 50}, Justify, "0,0 10,0 20,0 30,0 0,10 20,10"},
    };
    for (const auto& [text, size, flags, expected] : cases)
        EXPECT_EQ(Positions(text, size, flags), expected) << YString(text);
}

TEST(TextLayout, MeasuresAllLinesEvenThoseThatAreNotDrawn) {
    // The lines are "ab", "cdef" and "g"; the final line break adds no fourth. The widest has 4
    // characters, hence 40 by 30.
    const AlignedTextLayout layout(font, {0, 0, 44, 0}, u"ab cdef\ng\n", Left);
    EXPECT_EQ(layout.GetSize(), (YSize{40, 30}));
    EXPECT_EQ(layout.GetLineCount(), 3);
    EXPECT_EQ(layout.GetFirstLine().width, 20);
    EXPECT_EQ(MeasureText(font, u"ab cdef\ng"), (YSize{70, 20}));
    EXPECT_EQ(MeasureText(font, u""), YSize{});
}

TEST(TextMeasuring, CountsWhatFitsWithAndWithoutWordBreaks) {
    FixedAdvanceFont spaced(8);
    spaced.letterSpacing = 2;
    // Here every character counts 8 + 2, even the line break and the control character, which has
    // no width in the cases below.
    EXPECT_EQ(GetTextWidth(spaced, u"a\n\1"), 30);

    using Fit = std::pair<int, int>;  // Characters and width.
    // Wrapping at 90 takes "hello" and its blank, 6 characters, but the width leaves the blank
    // out. A line break is consumed when wrapping and excluded otherwise. A character without
    // width fits even a negative limit.
    const struct {
        std::u16string_view text;
        int limit;
        Fit wrapped;
        Fit unbroken;
    } cases[] = {
        {u"hello world", 90, {6, 50}, {9, 90}},
        {u"hello world", 110, {11, 110}, {11, 110}},
        {u"ab\ncd", 90, {3, 20}, {2, 20}},
        {u"\1a", -1, {1, 0}, {1, 0}},
        {u"ab", 9, {0, 0}, {0, 0}},
        {u" a", 9, {1, 0}, {0, 0}},
    };
    for (const auto& [text, limit, wrapped, unbroken] : cases) {
        Fit fit;
        fit.first = GetWrappedLineLength(spaced, text, limit, &fit.second);
        EXPECT_EQ(fit, wrapped) << YString(text);
        fit.first = GetTextLineWidth(spaced, text, limit, &fit.second);
        EXPECT_EQ(fit, unbroken) << YString(text);
    }
}

}  // namespace
}  // namespace ondrima
