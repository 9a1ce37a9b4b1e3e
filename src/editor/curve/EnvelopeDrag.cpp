/*
 * Decides what a press on an envelope takes hold of, and turns later pointer moves into changes of
 * its points. At picks a kind and stores the identities of points, not their indices; Apply looks
 * these up anew at each move, so a drag survives points changing places and ends when its point is
 * gone. Apply then hands over to the helper for the kind. Some helpers go by the pointer's
 * position and others add the step made, so the move's start must be where the pointer was when
 * the envelope got its present state.
 */
#include "editor/curve/EnvelopeDrag.h"

#include <algorithm>

#include "editor/curve/EnvelopePlot.h"
#include "editor/curve/EnvelopeScale.h"

namespace ondrima {
namespace {

using Point = YEnvelope::Point;
using Move = EnvelopeDrag::Move;

/// Of the range, for each pixel of a fine drag.
constexpr double kFineStep = 0.0001;
// At this rate 200 pixels take the curvature from 0 to 1.
constexpr double kCurvaturePerPixel = 0.005;

/// One coordinate of the points.
struct Coordinate {
    double Point::*value;
    YEnvelope::Flag fixed;
    GraphRange range;
};

bool IsMovable(const Point& point) {
    return !point.IsFullyFixed() && !point.Has(YEnvelope::Locked);
}

/// Takes `held` to `wanted`, as far as the range goes, and the other selected points along with it if asked.
void ShiftPoints(YEnvelope& envelope, Point& held, bool withSelection, const Coordinate& axis, double wanted) {
    // If the held point is fixed on this axis, the rest of the selection stays put on it too.
    if (held.Has(axis.fixed)) return;
    const double reached = Limited(wanted, axis.range.minimum, axis.range.maximum);
    // Taken after limiting, so that the others stop with the held point: in a range of 0 to 1, a
    // point at 0.9 that is wanted at 1.3 shifts them by 0.1.
    const double shift = reached - held.*axis.value;
    if (withSelection) {
        for (Point& point : envelope.points)
            if (point.Has(YEnvelope::Selected) && !point.Has(axis.fixed | YEnvelope::Locked))
                point.*axis.value += shift;
    }
    // Assigned and not added, because the loop has already shifted the held point if it is
    // selected itself.
    held.*axis.value = reached;
}

void MovePoints(YEnvelope& envelope, Point& held, bool withSelection, const EnvelopeScale& scale, const Move& move) {
    if (!IsMovable(held)) return;
    const GraphRanges ranges = RangesOf(envelope);
    const YPoint moved = move.to - move.from;
    // A fine drag adds to the present position: 5 pixels in a range of size 10 make 0.005.
    // Otherwise the point goes to the snapped pointer. Rows grow downwards, hence the minus for y.
    const double x = move.held.shift ? held.x + moved.x * kFineStep * ranges.x.Size() : scale.SnappedX(move.to.x);
    const double y = move.held.shift ? held.y - moved.y * kFineStep * ranges.y.Size() : scale.SnappedY(move.to.y);
    ShiftPoints(envelope, held, withSelection, {&Point::x, YEnvelope::FixedX, ranges.x}, x);
    ShiftPoints(envelope, held, withSelection, {&Point::y, YEnvelope::FixedY, ranges.y}, y);
    envelope.NormalizePoints();
}

/// How far `value` lies on the way from one number to another, within 0 to 1. Nothing if the two are the same.
std::optional<double> Progress(double from, double to, double value) {
    // Avoids a division by zero. A falling way works as well: from 10 to 2, a value of 4 gives
    // 0.75.
    if (from == to) return std::nullopt;
    return Limited((value - from) / (to - from), 0.0, 1.0);
}

void MoveCurvatureHandle(Point& start, const Point& end, const EnvelopeScale& scale, const Move& move) {
    const PointTypeInfo& info = GetPointTypeInfo(start.type);
    if (info.usesSmoothing) {  // The handle lies on the curve, and follows the pointer only in direction.
        // Dragging down raises the curvature of a rising segment and lowers that of a falling or
        // level one; 10 pixels change it by 0.05.
        const int down = move.to.y - move.from.y;
        if (info.usesCurvature)
            start.c = Limited(start.c + (end.y > start.y ? down : -down) * kCurvaturePerPixel, -1.0, 1.0);
        return;
    }
    const YPointF pointer = scale.ToValue(move.to);
    // Stretches 0 to 1 onto -1 to 1, so the middle of the segment gives 0. On an axis where both
    // ends are equal the old value stays.
    if (const auto across = Progress(start.x, end.x, pointer.x); across && info.usesCurvatureX)
        start.cx = 2 * *across - 1;
    if (const auto up = Progress(start.y, end.y, pointer.y); up && info.usesCurvature) start.c = 2 * *up - 1;
}

void MoveSegment(YEnvelope& envelope, Point& start, Point& end, const EnvelopeScale& scale, const Move& move) {
    // Without ctrl the rise is the gap between the snapped pointer and the curve, so moving both
    // ends by it brings the curve to the pointer. If one end may not move, the segment tilts
    // instead.
    const double rise = move.held.ctrl ? (move.from.y - move.to.y) * kFineStep * RangesOf(envelope).y.Size()
                                       : scale.SnappedY(move.to.y) - move.curveValue;
    for (Point* point : {&start, &end})
        if (!point->Has(YEnvelope::FixedY | YEnvelope::Locked)) point->y += rise;
    envelope.NormalizePoints();
}

void MoveSmoothingEdge(YEnvelope& envelope, int index, bool leftSide, double x) {
    Point& point = envelope.points[index];
    const YEnvelope::Interval bounds = envelope.GetSmoothingBounds(index);
    // The size is a share of the way from the point to its bound: with the point at 4, the right
    // bound at 8 and x at 5 it is 0.25. A point that lies on its bound has no way to measure, and
    // keeps its size.
    const std::optional<double> size = Progress(point.x, leftSide ? bounds.left : bounds.right, x);
    if (!size) return;
    if (leftSide || point.Has(YEnvelope::LockSides)) point.smoothX1 = *size;
    if (!leftSide || point.Has(YEnvelope::LockSides)) point.smoothX2 = *size;
}

}  // namespace

// The order of the tests is the priority where things overlap. A hit on something that may not
// move falls through to the next test, and in the end to the rectangle.
EnvelopeDrag EnvelopeDrag::At(EnvelopePlot& plot, YPoint pixel) {
    const auto isFree = [&](int index) { return !plot.GetPoint(index).Has(YEnvelope::Locked); };

    if (const auto index = plot.PointAt(pixel); index && IsMovable(plot.GetPoint(*index))) {
        // A point that is not selected moves alone, even if others are selected.
        const bool many =
            plot.GetPoint(*index).Has(YEnvelope::Selected) && plot.GetEnvelope().CountSelectedPoints() > 1;
        return {many ? Kind::Selection : Kind::Point, plot.GetId(*index)};
    }
    if (const auto index = plot.CurvatureHandleAt(pixel); index && isFree(*index))
        return {Kind::Curvature, plot.GetId(*index)};
    if (const auto hit = plot.SmoothingZoneAt(pixel); hit && isFree(hit->index))
        return {hit->leftSide ? Kind::LeftSmoothing : Kind::RightSmoothing, plot.GetId(hit->index)};
    // Moving a segment changes both of its points, so neither may be locked.
    if (const auto index = plot.SegmentAt(pixel); index && isFree(*index) && isFree(*index + 1))
        return {Kind::Segment, plot.GetId(*index), plot.GetId(*index + 1)};

    const YPointF corner = plot.GetTransform().ToValue(pixel);
    return {.rectStart = corner, .rectEnd = corner};
}

YStdCursor EnvelopeDrag::GetCursor() const {
    switch (kind) {
        case Kind::Point:
        case Kind::Selection: return YStdCursor::Move;
        case Kind::Curvature: return YStdCursor::Link;
        case Kind::Segment: return YStdCursor::ArrowUD;
        case Kind::LeftSmoothing:
        case Kind::RightSmoothing: return YStdCursor::ArrowLR;
        case Kind::Rectangle: break;
    }
    return YStdCursor::Arrow;
}

bool EnvelopeDrag::Encloses(const Point& candidate) const {
    const auto isBetween = [](double value, double a, double b) {
        return value >= std::min(a, b) && value <= std::max(a, b);
    };
    return kind == Kind::Rectangle && isBetween(candidate.x, rectStart.x, rectEnd.x) &&
           isBetween(candidate.y, rectStart.y, rectEnd.y);
}

bool EnvelopeDrag::Apply(YEnvelope& envelope, const EnvelopeScale& scale, const Move& move) const {
    const std::optional<int> index = IndexOf(envelope, point);
    if (!index) return false;
    Point& held = envelope.points[*index];

    if (kind == Kind::Curvature) {
        // The last point starts no segment, so there is no end to bend towards.
        if (*index + 1 == std::ssize(envelope.points)) return false;
        MoveCurvatureHandle(held, envelope.points[*index + 1], scale, move);
    } else if (kind == Kind::Segment) {
        Point* end = FindPoint(envelope, segmentEnd);
        if (!end) return false;
        MoveSegment(envelope, held, *end, scale, move);
    } else if (kind == Kind::LeftSmoothing || kind == Kind::RightSmoothing) {
        MoveSmoothingEdge(envelope, *index, kind == Kind::LeftSmoothing, scale.x.ToValue(move.to.x));
    } else {
        MovePoints(envelope, held, kind == Kind::Selection, scale, move);
    }
    return true;
}

}  // namespace ondrima
