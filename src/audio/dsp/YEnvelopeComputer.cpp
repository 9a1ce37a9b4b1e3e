#include "audio/dsp/YEnvelopeComputer.h"

#include <algorithm>
#include <cmath>

#include "base/core/Numbers.h"

namespace ondrima {
namespace {

using Point = YEnvelope::Point;
using PointType = YEnvelope::PointType;

bool IsZero(double value) {
    return std::abs(value) < 1e-50;
}

bool IsVerticalStep(const Point& from, const Point& to) {
    return std::abs(to.x - from.x) <= 1e-8;
}

CurvePoint PlaceOf(const Point& point) {
    return {point.x, point.y};
}

/// The smooth types start flat, and take their shape from their neighbours once all segments stand.
ItemShape SegmentBetween(const Point& start, const Point& end) {
    const CurvePoint from = PlaceOf(start), to = PlaceOf(end);
    const ItemConstant flat{from.y};
    const bool straight = IsStraightSegment(start);
    if (IsVerticalStep(start, end)) return flat;

    const auto bent = [&](const ItemShape& shape) -> ItemShape {
        if (std::abs(to.y - from.y) < 1e-20) return flat;
        return straight ? ItemPolynomial::Linear(from, to) : shape;
    };
    switch (start.type) {
        case PointType::Mode1: return bent(ItemPolynomial::Quadratic(from, to, start.c));
        case PointType::Mode2: return bent(ItemPolynomial::FourthOrder(from, to, start.c));
        case PointType::Mode3: return bent(ItemExponencial(from, to, start.c));
        case PointType::Free1: return bent(ItemBezier(from, to, start.cx, start.c));
        case PointType::Double1: return bent(ItemDouble(from, to, start.c));
        case PointType::Smooth1:
        case PointType::Smooth2: break;
        case PointType::Stairs:
            if (RepetitionCount(start.c) > 1) return ItemSteps::Stairs(from, to, start.c);
            break;
        case PointType::Pulses: return ItemSteps::Pulses(from, to, start.c);
        case PointType::Saw: return ItemSaw(from, to, start.c);
        case PointType::Triangles: return ItemTriangles(from, to, start.c);
        case PointType::Sines: return ItemSines(from, to, start.c);
    }
    return flat;
}

/// The mean of the chords on either side of a point. Ends and bottoms are flat but peaks are not; stored curves sound
/// by that.
double SlopeThrough(std::span<const Point> points, std::size_t index) {
    if (index == 0 || index + 1 == points.size()) return 0;
    const Point &a = points[index - 1], &b = points[index], &c = points[index + 1];
    // Points that normalisation has not separated may be any distance apart, however small.
    const auto coincide = [](double x1, double x2) { return std::abs(x1 - x2) < YEnvelope::kSeparation / 2; };
    if (coincide(a.x, b.x) || coincide(b.x, c.x) || b.y - 1e-20 <= std::min(a.y, c.y)) return 0;
    return ((b.y - a.y) / (b.x - a.x) + (c.y - b.y) / (c.x - b.x)) / 2;
}

/// Joins two points with the given slopes: by an arc if their tangents meet between them, else by a cubic.
ItemShape Corner(CurvePoint from, double fromSlope, CurvePoint to, double toSlope, YEnvelope::SmoothingType type) {
    if (type == YEnvelope::SmoothingType::Mode1 && !IsZero(toSlope - fromSlope)) {
        const double width = to.x - from.x;
        const double meeting = (from.y - to.y + width * toSlope) / (toSlope - fromSlope);
        if (meeting >= 1e-10 && meeting <= width - 1e-10) {
            return ItemBezier(from, {from.x + meeting, from.y + meeting * fromSlope}, to);
        }
    }
    return ItemPolynomial::Cubic(from, fromSlope, to, toSlope);
}

/// `count` values, or all if there are fewer. Takes them off the front of `values`.
template <class Real>
std::span<Real> TakeRun(std::span<Real>& values, double count) {
    const std::span<Real> run = values.first(std::min(SaturatingInt<std::size_t>(count), values.size()));
    values = values.subspan(run.size());
    return run;
}

template <class Real>
void FillFrom(const auto& shape, std::span<Real> values, double x, double step) {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<Real>(shape.GetValue(x + i * step));
}

/// A run for each step. A value that falls exactly on an edge belongs to the step before it.
template <class Real>
void FillFrom(const ItemSteps& steps, std::span<Real> values, double x, double step) {
    while (!values.empty()) {
        const std::span<Real> run = TakeRun(values, 1 + std::max(0.0, (steps.GetStepEnd(x) - x) / step));
        std::ranges::fill(run, static_cast<Real>(steps.GetValue(x)));
        x += run.size() * step;
    }
}

/// A segment up to each point, a corner at each, and the tail.
std::size_t ItemsFor(std::size_t pointCount) {
    return 2 * pointCount + 1;
}

/// Whether a build of so many points fits into room of that many items without allocating.
bool HoldsItems(std::size_t capacity, std::size_t pointCount) {
    return ItemsFor(pointCount) <= capacity;
}

}  // namespace

void YEnvelopeComputer::Reserve(std::size_t pointCount) {
    items.reserve(ItemsFor(pointCount));
}

YEnvelopeComputer::Room::Room(std::size_t pointCount) {
    items.reserve(ItemsFor(pointCount));
}

bool YEnvelopeComputer::Room::Fits(std::size_t pointCount) const {
    return HoldsItems(items.capacity(), pointCount);
}

bool YEnvelopeComputer::HasRoomFor(std::size_t pointCount) const {
    return HoldsItems(items.capacity(), pointCount);
}

void YEnvelopeComputer::TakeRoom(Room& room) {
    room.items.assign(items.begin(), items.end());
    items.swap(room.items);
}

bool YEnvelopeComputer::BuildInRoom(const YEnvelope& envelope) {
    if (!HasRoomFor(envelope.points.size())) return false;
    Build(envelope);
    return true;
}

void YEnvelopeComputer::Build(const YEnvelope& envelope) {
    const std::vector<Point>& points = envelope.points;
    Reserve(points.size());
    items.clear();
    cursor = 0;
    minX = envelope.minX;
    maxX = envelope.maxX;
    zeroFromX = YEnvelope::kEndless;

    if (points.size() < 2) {
        const double level = points.empty() ? (envelope.minY + envelope.maxY) / 2 : points[0].y;
        items.push_back({YEnvelope::kEndless, ItemConstant{level}});
        return;
    }
    // Item i ends at point i.
    items.push_back({points.front().x, ItemConstant{points.front().y}});
    for (std::size_t i = 1; i < points.size(); ++i) {
        items.push_back({points[i].x, SegmentBetween(points[i - 1], points[i])});
    }
    items.push_back({YEnvelope::kEndless, ItemConstant{points.back().y}});
    JoinSmoothSegments(points);
    RoundCorners(envelope);
}

/// From left to right, so that a "Smooth 1" segment arrives flat at another smooth one.
void YEnvelopeComputer::JoinSmoothSegments(std::span<const Point> points) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (IsVerticalStep(points[i], points[i + 1])) continue;
        const CurvePoint from = PlaceOf(points[i]), to = PlaceOf(points[i + 1]);
        ItemShape& segment = items[i + 1].shape;
        if (points[i].type == PointType::Smooth1) {
            segment = ItemPolynomial::Cubic(from, SlopeLeftOf(items[i].shape, from.x), to,
                                            SlopeRightOf(items[i + 2].shape, to.x));
        } else if (points[i].type == PointType::Smooth2) {
            segment = ItemPolynomial::Cubic(from, SlopeThrough(points, i), to, SlopeThrough(points, i + 1));
        }
    }
}

/// From right to left, so that the items put in do not move those still to be rounded.
void YEnvelopeComputer::RoundCorners(const YEnvelope& envelope) {
    const std::vector<Point>& points = envelope.points;
    const int last = static_cast<int>(points.size()) - 1;
    bool zeroSoFar = true;
    const auto trackZeros = [&](double x, double y) {
        zeroSoFar = zeroSoFar && IsZero(y);
        if (zeroSoFar) zeroFromX = x;
    };
    for (int i = last; i >= 0; --i) {
        if (i > 0 && IsVerticalStep(points[i - 1], points[i])) continue;
        if (i < last && IsVerticalStep(points[i], points[i + 1])) continue;
        trackZeros(points[i].x, points[i].y);
        if (RoundCorner(envelope, i)) {
            const double end = items[i + 1].end;
            trackZeros(end, ValueOf(items[i + 2].shape, end));
        }
    }
}

/// Puts an item in between the two that meet at a point. False if there is nothing to round.
bool YEnvelopeComputer::RoundCorner(const YEnvelope& envelope, int index) {
    const Point& point = envelope.points[index];
    if (std::max(std::abs(point.smoothX1), std::abs(point.smoothX2)) < 1e-5) return false;

    const auto [left, right] = envelope.GetSmoothingZone(index);
    const ItemShape &before = items[index].shape, &after = items[index + 1].shape;
    const CurvePoint from{left, ValueOf(before, left)}, to{right, ValueOf(after, right)};
    if (left >= right || (IsZero(from.y - to.y) && IsZero(from.y - point.y))) return false;

    const Item corner{right,
                      Corner(from, SlopeLeftOf(before, left), to, SlopeRightOf(after, right), point.smoothingType)};
    items[index].end = left;
    items.insert(items.begin() + index + 1, corner);
    return true;
}

void YEnvelopeComputer::Rewind(double x) {
    while (cursor > 0 && items[cursor - 1].end > x) --cursor;
}

const YEnvelopeComputer::Item& YEnvelopeComputer::Advance(double x) {
    while (x >= items[cursor].end && cursor + 1 < items.size()) ++cursor;
    return items[cursor];
}

double YEnvelopeComputer::GetValue(double x) {
    return ValueOf(Advance(x).shape, x);
}

double YEnvelopeComputer::GetSlope(double x) {
    return SlopeLeftOf(Advance(x).shape, x);
}

template <class Real>
void YEnvelopeComputer::FillAny(std::span<Real> values, double x, double step) {
    while (!values.empty()) {
        const Item& item = Advance(x);
        const std::span<Real> run = TakeRun(values, std::max(1.0, std::ceil((item.end - x) / step)));
        std::visit([&](const auto& shape) { FillFrom(shape, run, x, step); }, item.shape);
        // Rounding may leave x just short of the end that the run has reached.
        x = std::max(x + run.size() * step, item.end);
    }
}

void YEnvelopeComputer::Fill(std::span<double> values, double x, double step) {
    FillAny(values, x, step);
}

void YEnvelopeComputer::FillFloat(std::span<float> values, double x, double step) {
    FillAny(values, x, step);
}

void YEnvelopeComputer::EvaluateByItem(std::span<double> results, std::span<const double> positions, auto evaluate) {
    cursor = 0;
    while (!positions.empty()) {
        const Item& item = Advance(positions.front());
        const std::size_t count =
            std::lower_bound(positions.begin() + 1, positions.end(), item.end) - positions.begin();
        evaluate(item.shape, results.first(count), positions.first(count));
        results = results.subspan(count);
        positions = positions.subspan(count);
    }
}

void YEnvelopeComputer::GetValues(std::span<double> values, std::span<const double> positions) {
    EvaluateByItem(values, positions, ValuesOf);
}

CurvePoint YEnvelopeComputer::GetCurvatureHandle(const YEnvelope& envelope, int index) {
    const Point &start = envelope.points[index], &end = envelope.points[index + 1];
    if (!GetPointTypeInfo(start.type).usesSmoothing) {
        return {std::lerp(start.x, end.x, (start.cx + 1) / 2), std::lerp(start.y, end.y, (start.c + 1) / 2)};
    }
    if (std::abs(end.x - start.x) < 1e-5) return {start.x, (start.y + end.y) / 2};
    const double middle = (start.x + end.x) / 2;
    Rewind(middle);
    return {middle, GetValue(middle)};
}

double EnvelopeValueAt(const YEnvelope& envelope, double x) {
    return YEnvelopeComputer(envelope).GetValue(x);
}

}  // namespace ondrima
