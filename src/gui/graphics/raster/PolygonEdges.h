#pragma once

#include <span>
#include <vector>

#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

/// An edge of a polygon that is not horizontal. It takes part in every row from top.y to bottom.y, both included.
struct PolygonEdge {
    YPoint top;
    YPoint bottom;
    bool downward = false;  ///< Whether the outline runs from `top` to `bottom`.
    int scanX = top.x;      ///< Its column on the row being filled.

    /// The column on row `y`, truncated towards that of `top`.
    int ColumnAt(int y) const;
};

/// The edges in the order of the points, starting with the one that closes the polygon.
std::vector<PolygonEdge> BuildPolygonEdgeTable(std::span<const YPoint> points);

/// Orders edges by their upper ends: by row, then by column. The order in which it leaves edges that share an upper end
/// decides pixels on that row, so the result must not depend on the standard library's choice of sort.
void SortPolygonEdges(std::span<PolygonEdge> edges);

}  // namespace ondrima
