/*
 * Checks how an envelope and an ADSR object appear to a host as a row of numbered parameters
 * between 0 and 1. Both fixtures point a record at their object and load it into a rig; a test
 * then writes positions through the rig and looks at what became of the object. In the other
 * direction, an editor's event ends up as entries in the rig's list of sent values. The expected
 * numbers pin down the index layout, the mapping and limits of the values, and how many change
 * notices go out.
 */
#include <gtest/gtest.h>

#include "ParameterRig.h"
#include "base/core/Random.h"

namespace ondrima {
namespace {

struct Editor final : CompoundEditor {
    void ShowChanges() override { ++shown; }
    YEvent<>& GetEditEvent() override { return OnEdit; }

    int shown = 0;
    YEvent<> OnEdit;
};

struct EnvelopeParameters : testing::Test {
    enum { X = 4, Y, Curvature, Smoothness };  // Of the middle point.

    EnvelopeParameters() {
        envelope.maxX = 10;
        envelope.minY = -1;
        envelope.points = {{.x = 2}, {.x = 5}, {.x = 8}};
        record.name = "Shape";
        record.object = &envelope;
        record.OnChange.Connect(&rig.effect, [this] { ++curveChanges; });
        rig.Load({}, {&record});
    }

    // Destruction runs in reverse order, so the rig goes before the record it was given, and the
    // record before the envelope it points to.
    YEnvelope envelope;
    YCompoundParameterInfo record;
    ParameterRig rig;
    int curveChanges = 0;
};

TEST_F(EnvelopeParameters, MoveAPointAndReadItBack) {
    // Four parameters a point make 20 values enough for five points, though the envelope has
    // three; the middle one owns indexes 4 to 7.
    ASSERT_EQ(rig.GetValueCount(), 20);
    const std::tuple<int, const char16_t*, const char16_t*> cases[]{
        {X, u"Shape - Point 2 X", u"25.0%"},
        {Y, u"Shape - Point 2 Y", u"25.0%"},
        {Curvature, u"Shape - Point 2 curvature", u"-50.0%"},
        {Smoothness, u"Shape - Point 2 smoothness", u"25.0%"},
    };
    for (const auto& [index, identifier, text] : cases) {
        rig.SetParameter(index, 0.25, false);
        EXPECT_EQ(rig.GetParameterID(index), identifier);
        EXPECT_EQ(rig.GetParameter(index), 0.25);
        EXPECT_EQ(rig.At(0).GetParameterValueName(index), text);
        EXPECT_EQ(rig.At(0).ParseParameterValueName(index, text), 0.25);
    }
    // Position 0.25 gives x = 0.25 * 10 = 2.5, and y and curvature -1 + 0.25 * 2 = -0.5. Without
    // the ramp flag, smoothness goes to both sides of the point.
    EXPECT_EQ(envelope.points[1], (YEnvelope::Point{.x = 2.5, .y = -0.5, .c = -0.5, .smoothX1 = .25, .smoothX2 = .25}));
    EXPECT_EQ(rig.effect.lastChanged, -1);
    EXPECT_EQ(curveChanges, 4);
}

TEST_F(EnvelopeParameters, StopAtTheNeighbours) {
    rig.SetParameter(X, 0, false);
    // The neighbours sit at 2 and 8, and the point stops 1e-10 short of them, so the order of the
    // points survives even the extreme positions.
    EXPECT_EQ(envelope.points[1].x, 2 + 1e-10);
    rig.SetParameter(X, 1, false);
    EXPECT_EQ(envelope.points[1].x, 8 - 1e-10);
    EXPECT_EQ(envelope.points.size(), 3u);
}

TEST_F(EnvelopeParameters, RespectFixedLockedAndMissingPoints) {
    envelope.points[0].flags = YEnvelope::Locked;
    envelope.points[1].flags = YEnvelope::FixedX;
    envelope.points[2].flags = YEnvelope::FixedY;
    YEnvelope expected = envelope;
    expected.points[1].y = 1;
    // No neighbour stands to the right of the last point, so position 1 takes it all the way to
    // maxX.
    expected.points[2].x = 10;
    for (const int place : {1, 2}) {
        YEnvelope::Point& point = expected.points[place];
        point.c = point.smoothX1 = point.smoothX2 = 1;
    }
    for (int index = 0; index < 20; ++index) rig.SetParameter(index, 1, false);
    EXPECT_EQ(envelope, expected);
    // Three existing points with four parameters each make 12, so writes refused by a lock or a
    // fixed axis count as well, while the eight for absent points do not.
    EXPECT_EQ(curveChanges, 12);
    // Index 14 is 4 * 3 + 2, the curvature of a fourth point that does not exist; it reads as 0
    // and has no text.
    EXPECT_EQ(rig.GetParameter(14), 0);
    EXPECT_EQ(rig.At(0).GetParameterValueName(14), u"");
    rig.At(0).Randomize(1);
    EXPECT_EQ(envelope, expected);
}

TEST_F(EnvelopeParameters, ARampReachesTheSoundButKeepsTheRightSmoothing) {
    envelope.points[1].smoothX2 = 0.9;
    rig.SetParameter(Smoothness, 0.3, true);
    EXPECT_EQ(envelope.points[1].smoothX1, 0.3);
    EXPECT_EQ(envelope.points[1].smoothX2, 0.9);
    EXPECT_EQ(curveChanges, 1);
}

TEST_F(EnvelopeParameters, TalkToTheirEditorInBothDirections) {
    rig.At(0).ConnectEditor();
    rig.SetParameter(Y, 1, false);
    // No editor was set when the adapter was connected, so there is nothing to redraw and no
    // update is requested.
    EXPECT_EQ(rig.needsUpdate, nullptr);

    Editor editor;
    record.editor = &editor;
    rig.SetParameter(Y, 0.75, false);
    // The write merely marks the adapter; the editor is redrawn when UpdateEditor is called
    // afterwards.
    ASSERT_EQ(rig.needsUpdate, &rig.At(0));
    rig.At(0).UpdateEditor();
    EXPECT_EQ(editor.shown, 1);

    rig.At(0).ConnectEditor();
    // Connecting twice must not double the reports: one edit sends 20 values, not 40.
    rig.At(0).ConnectEditor();
    editor.OnEdit.Fire();
    ASSERT_EQ(rig.sent.size(), 20u);
    EXPECT_EQ(rig.sent[Y], (std::pair<int, double>(Y, 0.75)));
}

struct ADSRParameters : testing::Test {
    ADSRParameters() {
        record.object = &adsr;
        rig.Load({}, {&record});
    }

    void ExpectPoints(std::vector<std::pair<double, double>> expected) {
        // A failed ASSERT leaves just this helper, which keeps the loop from indexing past a
        // shorter list of points.
        ASSERT_EQ(adsr.envelope.points.size(), expected.size());
        for (std::size_t place = 0; const auto& [x, y] : expected) {
            EXPECT_NEAR(adsr.envelope.points[place].x, x, 1e-12) << place;
            EXPECT_NEAR(adsr.envelope.points[place++].y, y, 1e-12) << place;
        }
        // The computer has to be rebuilt along with the points, so its end must agree with the
        // last of them.
        EXPECT_DOUBLE_EQ(adsr.computer.GetMaxX(), expected.back().first);
    }

    YADSR adsr;
    YCompoundParameterInfo record;
    ParameterRig rig;
};

TEST_F(ADSRParameters, ShowAndParseEachKindOfSetting) {
    ASSERT_EQ(rig.GetValueCount(), 11);
    const std::tuple<int, const char16_t*, double, const char16_t*> cases[]{
        {0, u"Delay", 0, u"0 ms"},
        {1, u"Attack", 0.5, u"625 ms"},
        {5, u"Sustain", 0.5, u"50.0%"},
        {7, u"Attack shape", 0.25, u"-50.0%"},
        {10, u"Reserved", 0.125, u"0.125000"},
    };
    for (const auto& [index, name, position, text] : cases) {
        rig.SetParameter(index, position, false);
        EXPECT_EQ(rig.GetParameterID(index), name);
        EXPECT_DOUBLE_EQ(rig.GetParameter(index), position);
        EXPECT_EQ(rig.At(0).GetParameterValueName(index), text);
        EXPECT_EQ(rig.At(0).GetParameterValueNameFrom01(index, position), text);
        EXPECT_DOUBLE_EQ(rig.At(0).ParseParameterValueName(index, text), position);
    }
    EXPECT_EQ(rig.effect.changes, 4) << "the reserved one tells nobody";
    EXPECT_EQ(adsr.ends.attack, 0.625);
    // The curvature in the point has the opposite sign to the setting: position 0.25 shows as -50%
    // and is stored here as 0.5.
    EXPECT_EQ(adsr.envelope.points[0].c, 0.5);
    EXPECT_EQ(rig.At(0).ParseParameterValueName(1, "-5"), 0);
}

TEST_F(ADSRParameters, BuildOnlyTheStagesThatExist) {
    adsr.attack = 1;
    adsr.decay = 2;
    adsr.release = 4;
    adsr.UpdateEnvelope();
    // At full sustain the decay adds no point of its own: its 2 and a fixed 0.05 of sustain follow
    // the attack, 1 + 2 + 0.05 = 3.05, and the release ends at 7.05.
    ExpectPoints({{0, 0}, {1, 1}, {3.05, 1}, {7.05, 0}});
    adsr.delay = adsr.hold = adsr.sustain = 0.5;
    adsr.timeScale = 2;
    adsr.UpdateEnvelope();
    // Every length is doubled, the fixed sustain stretch included: delay ends at 1, attack at 3,
    // hold at 4, decay at 8, sustain at 8.1 and release at 16.1.
    ExpectPoints({{0, 0}, {1, 0}, {3, 1}, {4, 1}, {8, 0.5}, {8.1, 0.5}, {16.1, 0}});
}

TEST_F(ADSRParameters, StayFiniteWhenEveryTimeIsZero) {
    for (int index = 0; index < 6; ++index) rig.SetParameter(index, 0, false);
    rig.SetParameter(6, 1, false);
    // Interpolating across a stage without width would divide by zero, and isfinite catches both
    // the infinity and the NaN that could follow.
    for (const double x : {0.0, 0.01, 0.05, 1.0}) EXPECT_TRUE(std::isfinite(adsr.computer.GetValue(x))) << x;
}

TEST_F(ADSRParameters, JoinADrawnReleaseToTheEndOfADrawnAttack) {
    adsr.customShape = true;
    adsr.delay = 9;
    adsr.attack = 2;
    adsr.release = 4;
    adsr.customAttack.points = {{.x = 0, .y = 0}, {.x = 1, .y = 0.5}};
    adsr.customRelease.points = {{.x = 0, .y = 1}, {.x = 0.5, .y = 0.6}, {.x = 1, .y = 0.2}};
    adsr.UpdateEnvelope();
    // The delay of 9 is ignored here. The release is rescaled from its own range of 1 to 0.2 onto
    // 0.5 to 0, so its middle height becomes (0.6 - 0.2) / 0.8 * 0.5 = 0.25.
    ExpectPoints({{0, 0}, {2, 0.5}, {2.05, 0.5}, {4.05, 0.25}, {6.05, 0}});
}

TEST_F(ADSRParameters, AreDrawnAfreshButForTheDelay) {
    adsr.delay = 3;
    SetRandomState(1);  // 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464, 5705, 28145
    rig.At(0).Randomize(0);
    const auto square = [](double draw) { return std::pow(draw / 32767, 2); };
    EXPECT_DOUBLE_EQ(adsr.ends.attack, 3 + 0.1 * square(41));
    // The order of the draws is part of the expectation: release takes the fourth, sustain the
    // fifth, attack shape the seventh and release shape the eleventh. An added or swapped draw
    // shifts them.
    EXPECT_DOUBLE_EQ(adsr.release, 10 * square(26500));
    EXPECT_DOUBLE_EQ(adsr.sustain, 19169.0 / 32767);
    EXPECT_DOUBLE_EQ(adsr.attackShape, square(11478));
    EXPECT_DOUBLE_EQ(adsr.releaseShape, -square(5705));
    EXPECT_EQ(rig.effect.changes, 1);
}

}  // namespace
}  // namespace ondrima
