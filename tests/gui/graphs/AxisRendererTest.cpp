/*
 * Checks which marks the axis renderers make for a range and a step, and which of their labels
 * survive being laid out in a given room. BuildMarks or the constructor makes the marks first;
 * Place then runs ComputeLabels, which yields labels with rectangles and bare ticks. Positions are
 * fractions of the axis, coordinates are pixels, and a vertical axis counts its fractions from the
 * bottom. The output points to label items instead of copying them, so the tests read one result
 * before they place the same axis again.
 */
#include <gtest/gtest.h>

#include <bit>

#include "base/core/NumberText.h"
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

// The style and the drawer end with this call, so the output must not need them later. The 10 is
// the distance in pixels that labels keep.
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

// Marks are the multiples of the step inside the range, not steps counted from its lower end: -13
// to 13 by 6 begins at -12, which is 1 / 26 of the way up. An empty range at 0 puts its one mark
// in the middle, at 0.5. A step of 0 and numbers too large to count through give no marks.
TEST(AxisMarks, DecibelsRunThroughZeroAndSurviveAnyRange) {
    struct Case {
        double lowest, highest;
        int step;
        const char* labels;
        double firstPosition, lastPosition;
    };
    for (const Case& c : {Case{-12, 12, 6, "-12;-6;0;6;12;", 0, 1},
                          {-13, 13, 6, "-12;-6;0;6;12;", 1.0 / 26, 25.0 / 26},
                          {-6.4, 6.4, 6, "-6;0;6;", 0.4 / 12.8, 12.4 / 12.8},
                          {-23.9, 23.9, 6, "-18;-12;-6;0;6;12;18;", 5.9 / 47.8, 41.9 / 47.8},
                          {-90, 20, 10, "-90;-80;-70;-60;-50;-40;-30;-20;-10;0;10;20;", 0, 1},
                          {3, 30, 10, "10;20;30;", 7.0 / 27, 1},
                          {-1, 1, 6, "0;", 0.5, 0.5},
                          {0, 0, 6, "0;", 0.5, 0.5},
                          {-12, 12, 0, "", 0, 0},
                          {-1e300, 1e300, 6, "", 0, 0},
                          {1e20, 1e20, 6, "", 0, 0}}) {
        YAxisRendererVolumedBValues axis;
        // Building twice shows that the second call replaces the marks of the first and drops
        // their unit.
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
    // The upper end is the largest 32-bit int, so counting on from it must not overflow.
    integers.BuildMarks(2147483646, 2147483647, 1);
    EXPECT_EQ(LabelsOf(integers), "2147483646;2147483647;");
}

TEST(AxisMarks, FrequenciesHaveMinorTicksOnlyWhileEveryLabelFits) {
    EXPECT_EQ(LabelsOf(YAxisRendererFrequencyLog(2, 4)), "100;200;500;1k;2k;5k;10k;");

    // The ends are log10 of the frequencies. Three decades on 900 pixels leave 300 for each,
    // enough for all ten labels, and the 6 unlabelled multiples in each decade make 18 ticks. The
    // last, 9 kHz, stands 300 * log10(450) from the left.
    YAxisRendererFrequencyLog axis(std::log10(20.0), std::log10(20000.0));
    const YAxisRendererOutput wide = Place(axis, {0, 0, 900, 15}, YDirection::Horizontal);
    EXPECT_EQ(wide.labels.size(), 10u);
    ASSERT_EQ(wide.ticks.size(), 18u);
    EXPECT_NEAR(wide.ticks.back().coordinate, 300 * std::log10(9000.0 / 20), 1e-9);

    // Where only the last label crowds, it alone gives way; where more do, a label a decade is left.
    const auto labelsOf = [](const YAxisRendererOutput& output) {
        std::string all;
        for (const YAxisRendererItem* label : output.labels) all += label->label->GetText().ToUTF8() + ";";
        return all;
    };
    const YAxisRendererOutput tight = Place(axis, {0, 0, 300, 15}, YDirection::Horizontal);
    EXPECT_EQ(labelsOf(tight), "20;50;100;200;500;1k;2k;5k;10k;");
    // The minor ticks are gone here; the one tick is the 20k mark, whose label gave way.
    ASSERT_EQ(tight.ticks.size(), 1u);
    EXPECT_EQ(tight.ticks[0].position, 1);
    const YAxisRendererOutput narrow = Place(axis, {0, 0, 200, 15}, YDirection::Horizontal);
    EXPECT_EQ(labelsOf(narrow), "100;1k;10k;");
    EXPECT_EQ(narrow.labels.size() + narrow.ticks.size(), 10u);
}

// A label is centred on its mark, except at the ends, where it is pushed inside. The one at 50
// would begin at 35, only 5 pixels after the first ends at 29, so every second label goes.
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
    EXPECT_EQ(cramped.labels[0]->labelRect, (YRect{0, 0, 29, 10})) << "The one left is that of the scale's zero.";
    EXPECT_TRUE(Place(axis, {0, 0, 20, 10}, YDirection::Horizontal).labels.empty()) << "None would be whole.";
}

// Whatever the room, the labels are those of every multiple of one step, and each stands at its own number.
TEST(AxisLabels, LieOnOneRegularStepAndStandAtTheirNumbers) {
    struct Case {
        double range;
        int step;
    };
    for (const auto [range, step] : {Case{30, 6}, {64, 6}, {23.9, 6}, {24, 6}, {1, 6}, {70, 10}}) {
        YAxisRendererVolumedBValues decibels;
        decibels.BuildMarks(-range, range, step, false);
        // The heights shrink, so the step found at one height is the lower bound for the next.
        int previousStep = step;
        for (const int height : {1000, 400, 200, 120, 80, 40, 20}) {
            const YAxisRendererOutput output = Place(decibels, {0, 0, 36, height}, YDirection::Vertical);
            ASSERT_FALSE(output.labels.empty()) << range << " in " << height;
            std::vector<int> numbers;
            for (const YAxisRendererItem* label : output.labels) {
                numbers.push_back(static_cast<int>(TextToDouble(label->label->GetText())));
                EXPECT_NEAR(label->coordinate, height - height * (numbers.back() + range) / (2 * range), 1e-9)
                    << range << " in " << height << ": " << numbers.back();
            }
            // One number gives no step to work out, and numbers[1] below would not exist.
            if (numbers.size() == 1) {
                EXPECT_EQ(numbers[0], 0) << range << " in " << height << ": the scale's zero is the last to go.";
                continue;
            }
            // Every multiple of the labels' step in the range has a label, but for the very ends, which may give
            // theirs up to a finer step where a coarser one would not hold them either; and the step grows as the room
            // shrinks.
            const int labelStep = numbers[1] - numbers[0];
            std::vector<int> expected;
            for (int number = 0; number <= range; number += labelStep) expected.push_back(number);
            for (int number = -labelStep; number >= -range; number -= labelStep)
                expected.insert(expected.begin(), number);
            // Forgives a missing end only if twice the step would miss it too. With a range of 30
            // and a step of 6, 30 % 12 is 6, so 30 may be absent; with 24 it is 0, so 24 must be
            // there. A range of 23.9 equals no whole number and gets no exception.
            std::erase_if(expected, [&, range = range](int end) {
                return std::abs(end) == range && !std::ranges::count(numbers, end) && end % (2 * labelStep) != 0;
            });
            EXPECT_EQ(numbers, expected) << range << " in " << height;
            EXPECT_GE(labelStep, previousStep) << range << " in " << height;
            EXPECT_EQ(labelStep % step, 0) << range << " in " << height;
            // Steps double, from 6 to 12 to 24; 18 is a multiple of 6 too, but fails here.
            EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(labelStep / step))) << range << " in " << height;
            previousStep = labelStep;
        }
    }
}

// Marks of -30 to 30 by 6 on 230 pixels are 23 apart, which leaves 13 between labels but only 8
// next to an end, where the label shifts by 5 to stay inside. On 300 pixels the marks are 30 apart
// and 15 are left there, so the ends stay.
TEST(AxisLabels, KeepTheEndsOfTheRangeWhereACoarserStepHoldsThem) {
    struct Case {
        double lowest, highest;
        int step, height;
        const char* labels;
    };
    // Labels 10 pixels high, 10 apart: one at an end of the axis lies beside its mark, which costs half a label.
    for (const Case& c : {Case{-24, 24, 6, 400, "-24;-18;-12;-6;0;6;12;18;24;"},
                          {-24, 24, 6, 180, "-24;-12;0;12;24;"},
                          {-60, 0, 10, 130, "-60;-40;-20;0;"},
                          // No step of 12 or 24 dB holds 30, so the finer step without the ends shows more.
                          {-30, 30, 6, 230, "-24;-18;-12;-6;0;6;12;18;24;"},
                          {-30, 30, 6, 300, "-30;-24;-18;-12;-6;0;6;12;18;24;30;"}}) {
        YAxisRendererVolumedBValues axis;
        axis.BuildMarks(c.lowest, c.highest, c.step, false);
        std::string shown;
        // The loop binds to a member of the temporary output, which keeps the whole output alive
        // until the loop ends.
        for (const YAxisRendererItem* label : Place(axis, {0, 0, 36, c.height}, YDirection::Vertical).labels)
            shown += label->label->GetText().ToUTF8() + ";";
        EXPECT_EQ(shown, c.labels) << c.lowest << " to " << c.highest << " in " << c.height;
    }
}

TEST(AxisLabels, RunUpwardsAndFollowTheZoom) {
    Quarters axis;
    // The view is the lower half, so fraction 0.5 reaches the top at 20 and 0.25 stands halfway,
    // at 120.
    const YAxisRendererOutput output = Place(axis, {0, 20, 36, 220}, YDirection::Vertical, {0, 0.5});
    ASSERT_EQ(output.labels.size(), 3u) << "The marks above the view have no labels.";
    EXPECT_EQ(output.labels[0]->labelRect, (YRect{0, 211, 36, 220}));
    EXPECT_EQ(output.labels[1]->labelRect, (YRect{0, 116, 36, 125}));
    EXPECT_EQ(output.labels[2]->coordinate, 20);
    EXPECT_EQ(output.labels[2]->labelRect, (YRect{0, 20, 36, 29})) << "Below its mark at the top of the axis.";

    YAxisRendererVolumedBValues decibels;
    decibels.BuildMarks(-24.5, 24.5, 6, true);  // The lowest mark lies 2 pixels above the bottom.
    const YAxisRendererOutput levels = Place(decibels, {0, 0, 36, 200}, YDirection::Vertical);
    // Centred on its mark the label would reach below 200, so it is moved up to end there.
    EXPECT_EQ(levels.labels.front()->labelRect, (YRect{0, 191, 36, 200}));
}

}  // namespace
}  // namespace ondrima
