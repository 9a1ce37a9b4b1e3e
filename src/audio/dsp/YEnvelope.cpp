/*
 * Keeps an envelope's control points within their ranges and in order, and answers questions about
 * their shape. NormalizePoints clamps, separates and then sorts; the smoothing queries read a
 * point's neighbours by index, so they count on that order. GetSmoothingZone scales the bounds
 * that GetSmoothingBounds finds. IsStraightSegment learns from the table in GetPointTypeInfo which
 * curvatures matter for a type.
 */
#include "audio/dsp/YEnvelope.h"

#include <algorithm>
#include <cmath>

#include "base/core/EnumNameTable.h"
#include "base/core/Numbers.h"
#include "base/core/YException.h"

namespace ondrima {
namespace {

using Point = YEnvelope::Point;

/// Unlike std::clamp, it allows the inverted range that a stored document can hold.
double Limited(double value, double low, double high) {
    // An inverted range yields its high end whatever the value: with low 1 and high 0, 0.5 becomes
    // 1 and then 0.
    return std::min(std::max(value, low), high);
}

/// Moves a point clear of its neighbours. False if that takes it out of the range.
bool Separate(YEnvelope& envelope, std::size_t index) {
    std::vector<Point>& points = envelope.points;
    double& x = points[index].x;
    if (index > 0 && points[index - 1].x >= x) {
        x = points[index - 1].x + YEnvelope::kSeparation;
        if (x > envelope.maxX) return false;
    }
    if (index + 1 < points.size() && x >= points[index + 1].x) {
        x = points[index + 1].x - YEnvelope::kSeparation;
        if (x < envelope.minX) return false;
    }
    return true;
}

/// Stable, and by insertion since std::stable_sort allocates. Of equal x, fully fixed points come first.
void SortEnvelopePoints(std::vector<Point>& points) {
    const auto before = [](const Point& a, const Point& b) {
        return a.x != b.x ? a.x < b.x : a.IsFullyFixed() && !b.IsFullyFixed();
    };
    for (auto next = points.begin(); next != points.end(); ++next) {
        // Searching for the upper bound puts a point behind its equals, which keeps the sort
        // stable. With x of 1, 3, 2 the last step turns 3, 2 into 2, 3.
        std::rotate(std::upper_bound(points.begin(), next, *next, before), next, next + 1);
    }
}

}  // namespace

// The ranges must be set before, as the points take minX and maxX now. Their fixed x exempts them
// from separation and from DeleteSelectedPoints.
void YEnvelope::AddFlatLine(double startValue, double endValue) {
    points.emplace_back(Point{minX, startValue}).Set(FixedX);
    points.emplace_back(Point{maxX, endValue}).Set(FixedX);
}

void YEnvelope::NormalizePoints() {
    for (Point& point : points) {
        point.x = Limited(point.x, minX, maxX);
        point.y = Limited(point.y, minY, maxY);
    }
    const bool inOrder = std::ranges::is_sorted(points, {}, &Point::x);

    // Separating before sorting is what stops a dragged point at its neighbour.
    for (std::size_t index = 0; index < points.size();) {
        // A fixed or locked point holds its place and only its free neighbours give way, so two
        // such points may still share an x.
        if (points[index].Has(FixedX | Locked) || Separate(*this, index)) {
            ++index;
        } else {
            // The following point slides into this index, so the index stays.
            points.erase(points.begin() + index);
        }
    }
    if (!inOrder) SortEnvelopePoints(points);
}

bool YEnvelope::HasOnlyPointsAt(double y) const {
    return std::ranges::all_of(points, [&](const Point& point) { return std::abs(point.y - y) < 1e-50; });
}

YEnvelope::Interval YEnvelope::GetSmoothingBounds(int index) const {
    const double x = points[index].x;
    const bool first = index == 0, last = index + 1 == std::ssize(points);
    // Half the gap on each side, so that the bounds of neighbouring corners meet but do not
    // overlap. For x of 0, 0.4 and 1 the middle point gets 0.2 to 0.7, or 0.2 to 0.6 if
    // proportional.
    const double toLeft = first ? kEndless : (x - points[index - 1].x) / 2;
    const double toRight = last ? kEndless : (points[index + 1].x - x) / 2;
    if (!first && !last && !points[index].Has(Proportional)) return {x - toLeft, x + toRight};
    // An end point has one endless side, so the nearer one is half the gap to its only neighbour,
    // mirrored outwards.
    const double nearer = std::min(toLeft, toRight);
    return {x - nearer, x + nearer};
}

YEnvelope::Interval YEnvelope::GetSmoothingZone(int index) const {
    const Point& point = points[index];
    const Interval bounds = GetSmoothingBounds(index);
    const double rightAmount = point.Has(LockSides) ? point.smoothX1 : point.smoothX2;
    // An amount of 0 leaves a side at the point itself, and 1 takes it to the bound.
    return {std::lerp(point.x, bounds.left, point.smoothX1), std::lerp(point.x, bounds.right, rightAmount)};
}

int YEnvelope::CountSelectedPoints() const {
    return static_cast<int>(std::ranges::count_if(points, [](const Point& point) { return point.Has(Selected); }));
}

void YEnvelope::SelectAllPoints() {
    for (Point& point : points) point.Set(Selected);
}

void YEnvelope::DeselectAllPoints() {
    for (Point& point : points) point.Set(Selected, false);
}

void YEnvelope::DeleteSelectedPoints() {
    std::erase_if(points, [](const Point& point) { return point.Has(Selected) && !point.Has(FixedX | FixedY); });
}

std::vector<Point*> YEnvelope::CollectTargetPoints() {
    const bool all = CountSelectedPoints() == 0;
    std::vector<Point*> targets;
    for (Point& point : points) {
        if (all || point.Has(Selected)) targets.push_back(&point);
    }
    return targets;
}

const PointTypeInfo& GetPointTypeInfo(YEnvelope::PointType type) {
    static constexpr std::u16string_view kSmooth =
        u"Fast, no curvature, a smooth connection between neighboring segments.";
    static constexpr PointTypeInfo kInfo[YEnvelope::kPointTypeCount] = {
        {false, true, true, u"Fastest, minimal curvature freedom."},
        {false, true, true, u"Fast, average curvature freedom."},
        {false, true, true, u"Very slow, very high curvature freedom."},
        {true, true, false, u"Normal speed, curvature adjustable in both axes."},
        {false, true, true, u"Double curved shape."},
        {false, false, true, kSmooth},
        {false, false, true, kSmooth},
        {false, true, false, u"Stair-like shape; the curvature controls the number of steps."},
        {false, true, false, u"Pulses; the curvature controls the number of pulses."},
        {false, true, false, u"Saw; the curvature controls the number of teeth."},
        {false, true, false, u"Triangles; the curvature controls the number of triangles."},
        {false, true, false, u"Sines; the curvature controls the number of waves."},
    };
    // The unsigned cast turns a negative value into a huge one, so a single comparison rejects
    // both ends.
    const auto index = static_cast<std::size_t>(type);
    if (index >= std::size(kInfo)) throw YException(u"Invalid control point type.");
    return kInfo[index];
}

const EnumNameTable& NamesOf(YEnvelope::PointType) {
    static const EnumNameTable names{u"Mode 1",   u"Mode 2", u"Mode 3", u"Free 1", u"Double 1",  u"Smooth 1",
                                     u"Smooth 2", u"Stairs", u"Pulses", u"Saw",    u"Triangles", u"Sines"};
    return names;
}

const EnumNameTable& NamesOf(YEnvelope::SmoothingType) {
    static const EnumNameTable names{u"Mode 1", u"Mode 2"};
    return names;
}

int RepetitionCount(double c) {
    // Squaring drops the sign: 0.5 and -0.5 both give 16, while 0.05 gives 0.16 and so 0.
    return SaturatingInt(RoundHalfUp(64 * c * c));
}

// A curvature that the type ignores cannot bend the segment, so the two smooth types count as
// straight whatever c holds.
bool IsStraightSegment(const Point& start) {
    const PointTypeInfo& info = GetPointTypeInfo(start.type);
    const auto bends = [](bool used, double curvature) { return used && std::abs(curvature) >= 1e-20; };
    return !bends(info.usesCurvature, start.c) && !bends(info.usesCurvatureX, start.cx);
}

}  // namespace ondrima
