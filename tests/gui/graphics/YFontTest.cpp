/*
 * Loads fonts from memory, from files and from folders, then checks metrics, glyph masks, made-up
 * bold and italic, and the search by family and style. A font needs a face first and a size
 * second: before SetSize, and after a failed load, it reports zero heights. Open Sans files serve
 * as known input, so the expected pixels follow from the design units of that font. A small font
 * written out as text stands for those with a single fixed size.
 */
#include "gui/graphics/YFont.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "base/streams/YFile.h"
#include "gui/graphics/FontList.h"
#include "support/common/FakeDesktop.h"
#include "support/common/Locations.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

std::string OpenSans(const std::string& style) {
    return ReadWholeFile(YString::FromUTF8(TestFontFolder() + "/OpenSans-" + style + ".ttf"));
}

// Callers pass a temporary string that is gone when the statement ends, yet go on to use the font,
// so LoadFromMemory must not depend on these bytes afterwards.
void Load(YFont& font, std::string_view file) {
    font.LoadFromMemory({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
}

TEST(Font, TakesItsMetricsFromTheFace) {
    YFont font;
    Load(font, OpenSans("Regular"));
    EXPECT_EQ(font.name, u"Open Sans");
    EXPECT_EQ(font.GetLineHeight(), 0);

    // In 2048ths of the size: ascent 2189, descent 600, the height of 'H' 1462, the width of a space 532, which is
    // rounded to the nearest pixel: 16.6 pixels at 64, 8.3 at 32.
    font.SetSize(64, 0);
    // 2189 * 64 / 2048 is 68.4 and is rounded up, as is the descent of 18.75; the line height is
    // their sum.
    EXPECT_EQ(font.GetAscent(), 69);
    EXPECT_EQ(font.GetDescent(), 19);
    EXPECT_EQ(font.GetLineHeight(), 88);
    EXPECT_EQ(font.GetGlyph(u' ').advance, (YPoint{17, 0}));
    EXPECT_FALSE(font.GetGlyph(u' ').mask);
    const YGlyph& letter = font.GetGlyph(u'H');
    EXPECT_NEAR(letter.mask->GetHeight(), 46, 1);
    EXPECT_EQ(letter.offset.y + letter.mask->GetHeight(), font.GetAscent()) << "it stands on the baseline";
    EXPECT_TRUE(letter.mask->View().runs);
    // Asking again returns the same object, so a glyph is kept and not rendered anew.
    EXPECT_EQ(&font.GetGlyph(u'H'), &letter);
    EXPECT_TRUE(font.GetGlyph(u'\u4E00').mask) << "the missing-glyph box";

    // The sign makes no difference for this face: the ascent is that of 64. The second number sets
    // the width on its own, so the space is as wide as at size 32.
    font.SetSize(-64, -32);
    EXPECT_EQ(font.GetAscent(), 69);
    EXPECT_EQ(font.GetGlyph(u' ').advance.x, 8);
    font.SetSize(9.6, 0);
    EXPECT_EQ(font.GetGlyph(u' ').advance.x, 3) << "2.49 pixels, widened to the least that keeps words apart";
    EXPECT_EQ(font.GetGlyph(u'\u200B').advance.x, 0) << "a zero width space has no width to widen";
}

/// The columns from the first to the last that a glyph inks well, pen at 0.
std::pair<int, int> InkedColumns(const YGlyph& glyph) {
    constexpr int kInked = 96;
    // A glyph without such ink keeps first above last, which is how the caller recognises a blank.
    std::pair<int, int> columns{INT_MAX, INT_MIN};
    for (int x = 0; glyph.mask && x < glyph.mask->GetWidth(); ++x)
        for (int y = 0; y < glyph.mask->GetHeight(); ++y)
            if (glyph.mask->GetCoverage(x, y) >= kInked)
                columns = {std::min(columns.first, x + glyph.offset.x), std::max(columns.second, x + glyph.offset.x)};
    return columns;
}

// Words that ended in a narrow letter, such as f, seemed to run on into the next in small text: "ofeditors".
TEST(Font, PartsWordsWiderThanLettersAtEverySize) {
    const std::u16string_view text = u"Highlight of selectors, Background of editors, 0 - Bank select";
    for (const char* file : {"Regular", "Semibold"}) {
        YFont font;
        Load(font, OpenSans(file));
        for (const double points : {8.0, 9.6, 10.4, 11.2, 12.0, 13.0, 14.0, 15.6, 16.8, 18.0, 19.2, 22.4, 24.0, 28.0}) {
            font.SetSize(points, 0);
            int pen = 0, gapsInWords = 0, lettersInWords = 0, narrowestBetween = INT_MAX;
            std::optional<int> lastInked;
            bool afterBlank = false;
            for (const char16_t code : text) {
                const auto [first, last] = InkedColumns(font.GetGlyph(code));
                if (first <= last) {
                    // Counts the empty columns between two inked ones: with the last at 10 and the
                    // next at 13 there are 2.
                    const int gap = lastInked ? pen + first - *lastInked - 1 : 0;
                    // A gap counts as one between words once a blank glyph has been passed, and
                    // otherwise adds to the average within words. The first letter has no
                    // neighbour and adds to neither.
                    if (afterBlank)
                        narrowestBetween = std::min(narrowestBetween, gap);
                    else if (lastInked)
                        gapsInWords += gap, ++lettersInWords;
                    lastInked = pen + last;
                    afterBlank = false;
                } else {
                    afterBlank = true;
                }
                // Advances for blanks too, so the width of the space enters the next gap.
                pen += font.GetCharacterWidth(code);
            }
            EXPECT_GE(narrowestBetween, 2) << file << " at " << points;
            // The narrowest gap between words has to beat the average gap between letters; the
            // factor 1.0 keeps the fraction of that average.
            EXPECT_GT(narrowestBetween, 1.0 * gapsInWords / lettersInWords) << file << " at " << points;
        }
    }
}

TEST(Font, SynthesisesOnlyTheStylesThatItLacks) {
    const auto stem = [](const char* file, YFontStyle wanted) {
        YFont font;
        Load(font, OpenSans(file));
        font.SetSize(64, 0);
        // Renders the glyph in its plain style first, so that one kept across SetTransform would
        // show up in the result.
        font.GetGlyph(u'I');
        font.SetTransform(wanted);
        EXPECT_EQ(font.style.italic, wanted.italic);
        // A pair in the shape of a size: width holds the advance and height the width of the inked
        // mask.
        return YSize{font.GetGlyph(u'I').advance.x, font.GetGlyph(u'I').mask->GetWidth()};
    };
    const auto [advance, inkWidth] = stem("Regular", {});
    // Made-up bold widens the advance by a quarter. Made-up italic leaves the advance alone and
    // slants the letter, which adds a quarter of its 46 pixels of height to the ink.
    EXPECT_NEAR(stem("Regular", {.bold = true}).width, advance * 1.25, 1);
    EXPECT_EQ(stem("Regular", {.italic = true}).width, advance);
    EXPECT_NEAR(stem("Regular", {.italic = true}).height, inkWidth + 46 * 0.25, 2);
    // This file is bold already, so asking for bold must not thicken it a second time.
    EXPECT_EQ(stem("Bold", {.bold = true}), stem("Bold", {}));
    EXPECT_EQ(stem("Bold", {.bold = true, .italic = true}), stem("Bold", {.italic = true}));
}

TEST(Font, CopesWithANamelessBitmapFontOfOneSize) {
    YFont font;
    Load(
        font,
        "STARTFONT 2.1\nFONT x\nSIZE 8 72 72\nFONTBOUNDINGBOX 10 2 0 0\nSTARTPROPERTIES 5\nPIXEL_SIZE 8\n"
        "FONT_ASCENT 6\nFONT_DESCENT 2\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 1\n"
        "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 11 0\nBBX 10 2 0 0\nBITMAP\nA000\n00C0\nENDCHAR\nENDFONT\n");
    EXPECT_EQ(font.name, u"");
    font.SetSize(-8, 0);
    // The face has only its one size of 8, and a refused request leaves the line height at 8,
    // ascent 6 plus descent 2.
    EXPECT_YEXCEPTION(font.SetSize(-9, 0), u"Unable to accept required font size.");
    EXPECT_EQ(font.GetLineHeight(), 8);

    font.SetSize(-8, 0);
    const YAlphaMask& mask = *font.GetGlyph(u'A').mask;
    // The glyph is ten columns wide, so the run at 8 to 9 comes from the second byte of its row.
    EXPECT_TRUE(std::ranges::equal(*mask.View().runs, std::vector<MaskRun>{{0, 0, 0}, {0, 2, 2}, {1, 8, 9}}));
    // Pixels that are merely on or off become full coverage.
    EXPECT_EQ(mask.GetCoverage(9, 1), 255);
}

TEST(Font, HasNoFaceAfterAFailedLoad) {
    YFont font;
    Load(font, OpenSans("Regular"));
    font.SetSize(12, 0);
    // The earlier face is given up even though the new data is refused; the checks at the end
    // would otherwise still find its metrics.
    EXPECT_YEXCEPTION(Load(font, std::string(4000, 'x')), u"Invalid file contents. Unknown font file format.",
                      YErrorCode::Stream);
    YFontDescriptor missing;
    missing.path = u"no such file.ttf";
    EXPECT_YEXCEPTION(font.LoadFromFile(missing), u"Invalid file contents. Invalid font file format.");

    EXPECT_EQ(font.GetLineHeight(), 0);
    EXPECT_EQ(font.GetCharacterWidth(u'A'), 0);
    EXPECT_YEXCEPTION(font.SetSize(12, 0), u"Unable to accept required font size.");
}

TEST(FontList, FindsFontsByFamilyAndStyle) {
    const TemporaryFolder folder;
    folder.Write(u"a.ttf", OpenSans("Bold"));
    // Lies in a subfolder and has a name outside ASCII, and the scan must cope with both.
    folder.Write(u"deeper/\u0416.ttf", OpenSans("Regular"));
    folder.Write(u"c.ttf", OpenSans("Semibold"));
    // Passed over by the scan without an error.
    folder.Write(u"readme.txt", "No font.");
    const FontList list(folder.Path());

    const auto fileOf = [&](const char16_t* family, YFontStyle style, bool anyStyle) {
        return YFile::GetFileName(list.Find(family, style, anyStyle).path);
    };
    // Letter case does not matter, but the family must match as a whole: Semibold is a family of
    // its own, and "Open" alone finds nothing. When any style will do, a request for italic
    // settles for the regular file and not the bold one.
    EXPECT_EQ(fileOf(u"OPEN sans", {}, false), u"\u0416.ttf");
    EXPECT_EQ(fileOf(u"Open Sans", {.bold = true}, false), u"a.ttf");
    EXPECT_EQ(fileOf(u"Open Sans", {.italic = true}, true), u"\u0416.ttf");
    EXPECT_EQ(fileOf(u"Open Sans Semibold", {}, true), u"c.ttf");
    EXPECT_YEXCEPTION(fileOf(u"Open", {}, true), u"Font Open was not found in the system.");
    EXPECT_YEXCEPTION(fileOf(u"Open Sans", {.italic = true}, false),
                      u"Font Open Sans was not found in the system with the required styles.");
}

// The only test of the process-wide list, which is scanned once.
TEST(Font, LoadsFromTheSystemsFontsFolder) {
    FakeDesktop desktop;
    // Has to come before LoadSystemFont, because that call may trigger the single scan.
    desktop.SetFolder(platform::SpecialFolder::Fonts, YString::FromUTF8(TestFontFolder()));
    YFont font;
    font.LoadSystemFont(u"Open Sans", {.bold = true, .italic = true}, true);
    font.SetSize(12, 0);
    EXPECT_EQ(font.style, (YFontStyle{.bold = true, .italic = true}));
    EXPECT_TRUE(font.GetGlyph(u'g').mask);
}

}  // namespace
}  // namespace ondrima
