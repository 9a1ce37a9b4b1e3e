/*
 * Checks a progress bar by the area it marks dirty and by the text read back from its pixels. The
 * standard font is replaced by one whose glyphs are solid blocks of different widths, so one row
 * of the picture is enough to decode the percentage. A test sets a value, lets pending painting
 * settle, and then looks at the dirty rectangle or the decoded row.
 */
#include <memory>
#include <string>
#include <utility>

#include "gui/controls/YProgressBar.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

/// Draws each character of its alphabet as a block as many pixels wide as its place in it, so that a picture of a text
/// can be read back.
class LegibleFont : public YFont {
public:
    // The order is a code shared with ReadText: '0' is 1 pixel wide, '%' is 11 and '-' is 12.
    static constexpr std::u16string_view kAlphabet = u"0123456789%-";
    // Must exceed the widest block of 12 pixels, or neighbouring blocks would merge into one run.
    static constexpr int kAdvance = 14;

    LegibleFont() { metrics = {8, 2, 10}; }

private:
    YGlyph RenderGlyph(char16_t code) const override {
        YGlyph glyph{.advance = {kAdvance, 0}};
        const std::size_t place = kAlphabet.find(code);
        if (place == kAlphabet.npos) return glyph;
        glyph.mask = std::make_unique<YAlphaMask>(YSize{static_cast<int>(place) + 1, GetAscent()});
        for (int y = 0; y < glyph.mask->GetHeight(); ++y)
            for (int x = 0; x < glyph.mask->GetWidth(); ++x) glyph.mask->SetCoverage(x, y, 255);
        glyph.mask->BuildRuns();
        return glyph;
    }
};

class LegibleStyle : public FixedMetricStyle {
public:
    const YFont& GetStdFont(YStdFont) const override { return font; }

private:
    LegibleFont font;
};

/// The bar is 1001 pixels wide, so each percent is ten.
class ProgressBar : public GuiTestWith<LegibleStyle> {
protected:
    ProgressBar() {
        bar.StoreSize({1001, 20});
        ShowWindow(window);
    }

    YRect InvalidatedBy(double value) {
        // Settling first clears older dirt, so the rectangle stems from this value alone.
        Settle();
        bar.SetValue(value);
        return bar.GetPaintState().dirty ? bar.GetPaintState().dirtyRect : YRect{};
    }

    /// From a row through the middle of the text.
    std::u16string ReadText() {
        std::u16string text;
        int run = 0;
        for (int x = 0; x < bar.GetCurrentSize().width; ++x) {
            if (PixelAt(bar, {x, 8}) == YColor::FromRgb(0, 0, 0)) {
                ++run;
            } else if (run > 0) {
                // The first pixel that is not black ends a run. A run of 11 gives index 10, which
                // is '%'.
                text += LegibleFont::kAlphabet.at(std::exchange(run, 0) - 1);
            }
        }
        return text;
    }

    YWindow window{"progress", {.size = {1100, 60}}};
    YProgressBar bar{&window, "bar"};
};

TEST_F(ProgressBar, RepaintsOnlyTheStripThatChangesUnlessThePercentageDoes) {
    const YRect whole{0, 0, 1000, 19};
    EXPECT_EQ(InvalidatedBy(25), whole);
    EXPECT_EQ(InvalidatedBy(25), YRect{});
    EXPECT_EQ(InvalidatedBy(25.45), (YRect{250, 0, 254, 19}));
    // The fill shrinks from 254 to 245 pixels, while 24.55 and 25.45 both round to 25%, so the
    // text stays.
    EXPECT_EQ(InvalidatedBy(24.55), (YRect{245, 0, 254, 19}));
    EXPECT_EQ(InvalidatedBy(25.5), whole);
}

TEST_F(ProgressBar, ShowsAnyPercentageAndIsFullWithAnEmptyRange) {
    for (const auto& [value, text] :
         {std::pair{9.4, u"9%"}, {9.5, u"10%"}, {10.6, u"11%"}, {-20, u"-20%"}, {1500, u"1500%"}}) {
        bar.SetValue(value);
        EXPECT_EQ(ReadText(), text) << value;
    }
    bar.LoadXml(ParseXmlText(R"(<progressbar mmin="2" mmax="6" value="3"/>)"));
    EXPECT_EQ(bar.GetFraction(), 0.25);
    bar.LoadXml(ParseXmlText(R"(<progressbar mmax="2"/>)"));
    EXPECT_EQ(bar.GetFraction(), 1);
}

}  // namespace
}  // namespace ondrima
