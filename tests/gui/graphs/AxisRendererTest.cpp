#include <gtest/gtest.h>

#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/graphs/AxisKinds.h"
#include "support/common/Printers.h"
#include "support/gui/FakeDrawerStyle.h"

namespace ondrima {
namespace {

std::string LabelsOf(const YAxisRenderer& renderer) {
    std::string all;
    for (const YAxisRendererItem& mark : renderer.GetMarks()) all += mark.label->GetText().ToUTF8() + ";";
    return all;
}

YAxisRendererOutput Place(YAxisRenderer& renderer, const YRect& rect, YDirection direction, GraphRange visible = {}) {
    const FakeDrawerStyle style;
    YDrawerUsingStyle drawer(style, {});
    YAxisRendererOutput output;
    renderer.ComputeLabels(drawer, rect, direction, output, 10, visible);
    return output;
}

/// Five labels, 30 pixels wide and 10 high, at the quarters.
struct Quarters : YAxisRendererList {
    Quarters() {
        deliversTicks = true;
        for (const double position : {0.0, 0.25, 0.5, 0.75, 1.0}) AddMark(u"12345", position);
    }
};

TEST(AxisMarks, DecibelsRunThroughZeroAndSurviveAnyRange) {
    struct Case {
        double lowest, highest;
        int step;
        const char* labels;
        double firstPosition, lastPosition;
    };
    for (const Case& c : {Case{-12, 12, 6, "-12;-6;0;6;12;", 0, 1},
                          {-13, 13, 6, "-12;-6;0;6;12;", 1.0 / 26, 25.0 / 26},
                          {-6.4, 6.4, 6, "-6;0;6;", 0.4 / 12.8, 1},
                          {-1, 1, 6, "0;", 0.5, 0.5},
                          {0, 0, 6, "0;", 0, 0},
                          {-12, 12, 0, "", 0, 0},
                          {-1e300, 1e300, 6, "", 0, 0}}) {
        YAxisRendererVolumedBValues axis;
        axis.BuildMarks(0, 6, 6, true);
        EXPECT_EQ(LabelsOf(axis), "0 dB;6 dB;");
        axis.BuildMarks(c.lowest, c.highest, c.step, false);
        ASSERT_EQ(LabelsOf(axis), c.labels);
        if (axis.GetMarks().empty()) continue;
        EXPECT_NEAR(axis.GetMarks().front().position, c.firstPosition, 1e-12) << c.labels;
        EXPECT_NEAR(axis.GetMarks().back().position, c.lastPosition, 1e-12) << c.labels;
    }

    YAxisRendererPercents percents;
    percents.BuildMarks(-100, 100, 100);
    EXPECT_EQ(LabelsOf(percents), "-100%;0%;100%;");
    YAxisRendererIntegers integers;
    integers.BuildMarks(2147483646, 2147483647, 1);
    EXPECT_EQ(LabelsOf(integers), "2147483646;2147483647;");
}

TEST(AxisMarks, FrequenciesHaveMinorTicksOnlyWhileEveryLabelFits) {
    EXPECT_EQ(LabelsOf(YAxisRendererFrequencyLog(2, 4)), "100;200;500;1k;2k;5k;10k;");

    YAxisRendererFrequencyLog axis(std::log10(20.0), std::log10(20000.0));
    const YAxisRendererOutput wide = Place(axis, {0, 0, 900, 15}, YDirection::Horizontal);
    EXPECT_EQ(wide.labels.size(), 10u);
    ASSERT_EQ(wide.ticks.size(), 18u);
    EXPECT_NEAR(wide.ticks.back().coordinate, 300 * std::log10(9000.0 / 20), 1e-9);

    const YAxisRendererOutput narrow = Place(axis, {0, 0, 200, 15}, YDirection::Horizontal);
    EXPECT_LT(narrow.labels.size(), 10u);
    EXPECT_EQ(narrow.labels.size() + narrow.ticks.size(), 10u);
}

TEST(AxisLabels, AreDroppedWhereTheyWouldCrowd) {
    Quarters axis;
    const YAxisRendererOutput output = Place(axis, {0, 50, 200, 60}, YDirection::Horizontal);
    ASSERT_EQ(output.labels.size(), 3u);
    EXPECT_EQ(output.labels[0]->labelRect, (YRect{0, 50, 29, 60}));
    EXPECT_EQ(output.labels[1]->labelRect, (YRect{85, 50, 114, 60}));
    EXPECT_EQ(output.labels[2]->labelRect, (YRect{171, 50, 200, 60}));
    ASSERT_EQ(output.ticks.size(), 2u);
    EXPECT_EQ(output.ticks[0].position, 0.75);
    EXPECT_EQ(output.ticks[1].coordinate, 50);

    const YAxisRendererOutput cramped = Place(axis, {0, 0, 40, 10}, YDirection::Horizontal);
    ASSERT_EQ(cramped.labels.size(), 1u) << "The two ends keep their distance too.";
    EXPECT_EQ(cramped.labels[0]->labelRect, (YRect{11, 0, 40, 10}));
    EXPECT_TRUE(Place(axis, {0, 0, 20, 10}, YDirection::Horizontal).labels.empty()) << "None would be whole.";
}

TEST(AxisLabels, RunUpwardsAndFollowTheZoom) {
    Quarters axis;
    const YAxisRendererOutput output = Place(axis, {0, 20, 36, 220}, YDirection::Vertical, {0, 0.5});
    ASSERT_EQ(output.labels.size(), 3u) << "The marks above the view have no labels.";
    EXPECT_EQ(output.labels[0]->labelRect, (YRect{0, 211, 36, 220}));
    EXPECT_EQ(output.labels[1]->labelRect, (YRect{0, 116, 36, 125}));
    EXPECT_EQ(output.labels[2]->coordinate, 20);
    EXPECT_EQ(output.labels[2]->labelRect, (YRect{0, 20, 36, 29})) << "Below its mark at the top of the axis.";

    YAxisRendererVolumedBValues decibels;
    decibels.BuildMarks(-24.5, 24.5, 6, true);  // The lowest mark lies 2 pixels above the bottom.
    const YAxisRendererOutput levels = Place(decibels, {0, 0, 36, 200}, YDirection::Vertical);
    EXPECT_EQ(levels.labels.front()->labelRect, (YRect{0, 191, 36, 200}));
}

}  // namespace
}  // namespace ondrima
