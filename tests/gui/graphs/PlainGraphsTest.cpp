/*
 * Tests the bar, vertical mark and audio image graphs by putting them in an editor, working it
 * with simulated mouse input and reading back the bound data or single plot pixels. The graphs
 * work on the tests' own variables, so a drag shows in those directly.
 */
#include "gui/graphs/YAudioImageGraph.h"
#include "gui/graphs/YBarGraph.h"
#include "gui/graphs/YLineGraphVertical.h"
#include "support/gui/GraphTest.h"

namespace ondrima {
namespace {

class BarGraph : public GraphTest, public YEventTarget {
protected:
    // With 4 bars and a range of 2 on 200 by 200 pixels, a bar is 50 pixels wide and a pixel of
    // height is worth 0.01.
    BarGraph() {
        bars.range = {-1, 1};
        bars.OnChange.Connect(this, [this](const YOnItemParams<int>& edit) { edited.push_back(edit.item); });
        editor.AddGraph(bars);
        ShowPlot({200, 200});
    }

    std::array<float, 256> values{};
    int count = 4;
    // Has to be declared after values and count, from which it is built. It keeps following both,
    // so tests may change them later.
    YBarGraph bars{values, count};
    std::vector<int> edited;
};

TEST_F(BarGraph, IsDrawnWithTheLeftButtonAndResetWithTheRight) {
    bars.base = 0.25;
    Press(editor, At(49, 149));
    // Heights count upward: 149 gave 0.5, while 260 and -40 are clamped to 1 and -1. New bars
    // begin at x 50 and 100; 202 lies past the last bar, so the fourth stays 0.
    for (const YPoint pixel : {At(50, 260), At(100, -40), At(202, 100)}) MoveTo(editor, pixel);
    Release();
    MoveTo(editor, At(160, 20));
    EXPECT_EQ(std::vector(values.begin(), values.begin() + 5), (std::vector<float>{0.5, 1, -1, 0, 0}));
    EXPECT_EQ(edited, (std::vector{0, 1, 2}));

    Press(editor, At(60, 20), YMouseButton::Right);
    MoveTo(editor, At(110, 20));
    Release(YMouseButton::Right);
    EXPECT_EQ(std::vector(values.begin(), values.begin() + 3), (std::vector<float>{0.5, 0.25, 0.25}));
}

TEST_F(BarGraph, ReachesFromTheBaseToTheValueWhateverThatIs) {
    // The three heights stand near -0.38, 0.42 and 0.92, so a bar from 0 to 0.5 covers just the
    // middle one.
    const auto column = [&](int x) { return std::array{PlotPixel(x, 61), PlotPixel(x, 141), PlotPixel(x, 191)}; };
    const auto empty = column(21);
    values = {0.5, -0.5, 1e30f, NAN};
    editor.Invalidate();
    for (const auto& [x, filled] :
         {std::pair{21, std::array{false, true, false}}, {71, {true, false, false}}, {121, {false, true, true}}})
        for (int row = 0; row < 3; ++row) EXPECT_EQ(column(x)[row] != empty[row], filled[row]) << x << " " << row;
}

TEST_F(BarGraph, IgnoresBarsWithoutRoom) {
    // With 101 bars each would get less than 2 of the 200 pixels; 100000 also exceeds the 256
    // values.
    for (const int tooMany : {101, 100000, 0, -1}) {
        count = tooMany;
        editor.Invalidate();
        Click(editor, At(20, 20));
    }
    EXPECT_TRUE(edited.empty());
}

using PlainGraphs = GraphTest;

TEST_F(PlainGraphs, AMarkIsGrabbedWithinThreePixelsAndStaysInItsRange) {
    double position = 0.5;
    YLineGraphVertical mark;
    mark.position = &position;
    editor.AddGraph(mark);
    ShowPlot();

    struct Case {
        int from, to;
        double position;
    };
    // Each drag starts from where the one before left the mark: 104 misses it at 100, 103 grabs
    // it, and 147 grabs it at 150.
    for (const Case& drag : {Case{104, 150, 0.5}, {103, 150, 0.75}, {147, 230, 1}, {200, -20, 0}, {0, 42, 0.21}}) {
        Drag(editor, At(drag.from, 50), At(drag.to, 50));
        EXPECT_DOUBLE_EQ(position, drag.position);
    }
    EXPECT_NE(PlotPixel(42, 53), PlotPixel(44, 53));
    EXPECT_EQ(editor.GetMouseCursor(At(45, 50)), YMouseCursor(YStdCursor::ArrowLR));
}

TEST_F(PlainGraphs, AnAudioImageIsRenderedOnceForEachViewAndSource) {
    std::vector<float> samples(4000);
    // Just the first 2000 frames are loud, so pixel 153 falls on silence until the zoom to the
    // first half puts frame 1530 there.
    for (int frame = 0; frame < 2000; ++frame) samples[frame] = frame % 2 ? 0.9f : -0.9f;
    int frames = 0, renderings = 0;
    const auto source = [&] {
        ++renderings;
        return YAudioImageGraph::Audio{{samples.data()}, frames};
    };
    YAudioImageGraph image;
    editor.AddGraph(image);
    ShowPlot();
    const auto isInked = [&, background = PlotPixel(53, 141)](int x) { return PlotPixel(x, 141).g < background.g - 5; };
    image.SetAudio(source);
    EXPECT_FALSE(isInked(53));

    frames = 4000;
    image.SetAudio(source);
    EXPECT_TRUE(isInked(53));
    EXPECT_FALSE(isInked(153));
    editor.Refresh();
    Settle();
    // One rendering for each SetAudio; refreshing an unchanged view adds none.
    EXPECT_EQ(renderings, 2);

    editor.GetZoomerX().SetVisibleRange(0, 0.5, false);
    editor.ApplyZoomers();
    EXPECT_TRUE(isInked(153));
}

}  // namespace
}  // namespace ondrima
