/*
 * Checks a scale of five colours in two ways: the colour it gives for a position, asked by column
 * and by fraction, and its trip to XML and back. Both tests start from the same constant scale.
 */
#include "base/values/YValueToColor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Elements.h"
#include "base/text/YXmlStore.h"

namespace ondrima {
namespace {

constexpr YValueToColor kScale{{YColor::FromArgb(0), YColor::FromArgb(0xFF0000FF), YColor::FromArgb(0xFFFF0000),
                                YColor::FromArgb(0x80808080), YColor::FromArgb(0xFF00FF00)}};

TEST(YValueToColor, BlendsBetweenStopsThatLieAFifthApart) {
    // Stop n lies at n fifths, so column 30 of 100 is halfway between stops 1 and 2, and column 80
    // has already reached the last stop. Positions outside the scale are held at its ends.
    for (auto [column, color] : {std::pair{-5, 0u},
                                 {0, 0u},
                                 {10, 0x7E00007Eu},
                                 {20, 0xFE0000FEu},
                                 {30, 0xFE7E007Fu},
                                 {80, 0xFE00FE00u},
                                 {500, 0xFE00FE00u}}) {
        EXPECT_EQ(kScale.ColorAtColumn(column, 100), YColor::FromArgb(color)) << column;
        EXPECT_EQ(kScale.ColorAt(column / 100.0), YColor::FromArgb(color)) << column;
    }
    EXPECT_EQ(kScale.ColorAt(NAN), kScale.ColorAt(0));
}

TEST(YValueToColor, LoadingKeepsTheStopsThatAreNotStored) {
    YValueToColor scale = kScale;
    YXmlItem element;
    StoreColorScale(scale, YXmlStore::Saving(element));
    EXPECT_EQ(element.GetRequiredAttribute(u"Color2"), u"FF0000FF");

    element.RemoveAttribute(u"Color0");
    // With Color0 gone, this filler has to survive in stop 0 and be overwritten in the other four.
    scale.stops.fill(YColor::FromRgb(1, 2, 3));
    StoreColorScale(scale, YXmlStore::Loading(element));
    YValueToColor expected = kScale;
    expected.stops[0] = YColor::FromRgb(1, 2, 3);
    EXPECT_EQ(scale, expected);
}

}  // namespace
}  // namespace ondrima
