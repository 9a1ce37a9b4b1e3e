/*
 * Runs the equalizer's editor against a simulated host and checks that the curve, knobs, readouts,
 * sound and parameters agree. Drawing and turning knobs must reach the plugin and the host, while
 * automation and loaded states must reach the screen. Other tests read pixels of the graph to
 * check its axis labels, the curve's markers and the order of painting. Pixels are read from the
 * painted graph, so tests that change settings directly invalidate it first. Range appears
 * throughout: it sets the gain axis from -Range to +Range, 24 dB at the start.
 */
#include <thread>

#include "audio/effect/FrequencyAreas.h"
#include "base/core/StringFormatter.h"
#include "editor/curve/YEnvelopeGraph.h"
#include "gui/graphics/TextLayout.h"
#include "gui/inputs/YControlValue.h"
#include "gui/styles/YBaseStyle.h"
#include "support/common/AllocationCounter.h"
#include "support/common/Signals.h"
#include "support/editor/EditorTest.h"

namespace ondrima {
namespace {

struct EqualizerEditorTest : EditorTest {
    // Draws at half the height above the middle, which at the default Range of 24 dB means +12 dB
    // from 500 Hz to 2 kHz.
    void DrawPlateau() { Drag(Graph(), GraphPoint(500, 0.5), GraphPoint(2000, 0.5)); }
    YString Shown(const YString& id) { return Find<YControlValue>(id).GetContent()->GetText(); }

    // Replays what the host was sent over the values from the start, with later entries replacing
    // earlier ones, and compares the outcome with the plugin exactly. A parameter that changed
    // without the host being told makes it false.
    bool HostHasEveryValue() {
        std::vector<double> known = initialValues;
        for (const auto& [index, value] : host.automation) known[index] = value;
        return known == Values();
    }
    std::vector<double> Values() {
        std::vector<double> values(plugin.GetParameterCount());
        for (int index = 0; index < std::ssize(values); ++index) values[index] = plugin.GetParameter(index);
        return values;
    }
    // Taken while the fixture is constructed, before a test can change a parameter.
    const std::vector<double> initialValues = Values();
};

TEST_F(EqualizerEditorTest, WhatIsDrawnIsHeardAndSentToTheHostUntilReset) {
    DrawPlateau();
    Screenshot(Editor(), u"editor");
    EXPECT_NEAR(MeasureGain(1000), 12, 0.2);
    EXPECT_NE(Values(), initialValues);
    EXPECT_TRUE(HostHasEveryValue());

    // Range goes up to 64, so 0.25 means 16 dB. Reset must flatten the curve but leave this
    // setting alone.
    Automate(Equalizer::Range, 0.25);
    Click(Find(u"Reset"));
    EXPECT_NEAR(MeasureGain(1000), 0, 0.01);
    EXPECT_EQ(Value(Equalizer::Range), 16);
    EXPECT_TRUE(equalizer.GetCurve().drawingMode);
    // The host made this change itself and was not sent it back, so it is added by hand before the
    // comparison.
    host.automation.emplace_back(Equalizer::Range, 0.25);
    EXPECT_TRUE(HostHasEveryValue());
}

TEST_F(EqualizerEditorTest, TheGainAxisFollowsRangeFromTheStart) {
    const auto expectAxis = [&](double range) {
        Settle();
        EXPECT_DOUBLE_EQ(Graph().yAxis.range.minimum, -range);
        EXPECT_DOUBLE_EQ(Graph().yAxis.range.maximum, range);
    };
    expectAxis(24);
    const YXmlItem initial = SaveState();

    // Setting a parameter must not allocate memory. Half of 64 gives the 32 expected next.
    EXPECT_EQ(CountAllocations([&] { plugin.SetParameter(Equalizer::Range, 0.5, false); }), 0);
    expectAxis(32);
    plugin.SetParameter(Equalizer::Range, 0, true);  // As morphing does.
    plugin.OnParametersChanged();
    expectAxis(0);
    LoadState(initial);
    expectAxis(24);
}

// At Range 0 every gain is 0 dB, and the gain axis's one label stands level with the curve's 0 dB line.
TEST_F(EqualizerEditorTest, AtRangeZeroTheGainLabelIsLevelWithTheCurve) {
    // Around the flat curve, the grid's line at 0 dB as at any other Range.
    const auto middleRows = [&](const YString& picture) {
        // Compares the nine rows around the middle of the plot, in its centre column. Invalidating
        // first makes sure that the picture is a fresh one.
        Graph().Invalidate();
        Screenshot(Editor(), picture);
        const YRect plot = Graph().GetPlotArea();
        std::vector<YColor> rows;
        for (int y = plot.Center().y - 4; y <= plot.Center().y + 4; ++y)
            rows.push_back(PixelAt(Graph(), {plot.Center().x, y}));
        return rows;
    };
    const std::vector<YColor> atDefaultRange = middleRows(u"range-default");
    Automate(Equalizer::Range, 0);
    Settle();
    EXPECT_TRUE(middleRows(u"range-0") == atDefaultRange);

    // The whole axis, then a view whose middle lies away from the middle of the axis.
    for (const auto& [start, size] : {std::pair{0.0, 1.0}, {0.3, 0.5}}) {
        Graph().GetZoomerY().SetVisibleRange(start, size, true);
        Settle();
        Graph().Invalidate();
        Screenshot(Editor(), Format(u"range-0-from-{0}", start));
        const YRect client = Graph().GetClientRect(), plot = Graph().GetPlotArea();
        // The lower left corner is free of labels and gives the background colour to compare with.
        const YColor paper = PixelAt(Graph(), {client.left, client.bottom});
        std::optional<int> top, bottom;
        // Rows are scanned downwards, so the first one with ink sets `top` and the last one
        // `bottom`. The two columns next to the plot are left out.
        for (int y = plot.top; y <= plot.bottom; ++y)
            for (int x = client.left; x < plot.left - 2; ++x)
                if (PixelAt(Graph(), {x, y}) != paper) {
                    top = top.value_or(y);
                    bottom = y;
                }
        ASSERT_TRUE(top.has_value()) << start;
        EXPECT_LT(*bottom - *top, plot.Height() / 4) << "One label, on the paper of its column";
        const auto darkness = [&](int y) {
            const YColor pixel = PixelAt(Graph(), {plot.Center().x, y});
            return -(pixel.r + pixel.g + pixel.b);
        };
        // The darkest row of the plot's centre column is taken as the curve.
        int curve = plot.top;
        for (int y = plot.top; y <= plot.bottom; ++y)
            if (darkness(y) > darkness(curve)) curve = y;
        const GraphRange view = Graph().GetVisibleWindow().y;
        // Where 0 dB, at 0.5 of the axis, falls in the view: in the second one (0.5 - 0.3) / 0.5 =
        // 0.4 of the height, counted from the bottom.
        const double middle = plot.bottom - (0.5 - view.minimum) / view.Size() * plot.Height();
        EXPECT_LE(std::abs(curve - middle), 2) << start;
        EXPECT_TRUE(curve >= *top && curve <= *bottom) << curve << " beside " << *top << " to " << *bottom;
    }
}

TEST_F(EqualizerEditorTest, TheAxisLabelsHaveRoomAtEverySizeOfTheStyle) {
    // Width and height are scaled separately, so uneven pairs such as 80 by 200 are included.
    for (const auto& [x, y] : {std::pair{100, 100}, {150, 150}, {200, 200}, {80, 200}, {200, 80}, {80, 80}}) {
        const YBaseStyle& style = ResizeStyle(x, y);
        const YSize label = MeasureText(style.GetStdFont(YStdFont::Small), u"-24 dB");
        const YRect client = Graph().GetClientRect(), plot = Graph().GetPlotArea();
        EXPECT_GT(plot.left - client.left, label.width) << x << " by " << y;
        EXPECT_GT(client.right - plot.right, label.width) << x << " by " << y;
        EXPECT_GE(client.bottom - plot.bottom, label.height) << x << " by " << y;
        // Labels that fit leave the columns at their fixed width.
        const int fixed = Graph().ScaleWithText({41, 17}).x;
        EXPECT_EQ(plot.left - client.left, fixed) << x << " by " << y;
        EXPECT_EQ(client.right - plot.right, fixed) << x << " by " << y;
    }
}

TEST_F(EqualizerEditorTest, LongAxisLabelsStopShortOfTheEdges) {
    const auto expectFreeEdges = [&](const YString& picture) {
        Graph().Invalidate();
        Screenshot(Editor(), picture);
        const YRect client = Graph().GetClientRect(), plot = Graph().GetPlotArea();
        // Ink in the outermost column on either side would mean a label that touches the edge or
        // is cut off by it.
        for (const int x : {client.left, client.right}) {
            const YColor paper = PixelAt(Graph(), {x, client.bottom});
            int inked = 0;
            for (int y = plot.top; y <= plot.bottom; ++y) inked += PixelAt(Graph(), {x, y}) != paper;
            EXPECT_EQ(inked, 0) << "column " << x;
        }
    };
    equalizer.GetAnalyzer().settings.resolutiondB = -180;
    expectFreeEdges(u"axes-low-floor");
    equalizer.GetAnalyzer().settings.resolutiondB = -60;
    // Shows a twentieth of the 48 dB axis, so only 2.4 dB are spread over the whole height.
    Graph().GetZoomerY().SetVisibleRange(0.85, 0.05, true);
    expectFreeEdges(u"axes-zoomed");
}

TEST_F(EqualizerEditorTest, PointsAtTheEdgesKeepAColumnClearOfTheSideLabels) {
    // The flat curve ends at both edges, level with "0 dB" on the left and "-30 dB" on the right. Only the points
    // mode shows the handles.
    ASSERT_EQ(equalizer.GetCurve().points.size(), 2u);
    // Switches from drawing to the points mode.
    equalizer.GetCurve().drawingMode = 0;
    for (const int size : {100, 150, 200}) {
        ResizeStyle(size, size);
        Screenshot(Editor(), Format(u"curve-at-the-edges-{0}", size));
        const YRect client = Graph().GetClientRect(), plot = Graph().GetPlotArea();
        const int reach = Graph().GetMarkerReach();
        // 2, 3 and 4 pixels at the sizes 100, 150 and 200.
        EXPECT_EQ(reach, 2 * size / 100) << "the markers' reach grows as they do";
        // The first column beyond a marker's reach on each side must stay blank from top to
        // bottom, so that marker and label do not touch.
        for (const int x : {plot.left - reach - 1, plot.right + reach + 1}) {
            const YColor paper = PixelAt(Graph(), {x, client.bottom});
            int inked = 0;
            for (int y = plot.top; y <= plot.bottom; ++y) inked += PixelAt(Graph(), {x, y}) != paper;
            EXPECT_EQ(inked, 0) << "column " << x - plot.left << " at size " << size;
        }
    }
}

TEST_F(EqualizerEditorTest, APointIsDescribedInHertzAndDecibels) {
    for (YGraph* graph : Graph().GetGraphs())
        if (const auto* curve = dynamic_cast<YEnvelopeGraph*>(graph)) {
            // In the form of the other readouts, such as "+22.42 dB", at the default Range of 24 dB.
            for (const auto& [y, gain] : {std::pair{0.5, u"+12.00 dB"}, {-0.25, u"-6.00 dB"}, {0.0, u"0.00 dB"}}) {
                // x is the logarithm of the frequency, 3 for 1000 Hz, and y a share of Range:
                // -0.25 * 24 = -6 dB. Zero is written without a sign.
                YEnvelope::Point point;
                point.x = 3;
                point.y = y;
                EXPECT_EQ(curve->valueTextFunction(point), YString(u"Frequency: 1000 Hz\nGain: ") + gain) << y;
            }
            return;
        }
    // Reached only if no graph was an envelope. Without it the test would pass without having
    // checked anything.
    FAIL() << "The curve is not among the graphs.";
}

TEST_F(EqualizerEditorTest, AKnobTellsTheHostAndAutomationMovesIt) {
    TurnWheel(Find(u"Range"), 3);
    EXPECT_GT(Value(Equalizer::Range), 24);
    EXPECT_TRUE(HostHasEveryValue());

    // This time it is the editor's own thread that brings the change.
    host.automation.clear();
    plugin.SetParameter(Equalizer::Phase, 0.5, false);
    // Waits for at most 2000 * 10 ms, or 20 seconds, and lets the editor catch up after each
    // pause.
    for (int tries = 0; tries < 2000 && plugin.HasPendingEditorUpdates(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Settle();
    }
    EXPECT_EQ(Shown(u"phase"), u"100.0%");
    // A change that came from outside the editor must not be sent on to the host by the knob that
    // follows it.
    EXPECT_TRUE(host.automation.empty());
}

TEST_F(EqualizerEditorTest, ALoadedStateIsPainted) {
    // Lies below the plateau at 0.5, so its colour changes once the curve is raised. The colour is
    // sampled before drawing, to compare with after the state is loaded.
    const YPoint underPlateau = GraphPoint(1100, 0.28);
    const YColor empty = PixelAt(Graph(), underPlateau);
    const YXmlItem flat = SaveState();
    DrawPlateau();
    TurnWheel(Find(u"gain"), 5);
    EXPECT_NE(PixelAt(Graph(), underPlateau), empty);

    LoadState(flat);
    EXPECT_EQ(PixelAt(Graph(), underPlateau), empty);
    EXPECT_EQ(Shown(u"gain"), u"0.00 dB");
}

TEST_F(EqualizerEditorTest, AnAreaInTheBottomRowLiesOverTheAnalyzersStripsAndFill) {
    YSpectralAnalyzerAdvanced& analyzer = equalizer.GetAnalyzer();
    analyzer.settings.enabled = true;
    for (AnalyzerGraphSettings& graph : analyzer.settings.graphs) graph.fill = graph.showColorValues = true;
    analyzer.Reinitialize(true);
    plugin.InitProcessing();
    // The analyzer needs a signal to draw its strips and fill, so noise is played once everything
    // is set up.
    host.Play({Noise(48000), Noise(48000, 2)}, 512);
    FrequencyAreas& areas = equalizer.GetAreas();
    // From about 200 Hz to 2 kHz, so the column at 500 Hz lies inside.
    areas.items = {{.name = {}, .minimum = 2.3, .maximum = 3.3, .color = YColor::FromRgb(0, 255, 0)}};
    areas.maximizeRows = false;
    areas.alpha = 1;  // Opaque
    const YRect plot = Graph().GetPlotArea();
    for (const int above : {3, 15}) {  // In the strips, and in the fill above them
        const YPoint point{GraphPoint(500, 0).x, plot.bottom - above};
        Graph().Invalidate();
        // With an opaque area the pixel must be exactly its green. Another colour would mean that
        // the analyzer was painted on top.
        EXPECT_EQ(PixelAt(Graph(), point), YColor::FromRgb(0, 255, 0)) << above;
    }
}

}  // namespace
}  // namespace ondrima
