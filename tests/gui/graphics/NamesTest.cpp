/*
 * Checks the parsers that turn names from text into the values of graphics enumerations. Style
 * names are forgiving, while layout names raise an exception when they are unknown.
 */
#include <gtest/gtest.h>

#include "gui/graphics/Alignment.h"
#include "gui/graphics/FramedDrawing.h"
#include "gui/graphics/StyleNames.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

// A name missing from a table would shift all that follow, so the last of each stands for the rest.
TEST(StyleNames, RunInStepWithTheirEnumerations) {
    // The plain number pins the position in the table; the same name is compared with the
    // enumerator further down, in lower case, as case does not matter here.
    EXPECT_EQ(ParseStdIcon(u"Phone"), YStdIcon{52});
    EXPECT_EQ(ParseStdBitmap(u"exclamation"), YStdBitmap::Exclamation);
    EXPECT_EQ(ParseStdFont(u"Large4"), YStdFont::Large4);
    EXPECT_EQ(ParseStdCursor(u"hollow"), YStdCursor::Hollow);
    EXPECT_EQ(ParseStdColor(u"blue"), YStdColor::Blue);
    EXPECT_EQ(ParseStyleMetric(u"windowbordersizey"), YStyleMetric{26});
    EXPECT_EQ(ParseStdIcon(u"phone"), YStdIcon::Phone);
    // This name gives the normal font and not an error.
    EXPECT_EQ(ParseStdFont(u"own"), YStdFont::Normal);
}

TEST(LayoutNames, AreStrictExceptForTheEmptyText) {
    // Two parts are joined by a comma, and an empty text means centered.
    EXPECT_EQ(ParseAlignment(u"Right,Bottom"), YAlignment::RightBottom);
    EXPECT_EQ(ParseAlignment(u""), YAlignment::Center);
    EXPECT_YEXCEPTION(ParseAlignment(u"top,left"), u"Invalid YAlignment identifier to parse (top,left).");
    EXPECT_EQ(ParseBitmapFill(u"vpattern"), YBitmapFill::VPattern);
    EXPECT_YEXCEPTION(ParseBitmapFill(u"Tile"), u"Invalid YBitmapFill identifier to parse (Tile).");
}

}  // namespace
}  // namespace ondrima
