/*
 * Checks the evaluation of a curve drawn through control points: its values, slopes, bulk fills,
 * rounded corners and handles. The computer remembers the segment it has reached and moves only
 * forward, so rising positions, a Rewind or a fresh copy are needed for right values. Curve builds
 * a computer from bare points, and ExpectValues compares a list of positions with results worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include "audio/dsp/YEnvelopeComputer.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

using Point = YEnvelope::Point;
using enum YEnvelope::PointType;
using Values = std::vector<double>;

YEnvelopeComputer Curve(std::vector<Point> points) {
    return YEnvelopeComputer(YEnvelope{std::move(points)});
}

void ExpectValues(YEnvelopeComputer curve, const Values& xs, const Values& ys) {
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(curve.GetValue(xs[i]), ys[i], 1e-6) << "at " << xs[i];
}

TEST(EnvelopeComputer, IsLevelBeyondItsPointsAndJumpsBetweenCloseOnes) {
    ExpectValues(YEnvelopeComputer(YEnvelope{.minY = 2, .maxY = 6}), {-1, 9}, {4, 4});
    ExpectValues(Curve({{0.5, 0.25}}), {0, 1}, {0.25, 0.25});
    // The points at 2 and 2 + 9e-9 are too close for a ramp: at 2 + 8e-9 the value is still 4,
    // where a ramp would give about 7.6.
    ExpectValues(Curve({{1, 2}, {2, 4}, {2 + 9e-9, 8}, {3, 6}}), {-1e300, 1.5, 2 + 8e-9, 2 + 9e-9, 3, INFINITY},
                 {2, 3, 4, 8, 6, 6});
}

TEST(EnvelopeComputer, ShapesSegmentsByTypeAtAnyWidthAndPlace) {
    struct Case {
        YEnvelope::PointType type;
        double c, cx, progress, rise;
    };
    // At this c the exponent is 2 and Mode3 a quarter circle: progress .6 rises by 1 - sqrt(1 -
    // .36) = .2. With -circle the exponent is 1/2, and progress .25 rises by 1 - (1 - sqrt(.25))^2
    // = .75.
    const double circle = std::log(2) / 3;
    const Case cases[] = {
        {Mode1, 1, 0, .5, .25},        {Mode1, -1, 0, .5, .75},      {Mode2, 0, 1, .3, .3},
        {Mode2, .5, 0, .5, .28125},    {Mode2, -.5, 0, .5, .71875},  {Mode3, circle, 0, .6, .2},
        {Mode3, -circle, 0, .25, .75}, {Free1, 1, 0, .5, .75},       {Free1, 1, -1, .25, .75},
        {Free1, 1, -1, 0, 0},          {Free1, -1, 1, .75, .25},     {Free1, .4, .4, .3, .3},
        {Double1, 1, 0, .25, .03125},  {Double1, 1, 0, .75, .96875}, {Double1, -.7, 0, .5, .5},
        {Smooth1, 0, 0, .25, .15625},  {Smooth2, 1, 0, .25, .15625}, {Stairs, .125, 0, .9, 0},
        {Stairs, .25, 0, .3, .25},     {Stairs, -.25, 0, .99, .75},  {Pulses, .25, 0, .1, 1},
        {Pulses, .25, 0, .9, 0},       {Pulses, -.25, 0, .1, 0},     {Pulses, 0, 0, .6, 1},
        {Saw, .25, 0, .3, .2},         {Saw, -.25, 0, .3, .8},       {Triangles, 0, 0, .3, .3},
        {Triangles, .25, 0, .2, .6},   {Sines, 0, 0, 1. / 3, .25},   {Sines, -.25, 0, 1. / 7, 0},
    };
    for (const Case& each : cases) {
        for (const double width : {2.0, 1e-5}) {
            YEnvelopeComputer curve =
                Curve({{.x = 4, .y = 3, .cx = each.cx, .c = each.c, .type = each.type}, {4 + width, 1}});
            EXPECT_NEAR(curve.GetValue(4 + each.progress * width), 3 - 2 * each.rise, 1e-8) << "case " << &each - cases;
        }
    }
    EXPECT_YEXCEPTION(Curve({{.type = YEnvelope::PointType{12}}, {1, 1}}), u"Invalid control point type.");
}

TEST(EnvelopeComputer, SlopesAndFillsAgreeWithTheValuesOfEveryType) {
    for (int type = 0; type < YEnvelope::kPointTypeCount; ++type) {
        SCOPED_TRACE(type);
        const Point shaped{.x = 1, .cx = .3, .c = -.4, .smoothX1 = .2, .type = YEnvelope::PointType{type}};
        // The two segments from 3 to 3.002 lie between neighbouring samples, at about 2.9965 and
        // 3.0082, so a fill has to pass over both in one step.
        YEnvelopeComputer curve = Curve({{0, .5}, shaped, {3, 1}, {3.001, 0}, {3.002, .5}}), copy = curve;
        constexpr double kStart = -0.2003, kStep = 0.01171;
        Values doubles(300);
        std::vector<float> floats(300);
        curve.Fill(doubles, kStart, kStep);
        curve.Rewind(kStart);
        curve.FillFloat(floats, kStart, kStep);
        for (int i = 0; i < 300; ++i) {
            const double x = kStart + i * kStep, before = copy.GetValue(x - 1e-7), value = copy.GetValue(x);
            ASSERT_NEAR(doubles[i], value, 1e-9) << x;
            ASSERT_FLOAT_EQ(floats[i], value) << x;
            ASSERT_NEAR(copy.GetSlope(x), (value - before) / 1e-7, 1e-3) << x;
        }
    }
}

TEST(EnvelopeComputer, FillGivesAValueOnAnEdgeToTheEarlierStairButTheLaterSegment) {
    Values values(10);
    // Stairs .25 wide have edges at .25, .5 and .75, where the lower stair still counts: 0, 1, 2.
    // At 1 the segment itself ends and the value is 4.
    Curve({{.c = .25, .type = Stairs}, {1, 4}}).Fill(values, 0, 0.125);
    EXPECT_EQ(values, (Values{0, 0, 0, 1, 1, 2, 2, 3, 4, 4}));
}

TEST(EnvelopeComputer, GoesBackOnlyAfterARewind) {
    YEnvelopeComputer curve = Curve({{0, 0}, {4, 4}, {8, 4}});
    curve.GetValue(5);
    EXPECT_EQ(curve.GetValue(3), 4);
    curve.Rewind(3);
    EXPECT_EQ(curve.GetValue(3), 3);
}

TEST(EnvelopeComputer, SmoothSegmentsTakeTheirSlopesFromTheirNeighbours) {
    const auto slopeAt = [](std::vector<Point> points, double x) { return Curve(std::move(points)).GetSlope(x); };
    const std::vector<Point> between{{0, 0}, {.x = 1, .y = 2, .type = Smooth1}, {2, 1}, {3, -2}};
    EXPECT_NEAR(slopeAt(between, 1), 2, 1e-6);
    EXPECT_NEAR(slopeAt(between, 2 - 1e-9), -3, 1e-6);
    EXPECT_NEAR(slopeAt({{.type = Smooth1}, {.x = 1, .y = 1, .type = Smooth2}, {2, 3}}, 1 - 1e-9), 0, 1e-6);
    // Each of the four teeth climbs the full height of 1 in a width of .25, hence 4 rather than
    // the overall slope of 1.
    EXPECT_NEAR(slopeAt({{.c = .25, .type = Saw}, {.x = 1, .y = 1, .type = Smooth1}, {2, 0}}, 1), 4, 1e-6);

    // Smooth2 is level at a bottom, while at a peak it takes the mean of the slopes on both sides:
    // (3 - 1) / 2 = 1.
    EXPECT_EQ(slopeAt({{0, 1}, {.x = 1, .y = 0, .type = Smooth2}, {2, 3}}, 1), 0) << "a bottom";
    EXPECT_EQ(slopeAt({{0, 0}, {.x = 1, .y = 3, .type = Smooth2}, {2, 2}}, 1), 1) << "a peak";
}

TEST(EnvelopeComputer, Mode3HasASlopeAtItsStart) {
    EXPECT_EQ(Curve({{.x = 1, .c = .5, .type = Mode3}, {2, 1}}).GetSlope(1), 0);
}

TEST(EnvelopeComputer, RoundsCornersOverTheirSmoothingZones) {
    const auto roof = [](Point top) {
        top.x = top.y = 2;
        return Curve({{0, 0}, top, {6, 0}});
    };
    // A parabola from (1, 1) to (3, 1.5); an arc to (4, 1) about the corner; a cubic with the same ends and slopes.
    ExpectValues(roof({.smoothX1 = 1}), {1, 2, 3}, {1, 1.625, 1.5});
    // The arc has its control point in the corner: halfway, x is (1 + 2 * 2 + 4) / 4 = 2.25 and y
    // is (1 + 2 * 2 + 1) / 4 = 1.5.
    ExpectValues(roof({.flags = YEnvelope::LockSides, .smoothX1 = 1}), {1, 2.25, 4}, {1, 1.5, 1});
    ExpectValues(roof({.flags = 0, .smoothX1 = 1, .smoothX2 = 1, .smoothingType = YEnvelope::SmoothingType::Mode2}),
                 {1, 2.5, 4}, {1, 1.5625, 1});
    // Without a zone on the left the curve leaves the corner with the incoming slope of 1: at the
    // middle, 1.5 + 2 * (1 + .5) / 8 = 1.875.
    ExpectValues(roof({.flags = 0, .smoothX1 = 0, .smoothX2 = 1}), {2, 3, 4}, {2, 1.875, 1});
    ExpectValues(Curve({{.smoothX1 = 1}, {.x = 2, .y = 2, .smoothX1 = 1}}), {-1, 0, 1, 2, 3}, {0, .25, 1, 1.75, 2});
}

TEST(EnvelopeComputer, KnowsWhereItEndsInZero) {
    EXPECT_EQ(Curve({{0, 0}, {1, 1}, {2, 0}, {3, 0}}).GetZeroFromX(), 2);
    EXPECT_EQ(Curve({{0, 1}, {.x = 2, .smoothX1 = 1}, {4, 0}}).GetZeroFromX(), 3);
    EXPECT_EQ(Curve({{0, 0}, {1, 1}}).GetZeroFromX(), YEnvelope::kEndless);
}

TEST(EnvelopeComputer, PutsCurvatureHandlesOnTheCurveOrAtTheControlPoint) {
    const YEnvelope envelope{{{.c = 1, .type = Mode1}, {.x = 2, .y = 4, .cx = .5, .c = -1, .type = Free1}, {6, 0}}};
    YEnvelopeComputer curve(envelope);
    curve.GetValue(9);
    const CurvePoint onCurve = curve.GetCurvatureHandle(envelope, 0), free = curve.GetCurvatureHandle(envelope, 1);
    // Mode1 has its handle on the curve at the middle, 4 * .25 = 1 above the start. For Free1 it
    // lies off the centre (4, 2) by cx and c times half the extents, 2 and -2, which gives (5, 4).
    EXPECT_EQ((Values{onCurve.x, onCurve.y, free.x, free.y}), (Values{1, 1, 5, 4}));
}

TEST(EnvelopeComputer, ManyPositionsAtOnceGiveWhatOneAtATimeDoes) {
    YEnvelope envelope{.maxX = YEnvelope::kPointTypeCount};
    // One point more than there are types, so that each type has a segment to shape.
    for (int i = 0; i <= YEnvelope::kPointTypeCount; ++i) {
        const auto type = static_cast<YEnvelope::PointType>(i % YEnvelope::kPointTypeCount);
        envelope.points.push_back({.x = 1.0 * i, .y = i % 3 / 2.0, .c = 0.4, .smoothX1 = i % 2 * 0.3, .type = type});
    }
    // They reach beyond both ends, and fall on every point.
    std::vector<double> positions, values(112);
    for (int i = -8; i < 104; ++i) positions.push_back(i / 8.0);

    YEnvelopeComputer atOnce(envelope), singly(envelope);
    atOnce.GetValues(values, positions);
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_EQ(values[i], singly.GetValue(positions[i])) << positions[i];
}

}  // namespace
}  // namespace ondrima
