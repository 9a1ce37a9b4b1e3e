/*
 * Paints frequency areas into bitmaps and checks where their ink falls, what colours it has and
 * where names end up. The plot spans three decades from 20 Hz and At counts from its lower left
 * corner, so expected positions can be worked out by hand. A test changes the shared areas, calls
 * Picture, which has the graph paint them afresh on white, and then measures the result with
 * InkBounds or single pixels. Extreme numbers, crossing areas and the places kept free for other
 * labels are covered too.
 */
#include <climits>

#include "audio/effect/FrequencyAreas.h"
#include "editor/equalizer/YAreasGraph.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/TextLayout.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/graphs/LabelPlaces.h"
#include "support/gui/GraphTest.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

using Item = FrequencyAreas::Item;

/// 100 pixels to the decade, and 200 high.
class AreasGraph : public GraphTest {
protected:
    // 301 columns have 300 steps between the first and the last, exactly 100 for each decade from
    // 20 Hz to 20 kHz. The 201 rows give a height of 200 in the same way.
    AreasGraph() { ShowPlot({301, 201}); }

    /// From 200 Hz to 2 kHz.
    static Item Band(int row, int height = 1) {
        // The minimum is the larger limit here, so tests that keep these limits also need the
        // graph to put them in order. In the full view the band runs from x = 100 to x = 200.
        return {.name = {},
                .minimum = std::log10(2000.0),
                .maximum = std::log10(200.0),
                .color = YColor::FromRgb(255, 0, 0),
                .row = row,
                .height = height};
    }

    // Calls the graph alone, without the editor's own painting, so whatever is not white comes
    // from the areas.
    YBitmap Picture() {
        YBitmap picture = FilledBitmap(editor.GetSize(), kOpaqueWhite);
        YDrawerUsingStyle drawer(picture, style.resources, {});
        graph.Paint(editor, drawer);
        return picture;
    }

    FrequencyAreas areas;
    // Built on `areas`, which must therefore be declared first. A change there shows in the next
    // Picture.
    YAreasGraph graph{areas};
};

TEST_F(AreasGraph, PlacesRowsAsTheSwitchesSay) {
    struct Case {
        bool maximize, invert, fromTop;
        int bottom, top;
    };
    // Rows 2 to 5 are in use. The band of the last three lies outside the view, on its left.
    Item others = Band(3, 3), disabled = Band(9);
    others.minimum = others.maximum = 0;
    disabled.checkState = 0;
    areas.items = {Band(2), others, disabled};
    // The view starts half a decade in and spans one and a half, so a decade now takes 200 pixels.
    // 200 Hz moves to (1 - 0.5) * 200 = 100 and 2 kHz to (2 - 0.5) * 200 = 300.
    editor.GetZoomerX().SetVisibleRange(1.0 / 6, 0.5, false);
    // Maximized, the four rows in use share the height, 50 pixels each, and row 2 is the lowest,
    // from 0 to 50. Otherwise rows are 20 high and row 2 starts at 2 * 20 = 40. Inverting swaps it
    // with row 5, from 100 to 120, and counting from the top puts it at 140 to 160. The disabled
    // row 9 must not count as used.
    for (const Case& c : {Case{true, false, false, 0, 50},
                          {true, true, false, 150, 200},
                          {true, false, true, 150, 200},
                          {false, false, false, 40, 60},
                          {false, true, false, 100, 120},
                          {false, false, true, 140, 160}}) {
        areas.maximizeRows = c.maximize;
        areas.invertRows = c.invert;
        areas.fromTop = c.fromTop;
        const YPoint from = At(100, c.top), to = At(300, c.bottom);
        EXPECT_EQ(InkBounds(Picture(), kOpaqueWhite), (YRect{from.x, from.y, to.x, to.y})) << c.bottom;
    }
}

TEST_F(AreasGraph, TakesAnyNumbersFromADocument) {
    areas.items = {Band(0)};
    areas.alpha = 7;
    const YPoint middle = At(150, 100), edge = At(100, 100);
    // Pure red on white paper shows that an alpha of 7 is painted as fully opaque. The band's
    // first column is a darker line.
    EXPECT_EQ(Picture().ColorAt(middle.x, middle.y), YColor::FromRgb(255, 0, 0));
    EXPECT_NEAR(Picture().ColorAt(edge.x, edge.y).r, 75, 1);

    // An area no rows high leaves no ink at all, not even its edge lines.
    areas.items = {Band(3, 0)};
    EXPECT_TRUE(InkBounds(Picture(), kOpaqueWhite).IsEmpty());

    // INT_MAX + INT_MAX does not fit in an int, so the end of such an area must be found without
    // overflow. The view set below is extreme too, a hundred-millionth of the axis.
    areas.items = {Band(INT_MAX, INT_MAX), Band(INT_MIN, INT_MIN), Band(INT_MIN, INT_MAX)};
    for (Item& item : areas.items) item.name = u"Two words";
    areas.rowHeight = INT_MAX;
    editor.GetZoomerX().SetVisibleRange(0.5, 1e-8, false);
    // The three lowest bits of the counter run through all eight combinations of the flags.
    for (int switches = 0; switches < 8; ++switches) {
        areas.maximizeRows = switches & 1;
        areas.invertRows = switches & 2;
        areas.fromTop = switches & 4;
        // The union equals the plot only if no ink lies outside it. What is painted inside is left
        // open.
        EXPECT_EQ(editor.GetPlotArea().Union(InkBounds(Picture(), kOpaqueWhite)), editor.GetPlotArea());
    }
}

TEST_F(AreasGraph, ANameStandsOnATagOfItsAreasColourOverWhateverLiesUnderIt) {
    Item vocals = Band(0);
    vocals.name = u"Vocals";
    vocals.color = YColor::FromRgb(40, 90, 220, 100);
    areas.items = {vocals};
    areas.maximizeRows = false;
    // Row 0 is 20 pixels high when rows are not maximized, so the band fills x from 100 to 200 and
    // y from 0 to 20.
    const YRect band{At(100, 20).x, At(0, 20).y, At(200, 0).x, At(0, 0).y};
    for (const YColor under : {kOpaqueWhite, YColor::FromRgb(0, 0, 0), YColor::FromRgb(255, 0, 0)}) {
        YBitmap picture = FilledBitmap(editor.GetSize(), under);
        YDrawerUsingStyle drawer(picture, style.resources, {});
        graph.Paint(editor, drawer);
        // The middle row of the band runs through the name: the tag's colour, and white ink on it.
        std::vector<int> levels;
        int tag = 0;
        const int middle = (band.top + band.bottom) / 2;
        for (int x = band.left + 2; x < band.right - 1; ++x) {
            const YColor pixel = picture.ColorAt(x, middle);
            const bool ofTheTag =
                std::abs(pixel.r - 40) <= 3 && std::abs(pixel.g - 90) <= 3 && std::abs(pixel.b - 220) <= 3;
            tag += ofTheTag;
            // The pixel two columns in from the left serves as the plain band. What matches
            // neither that nor the tag is taken for lettering, whose brightest pixel must be close
            // to white.
            if (!ofTheTag && pixel != picture.ColorAt(band.left + 2, middle)) levels.push_back(Luminance(pixel));
        }
        EXPECT_GE(tag, 6) << under.r;
        ASSERT_FALSE(levels.empty()) << under.r;
        EXPECT_GE(std::ranges::max(levels), 250) << under.r;
    }
}

TEST_F(AreasGraph, ANameKeepsToItsRowsIsReadWholeAndLiesOverEveryOtherArea) {
    areas.maximizeRows = false;
    areas.rowHeight = 12;
    // Words that fit neither side by side in 40 pixels nor on lines of their own in a row's height: they stay on one
    // line in the band's rows and run out of it, centred on it, or moved along to keep inside the plot.
    YBitmap measure = FilledBitmap({1, 1}, kOpaqueWhite);
    const YFont& font = YDrawerUsingStyle(measure, style.resources, {}).GetStdFont(YStdFont::Small);
    const std::u16string name = u"Lead vocal presence";
    const int tagWidth = MeasureText(font, name).width + 4;
    // The cases need a tag wider than 50. The bands are about 40 pixels wide, so the tag alone
    // sets the ink's width. In the second case the band's centre is at x = 20, and half the tag,
    // over 25, would reach past the plot's left edge.
    ASSERT_GT(tagWidth, 50);
    const YRect plot = editor.GetPlotArea();
    struct Case {
        double from, to;
        int left;
    };
    for (const Case c : {Case{200, 500, At(120, 0).x - tagWidth / 2}, {20, 50, plot.left}}) {
        Item narrow = Band(1);
        narrow.minimum = std::log10(c.from);
        narrow.maximum = std::log10(c.to);
        narrow.name = name;
        areas.items = {narrow};
        const YRect ink = InkBounds(Picture(), kOpaqueWhite);
        EXPECT_EQ(ink.top, At(0, 24).y) << c.from;
        EXPECT_EQ(ink.bottom, At(0, 12).y) << c.from;
        EXPECT_NEAR(ink.left, c.left, 1) << c.from;
        EXPECT_NEAR(ink.Width(), tagWidth, 1) << c.from;
    }

    // An area of one column that crosses the name of one listed before it.
    Item kick = Band(3), line = Band(3);
    kick.name = u"Kick";
    // 2000 / sqrt(10) is about 632 Hz, halfway along the band at x = 150, where the centred name
    // stands. Equal limits still give a column of ink.
    line.minimum = line.maximum = std::log10(2000.0 / std::sqrt(10.0));
    line.color = YColor::FromRgb(0, 0, 255);
    areas.items = {kick};
    const YBitmap alone = Picture();
    areas.items = {kick, line};
    const YBitmap crossed = Picture();
    const YPoint middle = At(150, 42);
    // Row 3 runs from 36 to 48, so y = 42 is its middle. If the line were painted over the name,
    // the brightness in its column would change by more than this tolerance.
    for (int y = middle.y - 3; y <= middle.y + 3; ++y)
        for (int x = middle.x - 1; x <= middle.x + 1; ++x)
            EXPECT_LE(std::abs(Luminance(crossed.ColorAt(x, y)) - Luminance(alone.ColorAt(x, y))), 3) << x << "," << y;
}

TEST_F(AreasGraph, LabelsKeepClearOfEveryNameThatThePaintingShowed) {
    areas.maximizeRows = false;
    Item kick = Band(2), unnamed = Band(0);
    kick.name = u"Kick";
    areas.items = {kick, unnamed};
    const YBitmap picture = Picture();
    YRect ink;
    // Collects the bounds of the lettering. The areas are red, with little green or blue, so
    // pixels high in both belong to letters. Pure white is left out because the paper has it too.
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if (const YColor pixel = picture.ColorAt(x, y); pixel.g > 200 && pixel.b > 200 && pixel != kOpaqueWhite)
                ink = ink.IsEmpty() ? YRect{x, y, x, y} : ink.Union({x, y, x, y});
    ASSERT_FALSE(ink.IsEmpty());

    LabelPlaces places(editor.GetPlotArea());
    graph.AddMarkPlaces(editor, places);
    // The area without a name must not reserve a place.
    ASSERT_EQ(places.GetAll().size(), 1u);
    EXPECT_TRUE(places.GetAll().front().Contains(ink));
}

}  // namespace
}  // namespace ondrima
