#include "gui/graphics/raster/RoundShapes.h"

#include <cmath>
#include <cstdlib>

#include "gui/graphics/raster/Offsets.h"
#include "gui/graphics/raster/Pen.h"
#include "gui/graphics/raster/RowBlending.h"

namespace ondrima {
namespace {

// The coverages are computed in single precision throughout; double precision would give other bytes.
//
// A rounded rectangle is a circle pulled apart: its four quarters lie around the corners of a rectangle of `centers`.

/// Plots the pixel at (dx, dy) outwards from each of the four centres.
template <typename Plot>
void PlotCorners(const YRect& centers, int dx, int dy, int coverage, const Plot& plot) {
    const YRect corners = centers.Grown(dx, dy);
    for (const int x : {corners.right, corners.left}) {
        for (const int y : {corners.bottom, corners.top}) plot({x, y}, coverage);
    }
}

/// Walks one octant from beside its axis to the diagonal and mirrors it eight ways. In each column the two pixels that
/// straddle the arc share full coverage.
template <typename Plot>
void WalkArcs(const YRect& centers, int radius, const Plot& plot) {
    const auto plotOctants = [&](int column, int row, int coverage) {
        if (row >= column) PlotCorners(centers, column, row, coverage, plot);
        if (row > column) PlotCorners(centers, row, column, coverage, plot);
    };
    for (int column = 1;; ++column) {
        const float exact = std::sqrt(static_cast<float>(radius * radius - column * column));
        const int outer = static_cast<int>(exact + 1);
        const int coverage = static_cast<int>(255 - 255 * std::abs(static_cast<float>(outer) - exact));
        plotOctants(column, outer, coverage);
        plotOctants(column, outer - 1, kFullCoverage - coverage);
        if (outer <= column + 1) break;
    }
}

/// Full for a pixel within `radius` of the centre, falling to nothing one pixel further out.
int DiscCoverage(int radius, std::int64_t dx, std::int64_t dy) {
    const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    return static_cast<int>(std::clamp(static_cast<float>(radius) - distance + 1, 0.0f, 1.0f) * 255);
}

/// How far row `dy` of a disc reaches to either side, rounded to nearest.
int DiscHalfWidth(int radius, int dy) {
    const double innerEdge = std::abs(dy) - 0.5;
    return static_cast<int>(std::sqrt(static_cast<float>(radius * radius - innerEdge * innerEdge)) + 0.5f);
}

/// The same for a rounded corner, which rounds up instead.
int CornerHalfWidth(int radius, int dy) {
    const float innerEdge = static_cast<float>(std::abs(dy)) - 0.5f;
    return static_cast<int>(std::sqrt(static_cast<float>(radius * radius) - innerEdge * innerEdge) + 0.99f);
}

/// One row of a filled shape. Its pixels outside `solid` are weighted by their distance from the nearer centre.
struct ShapeRow {
    YRect span;
    YRect solid;
    int dy;
};

template <typename Plot>
void FillShapeRow(const ShapeRow& row, const YRect& centers, int radius, const Brush& brush, const Plot& plot) {
    const YRect span = row.span.Intersection(plot.target.clip);
    const YRect solid = row.solid.Intersection(span);
    brush.Fill(solid);
    for (int x = span.left; x <= span.right; ++x) {
        if (x == solid.left && !solid.IsEmpty()) {
            x = solid.right;
        } else {
            const std::int64_t dx = Offset(std::clamp(x, centers.left, centers.right), x);
            plot({x, span.top}, DiscCoverage(radius, dx, row.dy));
        }
    }
}

/// A disc's rim is the ends of its visible rows, and the whole of the last and (above the centre) the first of them.
ShapeRow DiscRow(YPoint center, int radius, const YRect& visible, int y) {
    const int dy = y - center.y;
    const YRect span = YRect{center.x, y, center.x, y}.Grown(DiscHalfWidth(radius, dy), 0).Intersection(visible);
    const bool allRim = y == visible.bottom || (y == visible.top && dy < 0);
    return {span, allRim ? YRect{} : span.Shrunk(1, 0), dy};
}

/// A rounded rectangle's rim is the ends of its corner rows, and the arcs of its top and bottom rows.
ShapeRow CornerRow(const YRect& centers, int radius, int y) {
    const int dy = y - std::clamp(y, centers.top, centers.bottom);
    const YRect straight{centers.left, y, centers.right, y};
    const YRect span = straight.Grown(CornerHalfWidth(radius, dy), 0);
    return {span, std::abs(dy) == radius ? straight : span.Shrunk(1, 0), dy};
}

int CornerRadius(const YRect& rect, int radius) {
    const std::int64_t room = std::min(Offset(rect.left, rect.right), Offset(rect.top, rect.bottom)) / 2;
    return std::clamp(std::min(radius, SaturatingInt(room)), 0, kMaxRadius);
}

/// The outline of a rectangle without corners to round, each pixel once.
void DrawBorder(const Brush& brush, const YRect& rect) {
    const YRect sides = rect.Shrunk(0, 1);
    brush.Fill({rect.left, rect.top, rect.right, rect.top});
    if (rect.bottom != rect.top) brush.Fill({rect.left, rect.bottom, rect.right, rect.bottom});
    brush.Fill({rect.left, sides.top, rect.left, sides.bottom});
    if (rect.right != rect.left) brush.Fill({rect.right, sides.top, rect.right, sides.bottom});
}

/// The straight sides run from centre line to centre line; around a circle they are its four axis pixels.
void DrawOutline(const PixelView& target, const YRect& centers, int radius, YColor color, YColorOp op) {
    const Brush brush(target, color, op);
    const YRect outer = centers.Grown(radius, radius);
    for (const int y : {outer.top, outer.bottom}) brush.Fill({centers.left, y, centers.right, y});
    for (const int x : {outer.left, outer.right}) brush.Fill({x, centers.top, x, centers.bottom});
    if (radius > 0) WithPen(target, color, op, [&](const auto& pen) { WalkArcs(centers, radius, pen); });
}

}  // namespace

void CircleKernel(const PixelView& target, YPoint center, int radius, YColor color, YColorOp op) {
    if (radius < -kMaxRadius || radius > kMaxRadius) return;
    const YRect centers = YRect::FromSize(center, {1, 1});
    // A negative radius reverses the box, so that such a circle is drawn only if all of it is inside the clip.
    const YRect box = centers.Grown(radius, radius);
    const YRect& clip = target.clip;
    if (box.left > clip.right || box.right < clip.left || box.top > clip.bottom || box.bottom < clip.top) return;
    DrawOutline(target, centers, std::abs(radius), color, op);
}

void FillCircleKernel(const PixelView& target, YPoint center, int radius, YColor color, YColorOp op) {
    const YRect centers = YRect::FromSize(center, {1, 1});
    const YRect visible = centers.Grown(radius, radius).Intersection(target.clip);
    if (radius < 1 || radius > kMaxRadius || visible.IsEmpty()) return;

    const Brush brush(target, color, op);
    WithPen(target, color, op, [&](const auto& pen) {
        for (int y = visible.top; y <= visible.bottom; ++y)
            FillShapeRow(DiscRow(center, radius, visible, y), centers, radius, brush, pen);
    });
}

void RoundRectangleKernel(const PixelView& target, const YRect& rect, int radius, YColor color, YColorOp op) {
    if (!rect.Intersects(target.clip)) return;
    radius = CornerRadius(rect, radius);
    if (radius == 0) return DrawBorder(Brush(target, color, op), rect);
    DrawOutline(target, rect.Shrunk(radius, radius), radius, color, op);
}

void FillRoundRectangleKernel(const PixelView& target, const YRect& rect, int radius, YColor color, YColorOp op) {
    const YRect visible = rect.Intersection(target.clip);
    if (visible.IsEmpty()) return;
    const Brush brush(target, color, op);
    radius = CornerRadius(rect, radius);
    if (radius == 0) return brush.Fill(rect);

    const YRect centers = rect.Shrunk(radius, radius);
    brush.Fill({rect.left, centers.top, rect.right, centers.bottom});
    WithPen(target, color, op, [&](const auto& pen) {
        for (int y = visible.top; y <= visible.bottom; ++y) {
            if (y < centers.top || y > centers.bottom)
                FillShapeRow(CornerRow(centers, radius, y), centers, radius, brush, pen);
        }
    });
}

}  // namespace ondrima
