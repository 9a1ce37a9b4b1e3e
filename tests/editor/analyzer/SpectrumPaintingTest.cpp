#include "AnalyzerViewTest.h"
#include "base/values/ValueTexts.h"

namespace ondrima {
namespace {

constexpr YColor kRed = YColor::FromRgb(255, 0, 0), kGreen = YColor::FromRgb(0, 255, 0);

/// Neither the grey of the background and the grid, nor another hue.
bool IsReddish(YColor pixel) {
    return pixel.r > pixel.g + 50 && pixel.r > pixel.b + 50;
}

DisplaySpectrum Flat(float magnitude) {
    DisplaySpectrum spectrum;
    spectrum.fill(magnitude);
    return spectrum;
}

TEST(SpectrumPlot, ShowsALonePointAtItsFullHeightAtEveryWidth) {
    for (const int width : {30, 200, 512, 1000}) {
        for (const int point : {3, 500, 501, 1020}) {
            DisplaySpectrum spectrum = Flat(1e-3f);
            spectrum[point] = 0.1f;
            const SpectrumPlot plot(spectrum, {.width = width, .visible = {}, .floor = -60});
            double highest = 0;
            for (int column = 0; column < width; ++column) highest = std::max(highest, plot.HeightOfColumn(column));
            EXPECT_NEAR(highest, 2.0 / 3, 1e-5) << width << " " << point;
        }
    }
}

TEST(SpectrumPlot, InterpolatesTheDecibelsWhenZoomedInAndTakesAPlotOfOneColumn) {
    DisplaySpectrum spectrum = Flat(0);
    spectrum[0] = 1;
    spectrum[1] = 0.01f;
    const SpectrumPlot zoomed(spectrum, {.width = 5, .visible = {0, 2.0 / 1023}, .floor = -80});
    for (auto [column, height] : {std::pair{0, 1.0}, {1, 0.75}, {2, 0.5}, {4, -1.5}})
        EXPECT_NEAR(zoomed.HeightOfColumn(column), height, 1e-5) << column;
    EXPECT_NEAR(SpectrumPlot(spectrum, {.width = 1, .visible = {}}).HeightOfColumn(0), 1, 1e-5);
}

TEST(PeakLabels, GoToTheFourHighestTruePeaksWithin20Decibels) {
    DisplaySpectrum spectrum = Flat(0.01f);
    EXPECT_TRUE(FindLabelledPeaks(spectrum).empty());
    spectrum[1] = 1;                             // Too near the edge.
    spectrum[100] = spectrum[101] = 0.9f;        // A plateau.
    spectrum[200] = 0.09f;                       // Too low.
    spectrum[300] = 0.5f, spectrum[302] = 0.6f;  // The second hides the first.
    EXPECT_EQ(FindLabelledPeaks(spectrum), std::vector{302});
    spectrum[400] = 0.2f, spectrum[500] = 0.8f, spectrum[600] = 0.3f, spectrum[700] = 0.7f;
    EXPECT_EQ(FindLabelledPeaks(spectrum), (std::vector{500, 700, 302, 600}));
    EXPECT_EQ(FrequencyToNoteName(261.6), u"C4");
    EXPECT_EQ(FrequencyToNoteName(0), u"");
}

TEST(PeakLabels, MoveStraightBelowOrAboveThosePlacedBeforeAndKeepAGap) {
    const YRect wanted{10, 40, 49, 59}, first{30, 35, 69, 54}, below{10, 57, 49, 76}, above{10, 13, 49, 32};
    struct Case {
        std::vector<YRect> placed;
        YRect area;
        std::optional<YRect> box;
    };
    const Case cases[]{
        {{}, {0, 0, 99, 99}, wanted},
        {{{60, 40, 89, 59}}, {0, 0, 99, 99}, wanted},  // Beside it.
        {{first}, {0, 0, 99, 99}, below},
        {{first}, {0, 0, 99, 70}, above},
        {{first, {0, 60, 20, 79}}, {0, 0, 99, 99}, above},  // Below the first lies another.
        {{{10, 61, 49, 80}}, {0, 0, 99, 99}, wanted.Moved({0, -1})},
        {{{0, 30, 99, 50}}, {0, 30, 99, 70}, std::nullopt},
    };
    for (const auto& [placed, area, box] : cases)
        EXPECT_EQ(PlaceClearOf(wanted, placed, area), box) << placed.size() << " " << area.bottom;
}

class SpectrumPainting : public AnalyzerViewTest {
protected:
    SpectrumPainting() {
        average.overrideColor = true;
        average.SetColor(kRed);
        average.peaks = average.showColorValues = false;
    }

    const SpectrumGraph& Graph(int index) { return dynamic_cast<SpectrumGraph&>(*editor->GetGraphs()[index]); }

    AnalyzerGraphSettings& average = settings.Graph(AnalyzerGraph::Average);
};

TEST_F(SpectrumPainting, ASineStandsAtItsFrequencyAndLevelAtEveryRate) {
    ShowPlot();
    for (const double hostRate : {48000.0, 22050.0, 192000.0}) {
        analyzer->Reinitialize(rate = hostRate, true);
        FeedSine(2000, static_cast<int>(rate) / 2);
        Repaint();
        // A full-scale sine reads -6 dB, less up to 1.5 dB between two bins.
        EXPECT_TRUE(IsReddish(PlotPixel(200, 102))) << rate;
        for (const YPoint clear : {YPoint{200, 112}, {194, 60}, {206, 60}, {295, 10}})
            EXPECT_FALSE(IsReddish(PlotPixel(clear.x, clear.y))) << rate << " " << clear.x;
    }
}

TEST_F(SpectrumPainting, FollowsTheResolutionAndTheFillSwitchAndEndsAtHalfTheRate) {
    settings.enabled = false;
    settings.comparison.enabled = settings.comparison.fill = true;
    settings.comparison.SetColor(kRed);
    settings.comparisonSpectrum = Flat(0.1f);
    analyzer->Reinitialize(4000, true);
    ShowPlot();
    EXPECT_TRUE(IsReddish(PlotPixel(195, 78)));
    EXPECT_FALSE(IsReddish(PlotPixel(195, 83)));
    EXPECT_FALSE(IsReddish(PlotPixel(205, 40)));

    settings.resolutiondB = -40;
    settings.comparison.fill = false;
    Repaint();
    EXPECT_EQ(editor->yAxis.range, (GraphRange{-40, 0}));
    EXPECT_TRUE(IsReddish(PlotPixel(95, 60)));
    EXPECT_FALSE(IsReddish(PlotPixel(95, 55)));
}

TEST_F(SpectrumPainting, TheLoudestPeakIsLabelledWhenNormalisingPutsItOnTheTopEdge) {
    settings.normalize = true;
    average.peaks = true;
    ShowPlot();
    const YColor background = PlotPixel(226, 117);
    for (const double amplitude : {1.0, 0.7, 0.31, 0.123, 0.01, 0.003}) {
        Feed(Sine(24000, 2000 / rate, amplitude));
        Repaint();
        EXPECT_NE(PlotPixel(226, 117), background) << amplitude;
    }
}

TEST_F(SpectrumPainting, LabelsOfPeaksCloseTogetherCoverNoneAndLeaveOutWhatHasNoRoom) {
    settings.enabled = false;
    settings.comparison.enabled = settings.comparison.peaks = true;
    settings.comparisonSpectrum = Flat(0.01f);
    // Four peaks within a few pixels, where the right edge pushes every label to the left of its peak.
    for (auto [point, magnitude] : {std::pair{900, 0.5f}, {903, 0.45f}, {906, 0.4f}, {909, 0.35f}})
        settings.comparisonSpectrum[point] = magnitude;

    for (auto [height, count] : {std::pair{121, 4}, {61, 2}, {40, 1}}) {
        ShowPlot({301, height});
        const auto labels = Graph(0).LayOutPeakLabels(*editor);
        ASSERT_EQ(std::ssize(labels), count) << height;
        for (std::size_t first = 0; first < labels.size(); ++first) {
            EXPECT_TRUE(editor->GetPlotArea().Contains(labels[first].box)) << height << " " << first;
            for (std::size_t second = first + 1; second < labels.size(); ++second)
                EXPECT_FALSE(labels[first].box.Intersects(labels[second].box)) << height << " " << first << second;
        }
    }
}

TEST_F(SpectrumPainting, StripsOfShownGraphsStackAndTheRightChannelIsAShadeApart) {
    settings.channelMode = YSpectralAnalyzerChannelMode::LeftAndRight;
    average.SetColor(YColor::FromArgb(0xff0000ac));
    for (AnalyzerGraphSettings& graph : settings.graphs) graph.showColorValues = true;
    AnalyzerGraphSettings& maximum = settings.Graph(AnalyzerGraph::Maximum);
    maximum.enabled = maximum.showColorValuesFill = true;
    settings.comparison.enabled = settings.comparison.showColorValues = true;
    settings.comparisonSpectrum = Flat(1);
    settings.sonogramColors.stops = {YColor{}, YColor{}, YColor{}, YColor{}, kRed};
    analyzer->Reinitialize(true);
    ShowPlot();

    EXPECT_EQ(editor->GetGraphs().size(), 10u);
    EXPECT_EQ(Graph(1).ownColor.b, 172);
    EXPECT_EQ(Graph(2).ownColor.b, 108);
    for (auto [y, red] : {std::pair{15, false}, {21, true}, {29, true}, {35, false}})
        EXPECT_EQ(IsReddish(PlotPixel(55, y)), red) << y;
}

TEST_F(SpectrumPainting, TheAxesAreTheAnalyzersOnlyWhereItsOwnerSaysSo) {
    CreateEditor();
    EXPECT_EQ(editor->FormatValue(std::log10(450), -12), u"450 Hz\nA4 (+39 cents)\n-12.00 dB");
    EXPECT_FALSE(editor->options.rightLabels);

    const auto& behindCurve =
        window.Add<CustomGraphEditor>(*analyzer, AnalyzerViewOptions{.leftAxisLabels = false, .rightAxisLabels = true});
    EXPECT_EQ(behindCurve.rightAxis.range, (GraphRange{-60, 0}));
    EXPECT_EQ(behindCurve.yAxis.range, GraphRange{});
    EXPECT_FALSE(behindCurve.options.cursorLabel);
}

/// A frame of a sine at 2 kHz is red in column 200, and one of silence is clear.
class Sonogram : public AnalyzerViewTest {
protected:
    Sonogram() {
        settings.enabled = false;
        settings.sonogramEnabled = true;
        settings.fftSizePow = 10;
        settings.overlapPow = 0;
        settings.averageLength = 0;
        analyzer->Reinitialize(true);
        ShowPlot();
    }

    void FeedRows(int count, bool sounding) { Feed(Sine(count * 1024, 2000 / rate, sounding)); }

    /// The rows, from the bottom, that are red in that column.
    std::vector<int> RedRows(int column = 200) {
        Repaint();
        std::vector<int> rows;
        for (int y = 0; y < editor->GetPlotArea().Height(); ++y)
            if (IsReddish(PlotPixel(column, y))) rows.push_back(y);
        return rows;
    }
};

TEST_F(Sonogram, ScrollsUpARowForEachFrameAroundTheRingAndOutAtTheTop) {
    FeedRows(100, false);
    FeedRows(2, true);
    EXPECT_EQ(RedRows(), (std::vector{0, 1}));
    FeedRows(50, false);
    EXPECT_EQ(RedRows(), (std::vector{50, 51}));
    FeedRows(70, false);
    EXPECT_EQ(RedRows(), std::vector{120});
}

TEST_F(Sonogram, ShowsOnlyTheNewestRowsWhenMoreFramesWaitThanItHolds) {
    FeedRows(60, true);
    EXPECT_EQ(RedRows().size(), 60u);
    FeedRows(125, false);
    FeedRows(1, true);
    EXPECT_EQ(RedRows(), std::vector{0});
}

TEST_F(Sonogram, RendersOldRowsAnewForAnotherWidthGainOrColour) {
    FeedRows(1, true);
    EXPECT_EQ(RedRows(), std::vector{0});
    ShowPlot({601, 121});
    EXPECT_EQ(RedRows(400), std::vector{0});
    EXPECT_TRUE(RedRows(200).empty());

    settings.gain = -40;
    EXPECT_TRUE(RedRows(400).empty());
    settings.gain = 0;
    EXPECT_EQ(RedRows(400), std::vector{0});
    settings.sonogramColors.stops.back() = kGreen;
    EXPECT_TRUE(RedRows(400).empty());
}

TEST_F(Sonogram, StartsEmptyAfterBeingSwitchedOffAndOnBetweenTwoPaintings) {
    FeedRows(5, true);
    EXPECT_EQ(RedRows().size(), 5u);
    for (const bool on : {false, true}) {
        settings.sonogramEnabled = on;
        analyzer->Reinitialize(true);
    }
    EXPECT_TRUE(RedRows().empty());
    FeedRows(1, true);
    EXPECT_EQ(RedRows(), std::vector{0});
}

}  // namespace
}  // namespace ondrima
