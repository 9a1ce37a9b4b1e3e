#pragma once

#include <functional>

#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

/// The axes along which an image repeats. Along the others it is stretched.
struct Tiling {
    bool horizontal = false;
    bool vertical = false;
};

inline constexpr Tiling kNoTiling{};
inline constexpr Tiling kTileHorizontally{.horizontal = true};
inline constexpr Tiling kTileVertically{.vertical = true};
inline constexpr Tiling kTileBothWays{.horizontal = true, .vertical = true};

using TileFunction = std::function<void(const YRect& to, const YRect& from)>;

/// Covers `to` with copies of `from`, row by row from its top-left corner; the last ones are cut short. Tiles outside
/// `visible` are skipped, and an empty rectangle has none.
void ForEachTile(const YRect& to, const YRect& from, Tiling tiling, const YRect& visible, const TileFunction& draw);

}  // namespace ondrima
