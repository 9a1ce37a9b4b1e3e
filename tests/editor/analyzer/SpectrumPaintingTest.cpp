/*
 * Follows a spectrum from its numbers to the pixels: the height of each column, the choice of
 * peaks, the places of their labels and pointers, the strips and the rows of the sonogram. The
 * small tests call the functions directly, while the others set the analyzer's settings, feed it
 * sound or a comparison spectrum, and read the painted picture. Settings and spectra reach the
 * picture with the next painting, so a change is followed by Repaint before pixels or painted
 * labels are read. Spectra have 1024 points spread logarithmically from 20 Hz to 20 kHz, and the
 * pixel positions in the tests are worked out from that.
 */
#include "AnalyzerViewTest.h"
#include "base/values/ValueTexts.h"
#include "editor/curve/YEnvelopeGraph.h"
#include "gui/graphics/ColorArithmetic.h"

namespace ondrima {
namespace {

constexpr YColor kRed = YColor::FromRgb(255, 0, 0), kGreen = YColor::FromRgb(0, 255, 0);

/// Neither the grey of the background and the grid, nor another hue.
bool IsReddish(YColor pixel) {
    // The margin of 50 still accepts red blended over grey, such as 160, 100, 100.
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
            // The background of 0.001 is -60 dB, which is the floor, and the lone point of 0.1 is
            // -20 dB, so it stands at two thirds. At 30 columns some 34 points share one, and the
            // highest has to win; at 1000 columns a point may fall between two and must still keep
            // its height.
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
    // Five columns over points 0 to 2 put one column on every half point. Column 1 lies between 0
    // and -40 dB, so it reads -20 dB, a height of 0.75; blending the magnitudes would give 0.93.
    // The silent point 2 counts as -200 dB, which makes 1 - 200 / 80 = -1.5.
    const SpectrumPlot zoomed(spectrum, {.width = 5, .visible = {0, 2.0 / 1023}, .floor = -80});
    for (auto [column, height] : {std::pair{0, 1.0}, {1, 0.75}, {2, 0.5}, {4, -1.5}})
        EXPECT_NEAR(zoomed.HeightOfColumn(column), height, 1e-5) << column;
    // With a single column there is no distance between columns to divide the band by, and it has
    // to show the highest point of all.
    EXPECT_NEAR(SpectrumPlot(spectrum, {.width = 1, .visible = {}}).HeightOfColumn(0), 1, 1e-5);
}

TEST(PeakLabels, GoToTheFourHighestTruePeaksWithin20Decibels) {
    DisplaySpectrum spectrum = Flat(0.01f);
    EXPECT_TRUE(FindLabelledPeaks(spectrum).empty());
    spectrum[1] = 1;                             // Too near the edge.
    spectrum[100] = spectrum[101] = 0.9f;        // A plateau.
    spectrum[200] = 0.09f;                       // Too low.
    spectrum[300] = 0.5f, spectrum[302] = 0.6f;  // The second hides the first.
    // The limit of 20 dB also counts from values that get no label themselves: 0.09 is just 16.5
    // dB below the labelled 0.6, but 20.9 dB below the 1 at the edge.
    EXPECT_EQ(FindLabelledPeaks(spectrum), std::vector{302});
    spectrum[400] = 0.2f, spectrum[500] = 0.8f, spectrum[600] = 0.3f, spectrum[700] = 0.7f;
    // The result is ordered by height, not by frequency. Point 400, at 0.2, is the fifth highest
    // and drops out.
    EXPECT_EQ(FindLabelledPeaks(spectrum), (std::vector{500, 700, 302, 600}));
    EXPECT_EQ(FrequencyToNoteName(261.6), u"C4");
    EXPECT_EQ(FrequencyToNoteName(0), u"");
}

class SpectrumPainting : public AnalyzerViewTest {
protected:
    // With labels and strip off and the curve in red, a reddish pixel can be put down to the
    // average's curve.
    SpectrumPainting() {
        average.overrideColor = true;
        average.SetColor(kRed);
        average.peaks = average.showColorValues = false;
    }

    // The comparison is graph 0, and the average of the left and the right channel are 1 and 2.
    // The cast throws if the graph at that index is of another kind.
    const SpectrumGraph& Graph(int index) { return dynamic_cast<SpectrumGraph&>(*editor->GetGraphs()[index]); }

    // The edges of a rectangle belong to it, right and bottom included. Pixels come row by row in
    // the order of the rectangles, so two pictures of the same places can be compared element by
    // element.
    std::vector<YColor> Pixels(std::span<const YRect> rects) {
        std::vector<YColor> pixels;
        for (const YRect& rect : rects)
            for (int y = rect.top; y <= rect.bottom; ++y)
                for (int x = rect.left; x <= rect.right; ++x) pixels.push_back(PixelAt(*editor, {x, y}));
        return pixels;
    }

    AnalyzerGraphSettings& average = settings.Graph(AnalyzerGraph::Average);
};

TEST_F(SpectrumPainting, ASineStandsAtItsFrequencyAndLevelAtEveryRate) {
    ShowPlot();
    for (const double hostRate : {48000.0, 22050.0, 192000.0}) {
        // The member is set along with the analyzer's rate because FeedSine derives the tone from
        // it.
        analyzer->Reinitialize(rate = hostRate, true);
        FeedSine(2000, static_cast<int>(rate) / 2);
        Repaint();
        // A full-scale sine reads -6 dB, less up to 1.5 dB between two bins.
        EXPECT_TRUE(IsReddish(PlotPixel(200, 102))) << rate;
        // At 2 pixels per dB the height 112 is -4 dB, above what the sine can reach. The points
        // six pixels to either side, at -30 dB, limit the width of the peak, and column 295 lies
        // far above the tone.
        for (const YPoint clear : {YPoint{200, 112}, {194, 60}, {206, 60}, {295, 10}})
            EXPECT_FALSE(IsReddish(PlotPixel(clear.x, clear.y))) << rate << " " << clear.x;
    }
}

TEST_F(SpectrumPainting, FollowsTheResolutionAndTheFillSwitchAndEndsAtHalfTheRate) {
    settings.enabled = false;
    settings.comparison.enabled = settings.comparison.fill = true;
    settings.comparison.SetColor(kRed);
    settings.comparisonSpectrum = Flat(0.1f);
    // Half of this rate is 2000 Hz, which is column 200, so the graph has to reach column 195 and
    // be gone at 205. At 0.1 it stands at -20 dB, 80 pixels up.
    analyzer->Reinitialize(4000, true);
    ShowPlot();
    EXPECT_TRUE(IsReddish(PlotPixel(195, 78)));
    EXPECT_FALSE(IsReddish(PlotPixel(195, 83)));
    EXPECT_FALSE(IsReddish(PlotPixel(205, 40)));

    // The range of 40 dB puts the same -20 dB in the middle, at 60 pixels. Without the fill the
    // pixels just below the line are clear.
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
    // The tone will stand in column 200, so this place, 26 pixels to its right and just under the
    // top edge, is where its label should go. It is read before any sound.
    const YColor background = PlotPixel(226, 117);
    // Each level is scaled up to the top edge by another factor, so that rounding may leave the
    // peak a trifle above or below it.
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

    // The height decides how many labels find room: 121 pixels take all four, 61 take two and 40
    // just one.
    for (auto [height, count] : {std::pair{121, 4}, {61, 2}, {40, 1}}) {
        ShowPlot({301, height});
        const auto labels = Graph(0).LayOutPeakLabels(*editor, {});
        ASSERT_EQ(std::ssize(labels), count) << height;
        // The labels are tested in pairs, each pair once, after the count has been settled above.
        for (std::size_t first = 0; first < labels.size(); ++first) {
            EXPECT_TRUE(editor->GetPlotArea().Contains(labels[first].box)) << height << " " << first;
            for (std::size_t second = first + 1; second < labels.size(); ++second)
                EXPECT_FALSE(labels[first].box.Intersects(labels[second].box)) << height << " " << first << second;
        }
    }
}

TEST_F(SpectrumPainting, NoLabelCoversAnotherPeak) {
    settings.enabled = false;
    settings.comparison.enabled = settings.comparison.peaks = true;
    settings.comparisonSpectrum = Flat(0.01f);
    // Some thirty pixels apart near the top, where the label of each would go over the next.
    for (auto [point, magnitude] : {std::pair{500, 0.5f}, {600, 0.45f}, {700, 0.4f}})
        settings.comparisonSpectrum[point] = magnitude;
    ShowPlot({301, 181});
    const auto labels = Graph(0).LayOutPeakLabels(*editor, {});
    ASSERT_EQ(labels.size(), 3u);
    // The peak's pixel grown by two is a square of five pixels, the dot. A label is held against
    // its own peak as well, which it may not cover either.
    for (const auto& label : labels)
        for (const auto& other : labels)
            EXPECT_FALSE(
                label.box.Intersects(YRect{other.peak.x, other.peak.y, other.peak.x, other.peak.y}.Grown(2, 2)))
                << label.text << other.text;
}

/// Whether two segments have a point in common, from the point where the lines through them meet.
bool SegmentsMeet(YPointF a, YPointF b, YPointF c, YPointF d) {
    // The z component of the cross product is zero for parallel vectors. Its ratios give the place
    // of the meeting point along each segment.
    const auto cross = [](YPointF u, YPointF v) { return u.x * v.y - u.y * v.x; };
    const YPointF ab = b - a, cd = d - c, ac = c - a;
    const double denominator = cross(ab, cd);
    if (denominator == 0) {
        if (cross(ab, ac) != 0) return false;  // Parallel
        // The segments lie on one line, so their extents along it are compared, measured in units
        // that make b equal to the squared length. From (0, 0) to (4, 0) that is 16; a second
        // segment from 5 to 7 gives 20 and 28, so they are apart.
        const auto along = [&](YPointF point) { return (point.x - a.x) * ab.x + (point.y - a.y) * ab.y; };
        const double length = ab.x * ab.x + ab.y * ab.y;
        return std::max(along(c), along(d)) >= 0 && std::min(along(c), along(d)) <= length;
    }
    // For (0, 0) to (4, 0) and (2, -1) to (2, 1) the denominator is 8 and both s and t are 4 / 8,
    // so they meet halfway along each. A value outside 0 to 1 means that the lines meet beyond the
    // end of a segment.
    const double s = cross(ac, cd) / denominator, t = cross(ac, ab) / denominator;
    return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

/// Whether the segment has a point in the rectangle, edges included.
bool SegmentMeetsBox(YPointF a, YPointF b, const YRect& box) {
    const auto inside = [&](YPointF point) {
        return box.left <= point.x && point.x <= box.right && box.top <= point.y && point.y <= box.bottom;
    };
    // The corners go round the box, so each one and its successor, the last one's being the first,
    // make a side.
    const YPointF corners[]{{static_cast<double>(box.left), static_cast<double>(box.top)},
                            {static_cast<double>(box.right), static_cast<double>(box.top)},
                            {static_cast<double>(box.right), static_cast<double>(box.bottom)},
                            {static_cast<double>(box.left), static_cast<double>(box.bottom)}};
    // A segment with both ends outside has to cross a side to touch the box, which leaves just the
    // sides to test after this.
    if (inside(a) || inside(b)) return true;
    for (std::size_t side = 0; side < 4; ++side)
        if (SegmentsMeet(a, b, corners[side], corners[(side + 1) % 4])) return true;
    return false;
}

/// The pointer's way from the middle of the box's side nearer the peak, half the way across, and on to the peak.
std::array<YPointF, 3> PointerOf(const SpectrumGraph::PeakLabel& label) {
    const YPointF connector{static_cast<double>(label.peak.x < label.box.left ? label.box.left : label.box.right),
                            static_cast<double>((label.box.top + label.box.bottom) / 2)};
    const YPointF peak = ToPointF(label.peak);
    // For a box whose left side is at 100 with its middle at 40, and a peak at (81, 60), the way
    // is (100, 40), (90, 40), (81, 60). The tests judge pointers by this route, so it has to agree
    // with the one that is painted.
    return {connector, {std::floor((connector.x + peak.x) / 2), connector.y}, peak};
}

TEST_F(SpectrumPainting, LabelsOfAClusterKeepTheirPeaksOrderAndNoPointersCrossOrRunUnderAnotherLabel) {
    settings.enabled = false;
    settings.comparison.enabled = settings.comparison.peaks = true;
    struct Case {
        std::array<std::pair<int, float>, 4> peaks;
        const char* what;
    };
    const Case cases[]{
        {{{{500, 0.5f}, {503, 0.45f}, {506, 0.4f}, {509, 0.35f}}}, "falling"},
        {{{{500, 0.35f}, {503, 0.4f}, {506, 0.45f}, {509, 0.5f}}}, "rising"},
        {{{{500, 0.5f}, {505, 0.3f}, {510, 0.45f}, {515, 0.25f}}}, "alternating"},
        {{{{600, 0.5f}, {630, 0.45f}, {660, 0.4f}, {690, 0.35f}}}, "closer than a label's width"},
        {{{{985, 0.5f}, {992, 0.45f}, {999, 0.4f}, {1006, 0.35f}}}, "falling at the right edge"},
        {{{{985, 0.35f}, {992, 0.4f}, {999, 0.45f}, {1006, 0.5f}}}, "rising at the right edge"},
        // A chord of 300, 400, 520 and 700 Hz, its two highest tones the upper ones.
        {{{{401, 0.3f}, {444, 0.32f}, {483, 0.45f}, {527, 0.5f}}}, "a chord"},
    };
    for (const YSize plot : {YSize{301, 181}, YSize{601, 241}, YSize{601, 361}}) {
        ShowPlot(plot);
        for (const auto& [peaks, what] : cases) {
            settings.comparisonSpectrum = Flat(0.01f);
            for (const auto& [point, magnitude] : peaks) settings.comparisonSpectrum[point] = magnitude;
            Repaint();
            const auto labels = Graph(0).LayOutPeakLabels(*editor, {});
            // One of the four may be left out for want of room, but not more, or the checks below
            // would pass on an almost empty plot.
            EXPECT_GE(labels.size(), 3u) << what << " in " << plot.width;
            for (const auto& one : labels) {
                for (const auto& other : labels) {
                    const auto pointer = PointerOf(one), otherPointer = PointerOf(other);
                    // A label's own box is skipped, because its pointer starts on the edge of it.
                    for (std::size_t a = 0; a < 2 && &one != &other; ++a) {
                        EXPECT_FALSE(SegmentMeetsBox(pointer[a], pointer[a + 1], other.box))
                            << what << " in " << plot.width << "x" << plot.height << ": " << one.text << " under "
                            << other.text;
                    }
                    // This takes each pair once, with the peak further left as the first. Peaks in
                    // the same pixel column have no order to keep.
                    if (one.peak.x >= other.peak.x) continue;
                    EXPECT_LE(pointer[0].x, otherPointer[0].x) << what << " in " << plot.width << ": " << one.text;
                    // Both pointers have two pieces, a level one and a slanting one, and each
                    // piece of one is held against each piece of the other.
                    for (std::size_t a = 0; a < 2; ++a)
                        for (std::size_t b = 0; b < 2; ++b)
                            EXPECT_FALSE(SegmentsMeet(pointer[a], pointer[a + 1], otherPointer[b], otherPointer[b + 1]))
                                << what << " in " << plot.width << ": " << one.text << " and " << other.text;
                }
            }
        }
    }
}

/// Four peaks of the comparison within two pixels of one another, in the middle of the plot.
class CrowdedPeaks : public SpectrumPainting {
protected:
    // The points lie three apart with the -40 dB background between them, so each is a peak of its
    // own. From -6 to -9 dB they are all within the 20 dB that labels are given for.
    CrowdedPeaks() {
        settings.enabled = false;
        settings.comparison.enabled = settings.comparison.peaks = true;
        settings.comparison.SetColor(kRed);
        settings.comparisonSpectrum = Flat(0.01f);
        for (auto [point, magnitude] : {std::pair{500, 0.5f}, {503, 0.45f}, {506, 0.4f}, {509, 0.35f}})
            settings.comparisonSpectrum[point] = magnitude;
    }

    // The rectangles are places that the labels have to avoid. Without them the result tells where
    // the labels would go freely.
    std::vector<SpectrumGraph::PeakLabel> LayOut(std::span<const YRect> taken = {}) {
        return Graph(0).LayOutPeakLabels(*editor, taken);
    }

    /// A point's marker with a smoothing bar of the least size: 17 pixels with ticks of 11 at its ends.
    static YRect HandleAt(YPoint point) { return {point.x - 9, point.y - 5, point.x + 9, point.y + 5}; }
};

TEST_F(CrowdedPeaks, LabelsKeepClearOfHandlesAndTheReadoutOrAreLeftOut) {
    ShowPlot({301, 181});
    // The free places are found first, so that the obstacles below can be put exactly where labels
    // want to be.
    const auto free = LayOut();
    ASSERT_EQ(free.size(), 4u);
    // Handles in the middle of the first two labels, and a readout over the third.
    std::vector<YRect> taken{HandleAt(free[0].box.Center()), HandleAt(free[1].box.Center()), free[2].box};
    const auto labels = LayOut(taken);
    EXPECT_GE(labels.size(), 2u);
    for (std::size_t first = 0; first < labels.size(); ++first) {
        EXPECT_TRUE(editor->GetPlotArea().Contains(labels[first].box)) << first;
        for (const YRect& place : taken) EXPECT_FALSE(labels[first].box.Intersects(place)) << first;
        for (std::size_t second = first + 1; second < labels.size(); ++second)
            EXPECT_FALSE(labels[first].box.Intersects(labels[second].box)) << first << second;
    }

    // This leaves 20 pixels free at the top and at the bottom of the plot, too little for a label,
    // and none may be squeezed in.
    taken.push_back(editor->GetPlotArea().Shrunk(0, 20));
    EXPECT_TRUE(LayOut(taken).empty());
}

/// The same under a curve in the plot's pixels, laid over the analyzer as the equalizer lays its own, with the labels'
/// places while the curve has no points.
class CrowdedPeaksUnderACurve : public CrowdedPeaks {
protected:
    // The curve's graph is added before the plot gets its size, and the free places are taken
    // while the curve is still empty, so that no handle has moved them yet.
    CrowdedPeaksUnderACurve() {
        graph.SetEnvelope(curve);
        graph.paintLast = true;
        CreateEditor();
        editor->AddGraph(graph);
        ShowPlot({301, 181});
        free = LayOut();
    }

    // The ranges match a plot of 301 by 181 pixels, so one unit of the curve is one pixel.
    YEnvelope curve{.minX = 0, .maxX = 300, .minY = 0, .maxY = 180};
    YEnvelopeGraph graph;
    std::vector<SpectrumGraph::PeakLabel> free;
};

TEST_F(CrowdedPeaksUnderACurve, LabelsLieClearOfItsHandlesAndOfItsRectangleReadout) {
    using enum YEnvelope::PointType;
    ASSERT_EQ(free.size(), 4u);
    const YRect plot = editor->GetPlotArea();

    // Handles where two labels would go, and a rectangle to the left of the peaks whose readout lies where the label of
    // the highest would go.
    std::vector<YRect> handles;
    const auto addPoint = [&](YPoint pixel) {
        // The curve counts upwards from the bottom of the plot, whereas pixels count downwards.
        const double x = pixel.x - plot.left, y = plot.bottom - pixel.y;
        curve.points.push_back({.x = x, .y = y, .type = Smooth1});  // Without curvature handles between the points
    };
    addPoint({plot.left, plot.top + 30});
    for (const auto& label : {free[1], free[3]}) {
        addPoint(label.box.Center());
        handles.push_back(HandleAt(label.box.Center()));
    }
    addPoint({plot.right, plot.top + 30});
    // The points were added in the order of the labels, which need not be their order from left to
    // right.
    curve.NormalizePoints();
    const YPoint corner{free[0].box.left - 20, free[0].box.Center().y};
    // The button stays down until the end of the test, since the rectangle and its readout have to
    // be there in every painting.
    Press(*editor, YPoint{corner.x - 40, plot.bottom - 10});
    MoveTo(*editor, corner);
    // Within the readout beside the pointer, whose plate lets what lies under it show through.
    handles.push_back({corner.x + 21, corner.y - 8, corner.x + 40, corner.y + 8});

    const auto picture = [&](bool peaks) {
        settings.comparison.peaks = peaks;
        Repaint();
        return std::pair(Pixels(handles), Pixels(std::array{plot}));
    };
    // The painting with labels comes second, because GetPeakLabels is asked below for those of the
    // last painting.
    const auto [withoutLabels, plotWithout] = picture(false);
    const auto [withLabels, plotWith] = picture(true);
    EXPECT_EQ(withLabels, withoutLabels);
    // The equality above would also hold if no label were drawn, so the plot as a whole has to
    // differ.
    EXPECT_NE(plotWith, plotWithout);
    // Nor does a label cover the rectangle itself.
    const YRect rectangle{corner.x - 40, corner.y, corner.x, plot.bottom - 10};
    ASSERT_FALSE(Graph(0).GetPeakLabels().empty());
    for (const auto& label : Graph(0).GetPeakLabels()) EXPECT_FALSE(label.box.Intersects(rectangle)) << label.text;
    Release();
}

TEST_F(CrowdedPeaksUnderACurve, NoPointerRunsThroughItsRectangleOrTheReadout) {
    ASSERT_EQ(free.size(), 4u);
    curve.AddFlatLine(0, 0);
    const YRect plot = editor->GetPlotArea();

    // A band down the plot between the peaks and their labels, through which every pointer to a label on that side
    // would run; the readout goes beside its top end, where the pointer stops.
    const int peaksRight = std::ranges::max(free, {}, [](const auto& label) { return label.peak.x; }).peak.x;
    // The band ends 10 pixels to the right of the peaks. The free label has to start beyond it, or
    // the band would not stand in the way of its pointer.
    ASSERT_GT(free[0].box.left, peaksRight + 14);
    const YRect band{peaksRight + 6, plot.top + 2, peaksRight + 10, plot.bottom - 10};
    // The drag runs from the lower right to the upper left, so the pointer and its readout end up
    // at the top of the band.
    Press(*editor, band.BottomRight());
    MoveTo(*editor, band.TopLeft());
    Repaint();
    const std::vector<YRect>& taken = editor->GetTakenPlaces().GetAll();
    // Painting enters the rectangle and right after it the readout among the taken places. The
    // asserts make sure that both are there before the second is read.
    const auto rectangle = std::ranges::find(taken, band);
    ASSERT_NE(rectangle, taken.end());
    ASSERT_NE(rectangle + 1, taken.end());
    const YRect readout = rectangle[1];

    EXPECT_FALSE(Graph(0).GetPeakLabels().empty());
    // Labels may move to the other side of the peaks or be left out, but neither their boxes nor
    // their pointers may touch the two barriers.
    for (const auto& label : Graph(0).GetPeakLabels()) {
        const auto pointer = PointerOf(label);
        for (const YRect& barrier : {band, readout}) {
            EXPECT_FALSE(label.box.Intersects(barrier)) << label.text;
            for (std::size_t a = 0; a < 2; ++a)
                EXPECT_FALSE(SegmentMeetsBox(pointer[a], pointer[a + 1], barrier))
                    << label.text << " through " << testing::PrintToString(barrier);
        }
    }
    Release();
}

TEST_F(CrowdedPeaks, EveryLabelIsAsLegibleAsTheHighestOnACurveOfAnyShade) {
    ShowPlot({301, 181});
    // The peaks are spread out here, so each label lies over its own stretch of the picture and
    // the four can be compared.
    settings.comparisonSpectrum = Flat(0.01f);
    for (auto [point, magnitude] : {std::pair{200, 0.5f}, {400, 0.45f}, {600, 0.4f}, {800, 0.35f}})
        settings.comparisonSpectrum[point] = magnitude;
    // White ink on a dark plate for a dark curve, black on a light one for a light curve.
    for (auto [curve, ink] : {std::pair{kRed, 255}, {YColor::FromRgb(255, 255, 160), 0}}) {
        settings.comparison.SetColor(curve);
        Repaint();
        const auto labels = LayOut();
        ASSERT_EQ(labels.size(), 4u);
        for (const auto& label : labels) {
            std::vector<int> levels;
            // The frame of the plate is cut off by two pixels, which leaves the text and its
            // ground.
            for (const YColor pixel : Pixels(std::array{label.box.Shrunk(2, 2)})) levels.push_back(Luminance(pixel));
            std::ranges::sort(levels);
            // Sorted by brightness, the ink is at one end: the brightest pixel for white, the
            // darkest for black. Letters cover less than half of the plate, so the middle value is
            // the plate itself.
            const int text = ink ? levels.back() : levels.front(), plate = levels[levels.size() / 2];
            EXPECT_LE(std::abs(text - ink), 5) << label.text;
            EXPECT_GE(std::abs(plate - ink), 200) << label.text;
        }
    }
}

/// Two spectrum graphs in one editor, as the two channels are: the comparison's, whose labels are laid out first, and a
/// second one, each with one peak.
class TwoGraphsPeaks : public SpectrumPainting {
protected:
    TwoGraphsPeaks() {
        settings.enabled = false;
        settings.comparison.enabled = settings.comparison.peaks = true;
        settings.comparison.SetColor(kRed);
        CreateEditor();
        // The second graph reads the test's own spectrum through this pointer, so SetPeaks can
        // refill it without the analyzer.
        second.spectrum = &secondSpectrum;
        second.showPeaks = true;
        second.showStrip = false;
        second.ownColor = kGreen;
        editor->AddGraph(second);
    }

    void SetPeaks(int point, float magnitude, int secondPoint, float secondMagnitude) {
        settings.comparisonSpectrum = Flat(0.01f);
        settings.comparisonSpectrum[point] = magnitude;
        secondSpectrum = Flat(0.01f);
        secondSpectrum[secondPoint] = secondMagnitude;
    }

    /// Of the inside of the comparison's label, with the second graph at that opacity.
    std::vector<YColor> PlateInside(float secondOpacity) {
        // The second graph's labels are laid out at either opacity, so two calls differ in how
        // strongly its curve and pointer show through the first label. Without a label, at()
        // throws.
        second.opacity = secondOpacity;
        Repaint();
        return Pixels(std::array{Graph(0).GetPeakLabels().at(0).box.Shrunk(1, 1)});
    }

    SpectrumGraph second{*analyzer};
    DisplaySpectrum secondSpectrum;
};

TEST_F(TwoGraphsPeaks, NoLabelCoversTheOtherGraphsDotOrPointer) {
    ShowPlot({301, 181});
    struct Case {
        int point;
        float magnitude;
        int secondPoint;
        float secondMagnitude;
        const char* what;
    };
    const Case cases[]{
        // Some thirty pixels to the right of the first peak and twenty above it, where its label would go.
        {500, 0.1f, 602, 0.215f, "dot"},
        // A little higher and to the right, near the left edge: above the first, the second label's pointer would run
        // across the first label.
        {70, 0.1f, 135, 0.112f, "pointer"},
    };
    for (const auto& [point, magnitude, secondPoint, secondMagnitude, what] : cases) {
        SetPeaks(point, magnitude, secondPoint, secondMagnitude);
        // The faint picture is taken first and the full one last, so the labels read below are
        // those of the full painting.
        const std::vector<YColor> withoutPointers = PlateInside(0.01f), withPointers = PlateInside(1);
        const auto& first = Graph(0).GetPeakLabels();
        const auto& other = second.GetPeakLabels();
        ASSERT_EQ(first.size(), 1u) << what;
        ASSERT_EQ(other.size(), 1u) << what;
        for (const auto& [label, dot] : {std::pair{first[0], other[0]}, {other[0], first[0]}})
            EXPECT_FALSE(label.box.Intersects(YRect{dot.peak.x, dot.peak.y, dot.peak.x, dot.peak.y}.Grown(2, 2)))
                << what << " " << label.text;
        EXPECT_FALSE(first[0].box.Intersects(other[0].box)) << what;
        for (const auto& [label, under] : {std::pair{first[0], other[0]}, {other[0], first[0]}}) {
            const auto pointer = PointerOf(label);
            for (std::size_t a = 0; a < 2; ++a)
                EXPECT_FALSE(SegmentMeetsBox(pointer[a], pointer[a + 1], under.box)) << what << " " << label.text;
        }

        // Under a plate all but opaque, a pointer or a curve changes the inside by a few levels only.
        ASSERT_EQ(withPointers.size(), withoutPointers.size());
        // The largest change in a colour channel over the whole inside of the label. Up to 40 of
        // 255 passes as showing through the plate, while a pointer painted over it would change
        // far more.
        int most = 0;
        for (std::size_t index = 0; index < withPointers.size(); ++index)
            for (const auto& [a, b] : {std::pair{withPointers[index].r, withoutPointers[index].r},
                                       {withPointers[index].g, withoutPointers[index].g},
                                       {withPointers[index].b, withoutPointers[index].b}})
                most = std::max(most, std::abs(a - b));
        EXPECT_LE(most, 40) << what;
    }
}

TEST_F(SpectrumPainting, TheReadoutBesideThePointerLeavesTheStripInSight) {
    average.showColorValues = true;
    struct Readout : YGraph {
        // Painting is when the readout is set, so switching it on takes effect with the next
        // Repaint.
        void Paint(YGraphEditor& editor, YDrawer&) override {
            if (shown) editor.SetLabel(u"1.00 kHz, -3.00 dB\n2.00 kHz, +6.00 dB", {});
        }
        bool shown = false;
    } readout;
    CreateEditor();
    editor->AddGraph(readout);
    ShowPlot({301, 181});
    FeedSine(2000, static_cast<int>(rate) / 2);
    const YRect plot = editor->GetPlotArea(), strip{plot.left, plot.bottom - 10, plot.right, plot.bottom};
    // Three pixels above the bottom edge the pointer is inside the strip, where a readout placed
    // beside it without regard would cover the strip.
    MoveTo(*editor, YPoint{plot.left + 100, plot.bottom - 3});
    Repaint();
    const std::vector<YColor> alone = Pixels(std::array{strip}), plotAlone = Pixels(std::array{plot});
    readout.shown = true;
    Repaint();
    EXPECT_EQ(Pixels(std::array{strip}), alone);
    // This shows that the readout was painted at all, just in another place.
    EXPECT_NE(Pixels(std::array{plot}), plotAlone);
}

TEST_F(SpectrumPainting, StripsOfShownGraphsStackAndTheRightChannelIsAShadeApart) {
    settings.channelMode = YSpectralAnalyzerChannelMode::LeftAndRight;
    average.SetColor(YColor::FromArgb(0xff0000ac));
    for (AnalyzerGraphSettings& graph : settings.graphs) graph.showColorValues = true;
    AnalyzerGraphSettings& maximum = settings.Graph(AnalyzerGraph::Maximum);
    maximum.enabled = maximum.showColorValuesFill = true;
    settings.comparison.enabled = settings.comparison.showColorValues = true;
    settings.comparisonSpectrum = Flat(1);
    // Only the last stop has a colour, so of the strips the comparison's, at full level, turns red
    // and those of the silent graphs stay clear.
    settings.sonogramColors.stops = {YColor{}, YColor{}, YColor{}, YColor{}, kRed};
    analyzer->Reinitialize(true);
    ShowPlot();

    EXPECT_EQ(editor->GetGraphs().size(), 10u);
    EXPECT_EQ(Graph(1).ownColor.b, 172);
    // The right channel takes 64 off the blue of the left, 172 - 64 = 108.
    EXPECT_EQ(Graph(2).ownColor.b, 108);
    // The red strip is found from 21 to 29 pixels above the bottom and neither at 15 nor at 35, so
    // it rests on the strips of the other shown graphs.
    for (auto [y, red] : {std::pair{15, false}, {21, true}, {29, true}, {35, false}})
        EXPECT_EQ(IsReddish(PlotPixel(55, y)), red) << y;
}

TEST_F(SpectrumPainting, TheAxesAreTheAnalyzersOnlyWhereItsOwnerSaysSo) {
    CreateEditor();
    // The horizontal value is the logarithm of the frequency. 450 Hz lies 1200 * log2(450 / 440),
    // or 39 cents, above A4.
    EXPECT_EQ(editor->FormatValue(std::log10(450), -12), u"450 Hz\nA4 (+39 cents)\n-12.00 dB");
    EXPECT_FALSE(editor->options.rightLabels);

    const auto& behindCurve =
        window.Add<CustomGraphEditor>(*analyzer, AnalyzerViewOptions{.leftAxisLabels = false, .rightAxisLabels = true});
    EXPECT_EQ(behindCurve.rightAxis.range, (GraphRange{-60, 0}));
    EXPECT_EQ(behindCurve.yAxis.range, GraphRange{});
    // This editor was added without CreateEditor, which switches the label off by itself, so here
    // the result comes from the view options.
    EXPECT_FALSE(behindCurve.options.cursorLabel);
}

/// A frame of a sine at 2 kHz is red in column 200, and one of silence is clear.
class Sonogram : public AnalyzerViewTest {
protected:
    // Windows of 1024 samples without overlap or averaging make one row out of every 1024 samples,
    // which shows that frame alone. The curves are off, so red comes from the sonogram.
    Sonogram() {
        settings.enabled = false;
        settings.sonogramEnabled = true;
        settings.fftSizePow = 10;
        settings.overlapPow = 0;
        settings.averageLength = 0;
        analyzer->Reinitialize(true);
        ShowPlot();
    }

    // The flag serves as the amplitude, 1 for a full sine and 0 for silence.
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
    // The plot holds 121 rows, numbered 0 to 120, and 222 are fed in all, so the storage is reused
    // from its start. At the end the older sounding row would be at 121 and has left, while the
    // younger one is the topmost.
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
    // With the next frame 126 wait for one painting, more than the 121 rows there are. The oldest
    // of them have to be skipped, and the 60 red rows of before must be gone.
    FeedRows(125, false);
    FeedRows(1, true);
    EXPECT_EQ(RedRows(), std::vector{0});
}

TEST_F(Sonogram, RendersOldRowsAnewForAnotherWidthGainOrColour) {
    FeedRows(1, true);
    EXPECT_EQ(RedRows(), std::vector{0});
    // At twice the width 2000 Hz moves to column 400, and column 200 now stands for 200 Hz, where
    // the tone has left no trace.
    ShowPlot({601, 121});
    EXPECT_EQ(RedRows(400), std::vector{0});
    EXPECT_TRUE(RedRows(200).empty());

    settings.gain = -40;
    EXPECT_TRUE(RedRows(400).empty());
    // Taking the gain back restores the row, so gain and colours are applied when a row is
    // rendered and the stored frame is left as it was.
    settings.gain = 0;
    EXPECT_EQ(RedRows(400), std::vector{0});
    settings.sonogramColors.stops.back() = kGreen;
    EXPECT_TRUE(RedRows(400).empty());
}

TEST_F(Sonogram, StartsEmptyAfterBeingSwitchedOffAndOnBetweenTwoPaintings) {
    FeedRows(5, true);
    EXPECT_EQ(RedRows().size(), 5u);
    // There is no painting between off and on, so the editor finds the sonogram enabled both
    // before and after and cannot tell from the switch that the old rows are void.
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
