/*
 * Drives a graph editor with the wheel, keys and drags, then checks the visible range, the pixels
 * of the plot, the texts painted around it and the places that labels take. Small graphs defined
 * here record how the editor calls them, and a recording drawer takes the place of the real one
 * where the texts matter. Views are fractions of the whole axis, from 0 to 1, while a graph's own
 * values go through GetTransform. At counts pixels from the lower left corner of the plot with y
 * upwards, unlike rectangles, whose y grows downwards. An axis holds a plain pointer to its
 * renderer, which must live as long as the editor uses it.
 */
#include <map>
#include <random>
#include <sstream>

#include "base/core/NumberText.h"
#include "base/text/YXmlItem.h"
#include "base/values/ValueTexts.h"
#include "gui/graphics/TextLayout.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/graphics/YFont.h"
#include "gui/graphs/AxisKinds.h"
#include "support/common/Printers.h"
#include "support/common/XmlText.h"
#include "support/gui/GraphTest.h"

namespace ondrima {
namespace {

/// Paints a square in the middle of its ranges, and counts the presses that reach it.
struct Square : YGraph {
    explicit Square(YColor color = YColor::FromRgb(255, 0, 0)) { ownColor = color; }

    GraphRanges GetRanges() const override { return {{0, 10}, {-1, 1}}; }
    void Paint(YGraphEditor& editor, YDrawer& drawer) override {
        // In a plot of 201 pixels this covers 80 to 120 both ways: x 4 to 6 out of 0 to 10, and y
        // -0.2 to 0.2 out of -1 to 1, which is 0.4 to 0.6 of the height. The pixel checks probe
        // these edges.
        const YRect rect = editor.GetTransform(GetRanges()).ToRect({4, -0.2}, {6, 0.2});
        drawer.FillRectangle(rect, GetColor(drawer), YColorOp::Alphablend);
    }
    // Only a button press is counted and taken, since && stops before the increment for other
    // events.
    bool ProcessEvent(YGraphEditor&, const YSystemEvent& event) override { return event.IsButtonDown() && ++presses; }
    bool SaveXml(YXmlItem& element) override {
        element.SetAttributeInt("presses", presses);
        return true;
    }
    void LoadXml(const YXmlItem& element) override { presses = element.GetAttributeInt("presses"); }

    int presses = 0;
};

/// Keeps every text that it is given, with the rectangle of its ink, and every filled rectangle, and draws nothing.
struct TextRecorder : YDrawerUsingStyle {
    struct Text {
        YString text;
        YRect ink;
    };

    explicit TextRecorder(const YDrawerStyle& style) : YDrawerUsingStyle(style, {}) {}

    void AlignedTextOut(const YFont& font, const YRect& rect, std::u16string_view text, YTextFlags flags, YColor,
                        YColorOp) override {
        // The ink is the box around the glyph masks, not the rectangle that the caller asked for,
        // so it can show that a label is cut or touches another. It starts empty, with its right
        // edge before its left, so a text without glyphs has no ink.
        YRect ink{0, 0, -1, -1};
        AlignedTextLayout(font, rect, text, flags).ForEachGlyph([&](const YGlyph& glyph, YPoint at) {
            ink = ink.Union(YRect::FromSize(at, {glyph.mask->GetWidth(), glyph.mask->GetHeight()}));
        });
        texts.push_back({YString(text), ink});
    }
    void FillRectangle(const YRect& rect, YColor, YColorOp) override { fills.push_back(rect); }

    std::vector<Text> texts;
    std::vector<YRect> fills;
};

class GraphEditor : public GraphTest {
protected:
    /// Whole numbers that say to which side they belong, no wider than labels of hertz: "l-12".
    static NumberScale::Text NumberedSide(char16_t side) {
        return [side](double number, double) { return side + YString::FromInteger(std::llround(number)); };
    }
    /// The numbers of the labels that NumberedSide makes, by side, as the editor paints them.
    std::map<char, std::vector<double>> PaintedLabels() {
        TextRecorder recorder(style.resources);
        editor.PaintText(recorder);
        std::map<char, std::vector<double>> sides;
        for (const TextRecorder::Text& label : recorder.texts) {
            const std::string text = label.text.ToUTF8();
            // The side is one ASCII character, so it takes one byte of the UTF-8 text and the
            // number starts right after it.
            sides[text[0]].push_back(std::stod(text.substr(1)));
        }
        return sides;
    }

    void ExpectView(GraphRange x, GraphRange y) {
        const GraphRanges view = editor.GetVisibleWindow();
        EXPECT_NEAR(view.x.minimum, x.minimum, 1e-8);
        EXPECT_NEAR(view.x.maximum, x.maximum, 1e-8);
        EXPECT_NEAR(view.y.minimum, y.minimum, 1e-8);
        EXPECT_NEAR(view.y.maximum, y.maximum, 1e-8);
    }

    /// As if the style's size were `scale`, with a font that grows with it.
    void ScaleStyle(double scale) {
        style.resources.scaleX = style.resources.scaleY = scale;
        // Cuts off the fraction, so a scale of 1.5 turns the font's 6, 8 and 2 into 9, 12 and 3.
        const auto times = [&](int size) { return static_cast<int>(size * scale); };
        style.resources.Font(YStdFont::Small).Reshape(times(6), times(8), times(2));
    }

    /// The widths of the columns left and right of the plot area.
    std::pair<int, int> SideColumns() const {
        // Rectangles include their edges, so both differences are counts of pixels: a plot from 41
        // in a client area from 0 leaves 0 to 40, which is 41.
        const YRect plot = editor.GetPlotArea(), client = editor.GetClientRect();
        return {plot.left - client.left, client.right - plot.right};
    }

    int CountVerticalLines(int row) {
        int count = 0;
        // Counts pixels that differ from the fill, so the row must not hold a horizontal line.
        // Column 0 is left out.
        for (int x = 1; x < editor.GetPlotArea().Width(); ++x) count += PlotPixel(x, row) != FixedMetricStyle::kFill;
        return count;
    }
};

// The wheel keeps the point under the pointer in place: at 0.25 across, a view of size 0.8 starts
// at 0.25 - 0.25 * 0.8 = 0.05, and at 0.75 up it starts at 0.15. The size of the turn does not
// matter here, as 3 gives the same 0.8 that 1 gives in other tests.
TEST_F(GraphEditor, WheelAndKeysZoomAndScroll) {
    ShowPlot();
    EXPECT_TRUE(window->windowFlags.resizableHorizontally && window->windowFlags.resizableVertically);
    TurnWheelAt(At(50, 150), 0);
    ExpectView({0, 1}, {0, 1});
    TurnWheelAt(At(50, 150), 3);
    ExpectView({0.05, 0.85}, {0.15, 0.95});
    TurnWheelAt(At(50, 150), -1);
    ExpectView({0, 1}, {0, 1});

    Click(editor, At(5, 5));
    Type(u"0");
    // Key 0 goes to 0.75 to the power of 9, about 0.075 of the axis, around the middle. An arrow
    // key then scrolls by 0.15 of what is visible, not of the whole axis.
    const double size = std::pow(0.75, 9), start = 0.5 - size / 2;
    ExpectView({start, start + size}, {start, start + size});
    HitKey(YKey::Right);
    HitKey(YKey::Down);
    ExpectView({start + 0.15 * size, start + 1.15 * size}, {start - 0.15 * size, start + 0.85 * size});
    Type(u"1");
    ExpectView({0, 1}, {0, 1});
}

TEST_F(GraphEditor, AltGesturesMoveTheViewAndStayAwayFromTheGraphs) {
    Square graph;
    editor.AddGraph(graph);
    ShowPlot();
    // The drag runs from right to left, yet the view is that of the rectangle in its normal order:
    // 50 to 150 across and 20 to 120 up, out of 200 pixels.
    Holding({YKey::Alt}, [&] { Drag(editor, At(150, 20), At(50, 120)); });
    ExpectView({0.25, 0.75}, {0.1, 0.6});
    // With Ctrl the content follows the pointer. 40 of 200 pixels, in a view of size 0.5, are 0.1
    // of the axis, so the view moves back by that much in x and, as the drag goes down, up by it
    // in y.
    Holding({YKey::Alt, YKey::Ctrl}, [&] { Drag(editor, At(100, 100), At(140, 60)); });
    ExpectView({0.15, 0.65}, {0.2, 0.7});
    // Zooms out by 1.25 around the clicked corner, so 0.5 becomes 0.625 and the lower ends stay.
    Holding({YKey::Alt}, [&] { DoubleClick(editor, At(0, 0)); });
    ExpectView({0.15, 0.775}, {0.2, 0.825});
    EXPECT_EQ(graph.presses, 0);

    port.PressKey(YKey::Alt);
    Press(editor, At(10, 10));
    port.ReleaseKey(YKey::Alt);
    // Takes the capture away in the middle of a drag. The drag that follows has no Alt, so it must
    // reach the graph as a plain press and not finish the old rectangle.
    port.SwitchAway();
    Release();
    Drag(editor, At(60, 60), At(70, 70));
    ExpectView({0.15, 0.775}, {0.2, 0.825});
    EXPECT_EQ(graph.presses, 1) << "A rectangle that lost the capture is over.";
}

TEST_F(GraphEditor, WithOneZoomerOnlyTheWheelAndTheKeysZoom) {
    editor.options.zoomY = false;
    ShowPlot();
    EXPECT_FALSE(editor.GetZoomerY().IsVisible());
    Holding({YKey::Alt}, [&] { Drag(editor, At(20, 20), At(50, 50)); });
    TurnWheelAt(At(0, 0), 1);
    ExpectView({0, 0.8}, {0, 1});
}

TEST_F(GraphEditor, APlotOfOnePixelIgnoresGestures) {
    ShowPlot();
    // The minimum size goes first, as it could stop the plot from shrinking to 201 - 200 = 1
    // pixel. A single pixel spans no distance, so a position on it is no fraction of the range to
    // zoom around.
    editor.SetMinimumSize({});
    editor.StoreSize({editor.GetSize().width - 200, editor.GetSize().height});
    editor.Refresh();
    ASSERT_EQ(editor.GetPlotArea().Width(), 1);
    TurnWheelAt(At(0, 50), 1);
    Holding({YKey::Alt}, [&] { Drag(editor, At(0, 20), At(30, 50)); });
    ExpectView({0, 1}, {0, 1});
}

TEST_F(GraphEditor, EarlierGraphsLieOnTopAndGetTheInputFirst) {
    Square first, second(YColor::FromRgb(0, 255, 0)), overlay(YColor::FromRgb(0, 0, 255));
    // With its own painter the overlay lies above the other two although it was added last, yet it
    // still comes last for input.
    overlay.ownPainter = true;
    overlay.visible = false;
    for (Square* graph : {&first, &second, &overlay}) editor.AddGraph(*graph);
    EXPECT_EQ(editor.xAxis.range, (GraphRange{0, 10}));
    ShowPlot();
    EXPECT_EQ(PlotPixel(80, 80), first.ownColor);
    EXPECT_NE(PlotPixel(79, 80), first.ownColor);

    // This moves the second graph on top for painting but not for input: the first click below
    // still goes to the first graph.
    second.paintLast = true;
    editor.UpdateDrawArea();
    EXPECT_EQ(PlotPixel(80, 80), second.ownColor);

    overlay.visible = true;
    overlay.GetOverlayPainter()->Invalidate();
    EXPECT_EQ(PlotPixel(80, 80), overlay.ownColor);
    EXPECT_EQ(PlotPixel(120, 120), overlay.ownColor);

    Click(editor, At(100, 100));
    first.enabled = false;
    Click(editor, At(100, 100));
    EXPECT_EQ(std::tuple(first.presses, second.presses, overlay.presses), std::tuple(1, 1, 0));
}

TEST_F(GraphEditor, GraphAndEditorDieInEitherOrder) {
    Square survivor;
    editor.AddGraph(survivor);
    {
        // Dies while the editor still lists it, so its destruction has to take it and its painter
        // out of the editor before the next paint.
        Square brief;
        brief.ownPainter = true;
        editor.AddGraph(brief);
        ShowPlot();
    }
    editor.Redraw();
    EXPECT_EQ(PlotPixel(100, 100), survivor.ownColor);
    // The other order: the editor goes first and must clear the pointer that the graph holds to
    // it.
    window.reset();
    EXPECT_EQ(survivor.GetEditor(), nullptr);
}

TEST_F(GraphEditor, GraphColourIsNeverQuiteTransparent) {
    const YDrawerUsingStyle drawer(style.resources, {});
    Square graph;
    graph.opacity = 0.5;
    EXPECT_EQ(graph.GetColor(drawer), YColor::FromRgb(255, 0, 0, 127));
    graph.ownColor.a = 0;
    graph.opacity = 0;
    // An own colour of alpha 0 stands for the style's shape colour, and the resulting alpha does
    // not fall below 1 even at opacity 0.
    EXPECT_EQ(graph.GetColor(drawer), drawer.GetColor(YStdColor::Shape).WithAlpha(1));
}

TEST_F(GraphEditor, GridFollowsTheRendererUntilTheViewIsTooNarrow) {
    ShowPlot({600, 201});
    EXPECT_EQ(CountVerticalLines(3), 79);
    EXPECT_EQ(editor.SnapToGrid(YDirection::Horizontal, 0.26), 0.26);

    YAxisRendererIntegers halves;
    halves.BuildMarks(0, 2, 1);
    editor.xAxis.renderer = &halves;
    editor.gridSubdivisions.x = 2;
    editor.Invalidate();
    // Marks at 0, 0.5 and 1 with their intervals halved give lines at 0.25, 0.5 and 0.75 between
    // the ends.
    EXPECT_EQ(CountVerticalLines(3), 3);
    // Snapping takes the nearest line, or the upper one where two are equally near, as for 0.375
    // between 0.25 and 0.5. It stays within the axis, so 7 becomes 1.
    for (auto [fraction, line] : {std::pair{0.26, 0.25}, {0.375, 0.5}, {0.1, 0.0}, {7.0, 1.0}})
        EXPECT_EQ(editor.SnapToGrid(YDirection::Horizontal, fraction), line) << fraction;

    editor.xAxis.range = {0, 1000};
    editor.xAxis.scale.text = NumberedSide(u'x');
    // Shows 500 to 562.5. The labels now come from the scale's text instead of the renderer; a
    // step of 5 is 48 pixels on a plot 600 wide, and 500 to 560 makes 13 labels.
    editor.GetZoomerX().SetVisibleRange(0.5, 0.0625, true);
    Settle();
    EXPECT_TRUE(editor.GetGridValues(YDirection::Horizontal).empty());
    // About one every 60 pixels, on a round step.
    const std::vector<double> labelled = PaintedLabels()['x'];
    ASSERT_EQ(labelled.size(), 13u);
    EXPECT_EQ(std::vector(labelled.begin(), labelled.begin() + 3), (std::vector{500.0, 505.0, 510.0}));
}

TEST_F(GraphEditor, AZoomedGridHasALineAtEveryMarkInViewAndNoneBesideThePlot) {
    YAxisRendererFrequencyLog frequencies(std::log10(20.0), std::log10(20000.0));
    YAxisRendererPercents percents;
    percents.BuildMarks(0, 100, 20);
    editor.options.rightLabels = true;
    editor.xAxis = {.range = {std::log10(20.0), std::log10(20000.0)}, .renderer = &frequencies};
    editor.yAxis = {.range = {0, 100}, .renderer = &percents};
    ShowPlot({600, 300});
    // From 40 Hz to 3.56 kHz, and from 28% to 72%.
    editor.GetZoomerX().SetVisibleRange(0.1, 0.65, false);
    editor.GetZoomerY().SetVisibleRange(0.28, 0.44, false);
    editor.ApplyZoomers();
    Settle();

    std::vector<double> hertz, percent;
    // Grid values are fractions of the whole axis, not of the view. Here range.At turns them into
    // log10 of the frequency, hence the power of 10.
    for (const double line : editor.GetGridValues(YDirection::Horizontal))
        hertz.push_back(std::round(std::pow(10, editor.xAxis.range.At(line))));
    for (const double line : editor.GetGridValues(YDirection::Vertical))
        percent.push_back(std::round(editor.yAxis.range.At(line)));
    std::ranges::sort(hertz);
    std::ranges::sort(percent);
    EXPECT_EQ(hertz, (std::vector<double>{40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000,
                                          2000, 3000}));
    // The 20% between two marks are split in four, so the lines are 5% apart.
    EXPECT_EQ(percent, (std::vector<double>{30, 35, 40, 45, 50, 55, 60, 65, 70}));

    // Those of 4 kHz and of 25% would lie beyond the plot, among the labels.
    TextRecorder recorder(style.resources);
    editor.PaintText(recorder);
    for (const YRect& line : recorder.fills)
        EXPECT_TRUE(editor.GetPlotArea().Contains(line)) << testing::PrintToString(line);

    // A scale whose lowest mark, -24 dB, is not at the end of its range, seen from -25 dB to -10 dB: the mark has its
    // line, as only those at the ends of the range lie on the frame.
    YAxisRendererVolumedBValues gains;
    gains.BuildMarks(-25, 25, 6, true);
    editor.yAxis = {.range = {-25, 25}, .renderer = &gains};
    // The vertical zoomer counts from the top, so 0.7 to 1 is the lowest 0.3 of the axis: from -25
    // to -25 + 0.3 * 50 = -10.
    editor.GetZoomerY().SetVisibleRange(0.7, 0.3, false);
    editor.ApplyZoomers();
    Settle();
    std::vector<double> decibels;
    for (const double line : editor.GetGridValues(YDirection::Vertical))
        decibels.push_back(std::round(editor.yAxis.range.At(line) * 2) / 2);
    std::ranges::sort(decibels);
    EXPECT_EQ(decibels, (std::vector{-24.0, -22.5, -21.0, -19.5, -18.0, -16.5, -15.0, -13.5, -12.0, -10.5}));
}

TEST_F(GraphEditor, CursorLabelShowsTheValuesAndStaysInsideThePlot) {
    YPointF shown;
    editor.options.cursorLabel = true;
    editor.yAxis.range = {-24, 24};
    EXPECT_EQ(editor.FormatValue(0.5, 0.005), u"50.0%\n0.50%");
    // The comma stores the values for the check below before the text is returned.
    editor.SetValueFormatter([&](double x, double y) { return shown = {x, y}, YString(u"label"); });
    ShowPlot();
    MoveTo(editor, At(50, 150));
    // A quarter of the way from 0 to 1, and three quarters of the way from -24 to 24: -24 + 0.75 *
    // 48 = 12.
    EXPECT_EQ(shown, (YPointF{0.25, 12}));

    for (const YPoint anchor : {At(0, 0), At(200, 0), At(0, 200), At(200, 200), At(170, 100)}) {
        const YRect box = editor.PlaceLabel(anchor, {40, 24});
        EXPECT_TRUE(editor.GetPlotArea().Contains(box) && !box.Contains(anchor));
    }
}

// A box moves straight up or down, not sideways, and ends up 3 pixels from the place taken, so
// that 2 stay clear: below the first, which ends at 54, it starts at 57. The nearer free place
// wins. With another place at 60 to 79, the next free one below would start at 82, which is 42
// pixels away, so the box goes up by 27 instead.
TEST(LabelPlaces, MoveStraightBelowOrAboveThoseTakenAndKeepAGap) {
    const YRect wanted{10, 40, 49, 59}, first{30, 35, 69, 54}, below{10, 57, 49, 76}, above{10, 13, 49, 32};
    struct Case {
        std::vector<YRect> taken;
        YRect area;
        std::optional<YRect> box;
    };
    const Case cases[]{
        {{}, {0, 0, 99, 99}, wanted},
        {{{60, 40, 89, 59}}, {0, 0, 99, 99}, wanted},                 // Beside it.
        {{{51, 40, 89, 59}}, {0, 0, 99, 99}, wanted.Moved({0, 22})},  // Beside it, but within the gap.
        {{first}, {0, 0, 99, 99}, below},
        {{first}, {0, 0, 99, 70}, above},
        {{first, {0, 60, 20, 79}}, {0, 0, 99, 99}, above},  // Below the first lies another.
        {{{10, 61, 49, 80}}, {0, 0, 99, 99}, wanted.Moved({0, -1})},
        {{{0, 30, 99, 50}}, {0, 30, 99, 70}, std::nullopt},
        {{}, {20, 0, 99, 99}, std::nullopt},  // It sticks out at the side.
    };
    for (const auto& [taken, area, box] : cases)
        EXPECT_EQ(LabelPlaces(area, taken).PlaceClearOf(wanted, area), box)
            << taken.size() << " " << area.left << " " << area.bottom;
}

TEST(LabelPlaces, FindTheNearestFreePlaceThatASearchOfEveryTakenPlaceFinds) {
    // The nearest free place is the wanted one or touches the gap around one taken; of two equally near, the lower.
    const auto search = [](const YRect& wanted, const std::vector<YRect>& taken, const YRect& area) {
        // The reference answer, by brute force. A box may not enter a taken place grown by 2, so
        // the closest candidates start at bottom + 3 or end at top - 3.
        std::vector<YRect> candidates{wanted};
        for (const YRect& other : taken) {
            candidates.push_back(wanted.Moved({0, other.bottom + 3 - wanted.top}));
            candidates.push_back(wanted.Moved({0, other.top - 3 - wanted.bottom}));
        }
        std::optional<YRect> nearest;
        for (const YRect& box : candidates) {
            const bool fits = area.Contains(box) && std::ranges::none_of(taken, [&](const YRect& other) {
                                  return box.Intersects(other.Grown(2, 2));
                              });
            const auto distance = [&](const YRect& place) { return std::abs(place.top - wanted.top); };
            // Screen y grows downwards, so of two equal distances the greater top is the lower
            // place.
            if (fits && (!nearest || distance(box) < distance(*nearest) ||
                         (distance(box) == distance(*nearest) && box.top > nearest->top)))
                nearest = box;
        }
        return nearest;
    };
    // The fixed seed repeats the same scenes in each run, though uniform_int_distribution may draw
    // others with another standard library.
    std::mt19937 random(7);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    // The area is one row smaller than the bounds at the top and at the bottom, so mixing up the
    // two limits can show.
    const YRect bounds{0, 0, 299, 199}, area = bounds.Shrunk(0, 1);
    for (int scene = 0; scene < 400; ++scene) {
        std::vector<YRect> taken;
        // Many small ones, as handles are, some wide ones, and some that reach out of the bounds.
        for (int count = between(0, 150); count > 0; --count) {
            const YPoint corner{between(-20, 300), between(-20, 200)};
            taken.push_back(YRect::FromSize(corner, {between(1, count % 7 ? 12 : 400), between(1, 12)}));
        }
        const LabelPlaces places(bounds, taken);
        for (int label = 0; label < 10; ++label) {
            // Fits the area as long as nothing is taken: it reaches at most 260 + 40 - 1 = 299
            // across and 170 + 24 - 1 = 193 down. A missing answer therefore comes from the places
            // taken.
            const YRect wanted = YRect::FromSize({between(0, 260), between(1, 170)}, {between(10, 40), 24});
            ASSERT_EQ(places.PlaceClearOf(wanted, area), search(wanted, taken, area)) << scene << " " << label;
        }
    }
}

TEST(LabelPlaces, TellWhetherALineCrossesOrTouchesOneTakenOrRunsThroughABarrier) {
    LabelPlaces places({0, 0, 99, 99});
    // The diagonal counts with both its ends and single pixels, so a box whose lower left corner
    // is (25, 25) already covers it.
    places.TakeLine({10, 10}, {50, 50});
    places.TakeBarrier({70, 10, 89, 19});
    struct Case {
        YPoint from, to;
        bool meets;
    };
    for (const auto& [from, to, meets] : {Case{{10, 50}, {50, 10}, true},  // Across
                                          {{50, 50}, {60, 20}, true},      // From its end
                                          {{30, 30}, {40, 40}, true},      // Along it
                                          {{11, 10}, {51, 50}, false},     // Beside it
                                          {{60, 60}, {70, 70}, false},     // Beyond its end
                                          {{0, 20}, {20, 21}, false},      // Short of it
                                          {{60, 5}, {95, 25}, true},       // Through the barrier
                                          {{75, 15}, {75, 40}, true},      // Out of it
                                          {{69, 30}, {90, 20}, false}})    // Below it
        EXPECT_EQ(places.CrossesLines(from, to), meets) << from.x << "," << from.y << " " << to.x << "," << to.y;

    // A label may not hide a line either, not even its end.
    for (const auto& [box, covers] :
         {std::pair{YRect{25, 20, 35, 25}, true}, {YRect{50, 50, 60, 60}, true}, {YRect{25, 10, 35, 20}, false}})
        EXPECT_EQ(places.CoversLines(box), covers) << box.left << "," << box.top;
    // And it keeps other labels away as any place taken does.
    EXPECT_EQ(places.PlaceClearOf({70, 12, 89, 21}, {0, 0, 99, 99}), (YRect{70, 22, 89, 31}));
}

TEST_F(GraphEditor, ALabelGoesToTheOtherSideOfItsAnchorWhereItsOwnColumnIsTaken) {
    ShowPlot();
    const YPoint anchor = At(80, 100);
    const YSize size{40, 24};
    // The column spans the full height of the plot around the default place, so moving up or down
    // cannot help.
    const YRect right = editor.PlaceLabel(anchor, size), column{right.left - 5, At(0, 200).y, right.right, At(0, 0).y};
    const YRect plot = editor.GetPlotArea();
    EXPECT_EQ(editor.PlaceLabelClear(anchor, size, LabelPlaces(plot)), right);
    // The mirror image of the default place: 20 pixels from the anchor on the left, in the same
    // rows.
    const YRect left{anchor.x - 20 - (size.width - 1), right.top, anchor.x - 20, right.bottom};
    EXPECT_EQ(editor.PlaceLabelClear(anchor, size, LabelPlaces(plot, std::array{column})), left);
    EXPECT_EQ(editor.PlaceLabelClear(anchor, size, LabelPlaces(plot, std::array{plot})), std::nullopt);
}

TEST_F(GraphEditor, TheReadoutKeepsClearOfHandlesAndGraphsLabelThemselvesClearOfBoth) {
    // A handle just where the readout beside the pointer would go.
    struct Handle : YGraph {
        void AddHandlePlaces(YGraphEditor&, LabelPlaces& places) override { places.Take(place); }
        void Paint(YGraphEditor& editor, YDrawer&) override { editor.SetLabel(u"readout", {}); }
        YRect place;
    } handle;
    struct Labels : YGraph {
        // Copies the places at the moment when graphs paint their labels: the handle first, then
        // the readout. Finding both shows that they are taken before any label is painted.
        void PaintLabels(YGraphEditor& editor, YDrawer&) override { taken = editor.GetTakenPlaces().GetAll(); }
        std::vector<YRect> taken;
    } labels;
    editor.AddGraph(labels);
    editor.AddGraph(handle);
    ShowPlot();
    const YPoint pointer = At(10, 100);  // Too near the left edge for the readout to go there.
    // Begins 5 pixels inside the readout, whose left edge is at pointer.x + 20, so the readout has
    // to move up or down.
    handle.place = {pointer.x + 25, pointer.y - 2, pointer.x + 30, pointer.y + 2};
    MoveTo(editor, pointer);
    editor.Invalidate();
    Settle();

    ASSERT_EQ(labels.taken.size(), 2u);
    const YRect readout = labels.taken[1];
    EXPECT_EQ(readout.left, pointer.x + 20);
    EXPECT_FALSE(readout.Intersects(handle.place.Grown(2, 2))) << testing::PrintToString(readout);
    EXPECT_TRUE(editor.GetPlotArea().Contains(readout));
    // No label's line runs through it either, not even one that only touches its edge.
    const LabelPlaces& taken = editor.GetTakenPlaces();
    EXPECT_TRUE(taken.CrossesLines({readout.left - 10, readout.top - 10}, {readout.right + 10, readout.bottom + 10}));
    EXPECT_TRUE(taken.CrossesLines({readout.left - 10, readout.top}, {readout.left, readout.top}));
    EXPECT_FALSE(taken.CrossesLines({readout.left - 10, readout.top - 1}, {readout.right + 10, readout.top - 1}));
}

TEST_F(GraphEditor, LabelsKeepClearOfTheZoomRectangleBeingDragged) {
    struct Labelled : YGraph {
        void LayOutLabels(YGraphEditor& editor) override {
            box = editor.PlaceLabelClear(anchor, {40, 24}, editor.GetTakenPlaces());
        }
        YPoint anchor;
        std::optional<YRect> box;
    } labelled;
    editor.AddGraph(labelled);
    ShowPlot();
    labelled.anchor = At(40, 60);  // Its label would lie in the rectangle.
    // Normalized puts the edges in order, since At(0, 20) lies below At(0, 120) on the screen and
    // so has the greater y.
    const YRect rectangle = YRect{At(20, 20).x, At(0, 20).y, At(150, 0).x, At(0, 120).y}.Normalized();
    Holding({YKey::Alt}, [&] {
        Press(editor, At(20, 20));
        MoveTo(editor, At(150, 120));
        editor.Invalidate();
        Settle();
        ASSERT_TRUE(labelled.box);
        EXPECT_FALSE(labelled.box->Intersects(rectangle)) << testing::PrintToString(*labelled.box);
        // Nor does a label's line cross it.
        EXPECT_TRUE(editor.GetTakenPlaces().CrossesLines(labelled.anchor, labelled.box->Center()));
        Release();
    });
    editor.Invalidate();
    Settle();
    // The view may have changed, but the anchor is a fixed pixel, so with the rectangle gone the
    // label returns to its usual place.
    EXPECT_EQ(labelled.box, editor.PlaceLabel(labelled.anchor, {40, 24}));
}

TEST_F(GraphEditor, EachColumnOfLabelsShowsItsOwnRange) {
    editor.options.rightLabels = true;
    editor.xAxis.range = {0, 600};
    editor.yAxis.range = {-24, 24};
    editor.rightAxis.range = {-60, 0};
    editor.xAxis.scale.text = NumberedSide(u'b');
    editor.yAxis.scale.text = NumberedSide(u'l');
    editor.rightAxis.scale.text = NumberedSide(u'r');
    ShowPlot({601, 121});
    std::map<char, std::vector<double>> labelled = PaintedLabels();

    // The round steps nearest to one label every 60 pixels across and every 30 up.
    EXPECT_EQ(labelled['b'],
              (std::vector{0.0, 50.0, 100.0, 150.0, 200.0, 250.0, 300.0, 350.0, 400.0, 450.0, 500.0, 550.0, 600.0}));
    // 48 units on 120 pixels put a step of 10 every 25 pixels; the right axis, with 60 units, gets
    // 40 pixels from a step of 20. Labels stand on multiples of the step, so -24 and 24 have none.
    EXPECT_EQ(labelled['l'], (std::vector{-20.0, -10.0, 0.0, 10.0, 20.0}));
    EXPECT_EQ(labelled['r'], (std::vector{-60.0, -40.0, -20.0, 0.0}));
}

/// The number that a label of hertz, kilohertz or decibels says: "1k", "950 Hz", "15.01 kHz", "+2.38 dB".
double NumberOf(const YString& label) {
    const bool kilo = label.View().ends_with(u"k") || label.View().ends_with(u"kHz");
    return TextToDouble(label) * (kilo ? 1000 : 1);
}

// As the equalizer labels its curve over the analyzer's levels. Each label stands where the number that it says lies,
// and the labels of a column other than a frequency renderer's are the numbers of one regular step.
TEST_F(GraphEditor, LabelsStayWholeAndApartAtAnyRangeAndZoom) {
    YAxisRendererFrequencyLog frequencies(std::log10(20.0), std::log10(20000.0));
    YAxisRendererVolumedBValues gains, levels;
    editor.options.rightLabels = true;
    editor.xAxis.range = {std::log10(20.0), std::log10(20000.0)};
    editor.xAxis.renderer = &frequencies;
    editor.xAxis.scale = LogFrequencyScale();
    editor.yAxis.renderer = &gains;
    editor.yAxis.scale = DecibelScale();
    editor.rightAxis.renderer = &levels;
    editor.rightAxis.scale = DecibelScale();

    // Checks one view. A failed ASSERT leaves only this lambda, not the test, so the loop that
    // calls it looks at HasFailure itself.
    const auto expectWholeAndApart = [&](const std::string& view) {
        TextRecorder recorder(style.resources);
        editor.PaintText(recorder);
        const YRect plot = editor.GetPlotArea(), client = editor.GetClientRect();
        // Below, left and right of the plot; the index here is also the index in placed. The side
        // columns end 4 pixels from the plot's edge, so a label must leave 3 clear pixels beside
        // it.
        const std::array<YRect, 3> columns{YRect{plot.left, plot.bottom + 1, plot.right, client.bottom},
                                           {client.left, plot.top, plot.left - 4, plot.bottom},
                                           {plot.right + 4, plot.top, client.right, plot.bottom}};
        EXPECT_FALSE(recorder.texts.empty()) << view;
        std::array<std::vector<TextRecorder::Text>, 3> placed;
        for (const TextRecorder::Text& label : recorder.texts) {
            const auto column = std::ranges::find_if(columns, [&](const YRect& c) { return c.Contains(label.ink); });
            ASSERT_TRUE(column != columns.end())
                << view << ": " << label.text << " is cut, at " << label.ink.left << ", " << label.ink.top << " to "
                << label.ink.right << ", " << label.ink.bottom;
            placed[column - columns.begin()].push_back(label);
        }
        // An empty range is one number, wherever it shows.
        for (const std::size_t side : {1, 2})
            EXPECT_TRUE(!placed[side].empty() || editor.yAxis.range.Size() == 0) << view << ": column " << side;
        // Up the fractions of the whole axis, where an empty range has its one value in the middle.
        const PlotTransform transform = editor.GetTransform({editor.xAxis.range, {0, 1}});
        // Above a tenth of the axis the labels are the renderer's names, such as 20, 50 and 100,
        // which follow no regular step and so skip that check below.
        const bool frequencyNames = editor.GetVisibleWindow().x.Size() > 0.1;
        // A label at an end of the axis lies beside its mark instead of across it, so the mark may
        // miss the ink by the label's borders and a little more.
        const int reach = 2 * style.resources.Metric(YStyleMetric::YBorderInYContent) + 2;
        for (std::size_t column = 0; column < placed.size(); ++column) {
            std::vector<double> numbers;
            for (const TextRecorder::Text& label : placed[column]) {
                numbers.push_back(NumberOf(label.text));
                const double number = numbers.back();
                const YRect near = label.ink.Grown(reach, reach);
                if (column == 0) {
                    const double x = transform.x.ToPixel(std::log10(number));
                    EXPECT_TRUE(x >= near.left && x <= near.right) << view << ": " << label.text << " at " << x;
                } else {
                    const GraphRange& range = column == 1 ? editor.yAxis.range : editor.rightAxis.range;
                    const double y = transform.y.ToPixel(range.FractionOf(number));
                    EXPECT_TRUE(y >= near.top && y <= near.bottom) << view << ": " << label.text << " at " << y;
                }
            }
            if (column == 0 && frequencyNames) continue;
            std::ranges::sort(numbers);
            // Starts at the third number, since two alone cannot break a regular step.
            for (std::size_t index = 2; index < numbers.size(); ++index) {
                const double step = numbers[1] - numbers[0];
                EXPECT_NEAR(numbers[index] - numbers[index - 1], step, 1e-6 * step)
                    << view << ": column " << column << " at " << numbers[index];
            }
        }
        for (std::size_t column = 0; column < placed.size(); ++column) {
            for (auto label = placed[column].begin(); label != placed[column].end(); ++label) {
                if (column > 0) {
                    EXPECT_TRUE(label->text.View().ends_with(u" dB")) << view << ": " << label->text;
                }
                // The ink is grown by 1, so neighbours without a clear pixel between them count as
                // touching.
                for (auto other = label + 1; other != placed[column].end(); ++other)
                    EXPECT_FALSE(label->ink.Grown(1, 1).Intersects(other->ink))
                        << view << ": " << label->text << " touches " << other->text;
            }
        }
    };

    for (const auto& [scale, plot] : {std::pair{1.0, YSize{201, 201}},
                                      {1.0, {600, 300}},
                                      {1.0, {130, 90}},
                                      {1.0, {60, 30}},
                                      {1.5, {201, 201}},
                                      {2.0, {300, 250}},
                                      {2.0, {120, 60}}}) {
        ScaleStyle(scale);
        // Labels have borders, as in the product's styles.
        for (const YStyleMetric border : {YStyleMetric::XBorderInYContent, YStyleMetric::YBorderInYContent})
            style.resources.Metric(border) = static_cast<int>(3 * scale);
        ShowPlot(plot);
        // Exact multiples of the steps of 6 and 10, ranges just short of or past them, and 0,
        // which makes the left axis empty.
        for (const double range : {0.0, 1.0, 6.0, 9.5, 10.0, 12.3, 20.0, 23.9, 24.0, 24.4, 24.5, 25.0, 47.2, 64.0}) {
            gains.BuildMarks(-range, range, 6, true);
            editor.yAxis.range = {-range, range};
            // Runs from -60 for a range of 0 to -188 for 64, so the right axis is not empty in any
            // of the views.
            const GraphRange floor{-60 - 2 * range, 0};
            levels.BuildMarks(floor.minimum, floor.maximum, 10, true);
            editor.rightAxis.range = floor;
            for (const double size : {1.0, 0.8789, 0.5625, 0.178, 0.1, 0.0751, 0.01, 1e-8}) {
                for (const double place : {0.0, 0.37, 1.0}) {
                    // Places 0 and 1 put the view at either end of the axis and 0.37 in between;
                    // at size 1 all three give the same view.
                    const double start = place * (1 - size);
                    editor.GetZoomerX().SetVisibleRange(start, size, false);
                    editor.GetZoomerY().SetVisibleRange(start, size, false);
                    editor.ApplyZoomers();
                    std::ostringstream view;
                    view << plot.width << "x" << plot.height << " at " << scale << ", range " << range << ", view "
                         << size << " from " << start;
                    expectWholeAndApart(view.str());
                    if (HasFailure()) return;
                }
            }
        }
    }

    // And as a user gets there.
    ScaleStyle(1);
    ShowPlot();
    gains.BuildMarks(-24, 24, 6, true);
    editor.yAxis.range = {-24, 24};
    Click(editor, At(-10, 50));
    Type(u"3");
    TurnWheelAt(At(100, 60), -1);
    TurnWheelAt(At(100, 60), -1);
    expectWholeAndApart("key 3 and the wheel twice");
    Type(u"0");
    expectWholeAndApart("key 0");
}

TEST_F(GraphEditor, ColumnsBesideThePlotWidenOnlyForAViewWhoseLabelsNeedIt) {
    YAxisRendererVolumedBValues gains, levels;
    gains.BuildMarks(-24, 24, 6, true);
    levels.BuildMarks(-60, 0, 10, true);
    editor.options.rightLabels = true;
    editor.yAxis = {.range = {-24, 24}, .scale = DecibelScale(), .renderer = &gains};
    editor.rightAxis = {.range = {-60, 0}, .scale = DecibelScale(), .renderer = &levels};

    for (const double scale : {1.0, 1.5, 2.0}) {
        ScaleStyle(scale);
        ShowPlot();
        // "-24 dB" and "-60 dB" fit in what is left of the fixed margin beside the gap to the plot.
        const int fixed = editor.ScaleWithText({41, 17}).x;
        EXPECT_EQ(SideColumns(), std::pair(fixed, fixed)) << scale;

        // From a tenth of the range down, the labels are values with two decimals, such as "+24.00 dB".
        Click(editor, At(-10, 50));
        Type(u"3");
        const YPoint pointer = At(150, 120);
        for (int turn = 0; turn < 8; ++turn) {
            // The columns may widen during the turn and so shift the plot's left edge, yet the
            // value under the pointer has to stay. That is why it is read again with the transform
            // of the new layout.
            const double place = editor.GetTransform().ToValue(pointer).x;
            TurnWheelAt(pointer, 1);
            EXPECT_NEAR(editor.GetTransform().ToValue(pointer).x, place, 1e-9) << scale << ", turn " << turn;
        }
        // Labels carry two decimals only below this size, so without it the width checked next
        // would prove nothing.
        ASSERT_LT(editor.GetVisibleWindow().y.Size(), 0.1);
        const int widest = MeasureText(style.GetStdFont(YStdFont::Small), u"+24.00 dB").width;
        // Two pixels beyond the markers' reach, of 2 pixels at size 1, which grows with the style's size.
        const int gap = 2 + static_cast<int>(std::lround(2 * scale));
        EXPECT_EQ(SideColumns(), std::pair(widest + gap, widest + gap)) << scale << ": the gap, and the margin clear";

        Type(u"1");
        EXPECT_EQ(SideColumns(), std::pair(fixed, fixed)) << scale;
    }
}

TEST_F(GraphEditor, AGraphsLabelTakesThePlaceOfTheValuesUnderThePointer) {
    struct Labelling : YGraph {
        void Paint(YGraphEditor& editor, YDrawer&) override { editor.SetLabel(u"point", {}); }
    } graph;
    int formatted = 0;
    editor.options.cursorLabel = true;
    editor.SetValueFormatter([&](double, double) { return ++formatted, YString(u"values"); });
    ShowPlot();
    MoveTo(editor, At(50, 50));
    // Shows that the formatter is in use at all, so that the 0 at the end means something.
    EXPECT_GT(formatted, 0);

    editor.AddGraph(graph);
    formatted = 0;
    MoveTo(editor, At(60, 60));
    EXPECT_EQ(formatted, 0);
}

TEST_F(GraphEditor, StateHoldsTheZoomAndEachGraph) {
    Square first, second;
    editor.AddGraph(first);
    editor.AddGraph(second);
    ShowPlot();
    second.presses = 7;
    TurnWheelAt(At(0, 0), 1);
    YXmlItem state(u"state");
    ASSERT_TRUE(editor.SaveXmlState(state));
    // Graphs are numbered from 0 in the order in which they were added, so graph1 is the second.
    EXPECT_EQ(state.FindSubItem("graph1")->GetAttributeInt("presses"), 7);

    // Cleared first, so that the 7 at the end can only come from the loaded state.
    second.presses = 0;
    // Measured against its own limits, this element would show 0.3 to 1, yet x goes to the whole
    // axis. There is no element for y, which keeps its 0.8.
    editor.LoadXmlState(ParseXmlText(R"(<s><ZoomerX mmin="-50" mmax="50" pos="-20" pagesize="70"/></s>)"));
    ExpectView({0, 1}, {0, 0.8});
    editor.LoadXmlState(state);
    ExpectView({0, 0.8}, {0, 0.8});
    EXPECT_EQ(second.presses, 7);
}

}  // namespace
}  // namespace ondrima
