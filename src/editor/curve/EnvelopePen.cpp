/*
 * Turns the pixels that a pen passes into changes of an envelope's point list. DrawTo clears the
 * swept columns, then either levels the points that had to stay or adds one through AddPoint and
 * lets ThinStroke drop a needless point behind it. ErasePoints only clears. The list must be
 * sorted by x on entry, and a new point is found again by its identity, because normalizing may
 * change its index.
 */
#include "editor/curve/EnvelopePen.h"

#include <algorithm>

namespace ondrima {
namespace {

using Point = YEnvelope::Point;

/// How many pixels a point may lie off a line and still count as on it.
constexpr double kStraightness = 0.5;

// FixedX, FixedY and Locked are not passed on: with one of them, IsErasable would keep a later
// stroke from replacing the new point.
void TakeKindOf(Point& point, const Point& neighbour) {
    point.type = neighbour.type;
    point.smoothingType = neighbour.smoothingType;
    point.flags = neighbour.flags & (YEnvelope::LockSides | YEnvelope::Proportional);
}

}  // namespace

std::optional<PointId> EnvelopePen::AddPoint(YPoint pixel) {
    if (IsFull()) return std::nullopt;
    std::vector<Point>& points = envelope.points;
    Point point{scale.SnappedX(pixel.x), scale.SnappedY(pixel.y)};
    const PointId id = Identify(point);
    const auto next = std::ranges::upper_bound(points, point.x, {}, &Point::x);
    // The neighbour is the point to the left, or the first one if the new point comes before it.
    // It is read before the insertion, which invalidates `next`.
    if (!points.empty()) TakeKindOf(point, next == points.begin() ? *next : next[-1]);
    points.insert(next, point);
    envelope.NormalizePoints();
    return IndexOf(envelope, id) ? std::optional(id) : std::nullopt;
}

void EnvelopePen::DrawTo(YPoint pixel, int previousX) {
    const Columns swept = GetDrawnColumns(pixel.x, previousX);
    // On a grid, the points that are there already are all that the pen could put there.
    if (!envelope.snapToGridX)
        std::erase_if(envelope.points, [&](const Point& point) { return IsIn(swept, point) && IsErasable(point); });

    bool anyStayed = false;
    for (Point& point : envelope.points) {
        if (!IsIn(swept, point)) continue;
        anyStayed = true;
        if (!point.Has(YEnvelope::FixedY)) point.y = scale.SnappedY(pixel.y);
    }
    envelope.NormalizePoints();
    const auto coincide = [](const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; };
    auto& points = envelope.points;
    // Levelling can put neighbours on the very same spot; of such a run the first is kept.
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (anyStayed) return;

    const std::optional<PointId> added = AddPoint(pixel);
    if (added && pixel.x != previousX) ThinStroke(*IndexOf(envelope, *added), previousX < pixel.x ? -1 : 1, pixel);
}

bool EnvelopePen::ErasePoints(int x, int previousX) {
    const Columns swept =
        previousX > x ? Columns{x - reach, previousX - 1} : Columns{std::min(previousX + 1, x), x + reach};
    const auto erased =
        std::erase_if(envelope.points, [&](const Point& point) { return IsIn(swept, point) && IsErasable(point); });
    envelope.NormalizePoints();
    return erased > 0;
}

// At reach 3, a pen going from column 10 to 20 sweeps 11 to 23, and one going from 20 to 10 sweeps
// 7 to 19.
EnvelopePen::Columns EnvelopePen::GetDrawnColumns(int x, int previousX) const {
    // What the pen has just drawn stays.
    Columns swept{previousX < x ? previousX + 1 : x - reach, previousX > x ? previousX - 1 : x + reach};
    if (envelope.snapToGridX)
        swept = {scale.ColumnOf(scale.SnappedX(swept.first)) - 1, scale.ColumnOf(scale.SnappedX(swept.last)) + 1};
    return {std::max(swept.first, NearestPixel(scale.x.ToPixel(envelope.minX))),
            std::min(swept.last, NearestPixel(scale.x.ToPixel(envelope.maxX)))};
}

bool EnvelopePen::IsIn(Columns columns, const Point& point) const {
    const int column = scale.ColumnOf(point.x);
    return column >= columns.first && column <= columns.last;
}

void EnvelopePen::ThinStroke(int newIndex, int behind, YPoint pen) {
    std::vector<Point>& points = envelope.points;
    const int middleIndex = newIndex + behind, farIndex = middleIndex + behind;
    if (farIndex < 0 || farIndex >= std::ssize(points)) return;
    const YPointF middle = scale.PixelOf(points[middleIndex]), start = scale.PixelOf(points[farIndex]);
    if (start.x == pen.x) return;
    // With the start at (10, 100) and the pen at (20, 80), the line passes column 15 at 90: a
    // middle point at 90.3 goes, one at 91 stays.
    const double onLine = start.y + (pen.y - start.y) * (middle.x - start.x) / (pen.x - start.x);
    if (std::abs(middle.y - onLine) < kStraightness) points.erase(points.begin() + middleIndex);
}

}  // namespace ondrima
