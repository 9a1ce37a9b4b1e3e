/*
 * Checks how a source rectangle is repeated or stretched over a destination. TilesOf collects the
 * pairs that ForEachTile reports, in order. Rectangles include their right and bottom edges, so 0
 * to 9 spans ten pixels.
 */
#include "gui/graphics/Tiling.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/common/Printers.h"

namespace ondrima {
namespace {

using Pieces = std::vector<std::pair<YRect, YRect>>;  // Where each piece goes, and what of the source it shows.

// The default visible area is large enough to hide nothing in these tests.
Pieces TilesOf(const YRect& to, const YRect& from, Tiling tiling, const YRect& visible = {-1000, -1000, 1000, 1000}) {
    Pieces pieces;
    ForEachTile(to, from, tiling, visible, [&](const YRect& tile, const YRect& part) {
        pieces.push_back({tile, part});
    });
    return pieces;
}

TEST(Tiling, CutsTheLastTilesAtTheEdgesOfTheDestination) {
    // Tiles of 10 pixels on 25 start at 0, 10 and 20. The last has room for 5, so it shows only 3
    // to 7 of the source.
    const Pieces tiles = TilesOf({0, 0, 24, 24}, {3, 4, 12, 13}, kTileBothWays);
    ASSERT_EQ(tiles.size(), 9u);
    EXPECT_EQ(tiles[0], (std::pair{YRect{0, 0, 9, 9}, YRect{3, 4, 12, 13}}));
    EXPECT_EQ(tiles[2], (std::pair{YRect{20, 0, 24, 9}, YRect{3, 4, 7, 13}}));
    EXPECT_EQ(tiles[8], (std::pair{YRect{20, 20, 24, 24}, YRect{3, 4, 7, 8}}));
}

TEST(Tiling, StretchesAlongTheAxesThatDoNotRepeat) {
    // The width is stretched from 10 to 25 while the two source rows repeat at 0, 2 and 4, the
    // last cut to one row.
    EXPECT_EQ(TilesOf({0, 0, 24, 4}, {0, 0, 9, 1}, kTileVertically),
              (Pieces{{{0, 0, 24, 1}, {0, 0, 9, 1}}, {{0, 2, 24, 3}, {0, 0, 9, 1}}, {{0, 4, 24, 4}, {0, 0, 9, 0}}}));
    EXPECT_EQ(TilesOf({5, 5, 50, 60}, {0, 0, 1, 1}, kNoTiling), (Pieces{{{5, 5, 50, 60}, {0, 0, 1, 1}}}));
}

// An image no larger than twice its border leaves its middle parts empty or inverted.
TEST(Tiling, HasNoTilesForAnEmptyOrInvertedRectangle) {
    for (const Tiling tiling : {kNoTiling, kTileHorizontally, kTileVertically, kTileBothWays}) {
        // As edges are inclusive, a right edge one less than the left means no width at all.
        EXPECT_TRUE(TilesOf({0, 0, 9, 9}, {1, 0, 0, 0}, tiling).empty());
        EXPECT_TRUE(TilesOf({0, 0, 9, 9}, {0, 1, 0, 0}, tiling).empty());
        EXPECT_TRUE(TilesOf({0, 0, -1, 9}, {0, 0, 3, 3}, tiling).empty());
        EXPECT_TRUE(TilesOf({0, 0, 9, 9}, {0, 0, 3, 3}, tiling, {10, 0, 20, 9}).empty());
    }
}

TEST(Tiling, SkipsTheTilesOutsideWhatIsVisibleAndKeepsThePhaseOfTheRest) {
    // The tiles that touch 47 to 52 are reported whole, still starting at multiples of 10.
    EXPECT_EQ(TilesOf({0, 0, 99, 0}, {0, 0, 9, 0}, kTileHorizontally, {47, 0, 52, 0}),
              (Pieces{{{40, 0, 49, 0}, {0, 0, 9, 0}}, {{50, 0, 59, 0}, {0, 0, 9, 0}}}));
}

}  // namespace
}  // namespace ondrima
