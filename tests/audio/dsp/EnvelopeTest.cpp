/*
 * Checks a list of control points being kept in order, picked for editing commands, and carried to
 * and from XML. Store works in both directions, as the YXmlStore it is given saves or loads, so
 * the document tests compare either the resulting text or the resulting envelope. Loading replaces
 * the points that were there and turns odd attribute values into usable ones.
 */
#include <gtest/gtest.h>

#include "audio/dsp/YEnvelope.h"
#include "base/text/YXmlStore.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

using Point = YEnvelope::Point;
using Points = std::vector<Point>;
using enum YEnvelope::Flag;
using enum YEnvelope::PointType;

constexpr std::uint8_t kFixed = FixedX | FixedY;

TEST(Envelope, NormalisationClampsSeparatesAndSorts) {
    // Free points at one x are set this far apart, the earlier to the left: {.5, .5} becomes {.5 -
    // e, .5}. A FixedX point stays and its neighbour gives way; at the ends, where there is no
    // room, one of the two is dropped.
    constexpr double e = 1e-10;
    const std::pair<Points, Points> cases[] = {
        {{}, {}},
        {{{-3, 7}, {9, -1}}, {{0, 1}, {1, 0}}},
        {{{.5, 0}, {.5, 1}}, {{.5 - e, 0}, {.5, 1}}},
        {{{.5}, {.5}, {.5}}, {{.5 - e}, {.5 - e}, {.5}}},
        {{{0, 0}, {0, 1}}, {{0, 1}}},
        {{{.5, 0, FixedX}, {.5, 1}}, {{.5, 0, FixedX}, {.5 + e, 1}}},
        {{{1, 0, Locked}, {1, 1}}, {{1, 0, Locked}}},
        {{{.1}, {.8, 1}, {.6, 0}}, {{.1}, {.6 - e, 1}, {.6, 0}}},  // Dragged past its neighbour.
        {{{.8, 0, FixedX}, {.2, 0, Locked}, {.2, 1, kFixed}}, {{.2, 1, kFixed}, {.2, 0, Locked}, {.8, 0, FixedX}}},
    };
    for (const auto& each : cases) {
        YEnvelope envelope{each.first};
        envelope.NormalizePoints();
        EXPECT_TRUE(envelope.points == each.second) << "case " << &each - cases;
    }
}

TEST(Envelope, SmoothingBoundsReachHalfwayToTheNeighbours) {
    const YEnvelope envelope{{{0, 0, 0}, {2, 0, 0}, {8, 0, Proportional}, {10, 0, Proportional}}};
    // The point at 2 reaches halfway to 0 and to 8, from 1 to 5. Proportional takes the shorter
    // reach for both sides: the point at 8 goes from 7 to 9.
    for (const auto& [index, left, right] : {std::tuple{0, -1, 1}, {1, 1, 5}, {2, 7, 9}, {3, 9, 11}}) {
        EXPECT_EQ(envelope.GetSmoothingBounds(index).left, left);
        EXPECT_EQ(envelope.GetSmoothingBounds(index).right, right);
    }
    EXPECT_EQ(YEnvelope{{Point()}}.GetSmoothingBounds(0).right, 1.7e308);
}

TEST(Envelope, CommandsTakeTheSelectionOrElseEverythingAndSpareFixedPoints) {
    YEnvelope envelope{{{.1, 0, FixedX}, {.2, 0, Locked}, {.3, 1, FixedY}, {.4}}};
    EXPECT_EQ(envelope.CollectTargetPoints().size(), 4u);
    envelope.points[3].Set(Selected);
    EXPECT_EQ(envelope.CollectTargetPoints(), std::vector{&envelope.points[3]});
    envelope.SelectAllPoints();
    envelope.DeleteSelectedPoints();
    envelope.DeselectAllPoints();
    // Either fixed axis saves a point from deletion; Locked alone does not, so the one at .2 goes.
    EXPECT_TRUE(envelope.points == (Points{{.1, 0, FixedX}, {.3, 1, FixedY}}));
    EXPECT_FALSE(envelope.HasOnlyPointsAt(0));
}

TEST(EnvelopeDocument, LeavesDefaultsOutAndReplacesWhatWasThere) {
    YXmlItem element = ParseXmlText(R"(<graph DrawingMode="1"><point/><Other/><Point/></graph>)");
    YEnvelope envelope;
    envelope.AddFlatLine(0, 0);
    envelope.points.push_back({.x = 1. / 3, .c = .5, .smoothX1 = .5, .smoothX2 = .25, .type = Mode2});
    // Mode3 is what a point with c but without Type loads as, so its type is left out of the text.
    envelope.points.push_back({.c = .5, .type = Mode3});
    envelope.Store(YXmlStore::Saving(element));
    EXPECT_EQ(ToXmlText(element), ToXmlText(ParseXmlText(R"(
        <graph>
            <Other/>
            <Point Flags="13"/>
            <Point Flags="13" x="1"/>
            <Point Flags="12" x="0.333333333333" c="0.5" Type="Mode 2" SmoothX1="0.5"/>
            <Point Flags="12" c="0.5"/>
        </graph>)")));
}

TEST(EnvelopeDocument, CarriesEveryFieldButTheRangesOnlyWhenAsked) {
    YEnvelope saved{{}, -2, 20, -4, 4, 1, 2, 3, -5, 16, true};
    for (int i = 0; i < YEnvelope::kPointTypeCount; ++i) {
        // Flags 0xb0 to 0xb3 lack the bits of the default 12, under which both smoothings load as
        // equal, so .125 and .75 can come back different.
        saved.points.push_back({i - 1., i / 4., static_cast<std::uint8_t>(0xb0 + i % 4), -.5, i % 2 * .25, .125, .75,
                                YEnvelope::PointType{i}, YEnvelope::SmoothingType{i % 2}});
    }
    YXmlItem element("graph");
    saved.Store(YXmlStore::Saving(element));

    YEnvelope loaded{.points = {Point()}, .storeRanges = true}, ownRanges{.minX = -7};
    loaded.Store(YXmlStore::Loading(element));
    EXPECT_TRUE(loaded == saved);
    ownRanges.Store(YXmlStore::Loading(element));
    EXPECT_EQ(ownRanges.minX, -7);
    EXPECT_EQ(ownRanges.maxX, 1);
}

TEST(EnvelopeDocument, ReadsOldAndDamagedPoints) {
    // The old fixed adds its bits to the default, 12 + 3 = 15, unless Flags is present, of which
    // the low eight bits count: 259 gives 3. A c without Type makes Mode3, an unknown type makes
    // Mode1, and nan leaves the default.
    const std::pair<std::string, Point> cases[] = {
        {"", {}},
        {R"(fixed="3")", {.flags = 15}},
        {R"(fixed="16" FLAGS="259")", {.flags = 3}},
        {R"(c="2.5" cx="-1e999")", {.cx = -1, .c = 1, .type = Mode3}},
        {R"(Type="sines")", {.type = Sines}},
        {R"(Type="Mode 4" SmoothingType="?")", {.type = Mode1}},
        {R"(Type="")", {.type = Mode1}},
        {R"(SmoothX1="7" SmoothX2="0.5")", {.smoothX1 = 1, .smoothX2 = 1}},
        {R"(Flags="0" SmoothX1="-7" SmoothX2="7")", {.flags = 0, .smoothX2 = 1}},
        {R"(x="nan" y="nan" c="nan" cx="nan" SmoothX1="nan")", {}},
        {R"(x="1e999" y="0.5dB")", {1, .5}},
    };
    for (const auto& each : cases) {
        YXmlItem element =
            ParseXmlText(R"(<a DrawingMode="257" SnapToGridX="-1"><Other/><POINT )" + each.first + "/></a>");
        YEnvelope envelope;
        envelope.Store(YXmlStore::Loading(element));
        EXPECT_TRUE(envelope == (YEnvelope{.points = {each.second}, .drawingMode = 1, .snapToGridX = 255}))
            << each.first;
    }
}

}  // namespace
}  // namespace ondrima
