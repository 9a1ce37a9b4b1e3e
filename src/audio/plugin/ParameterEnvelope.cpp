/*
 * Maps a flat parameter index to one component of one curve point, and positions from 0 to 1 to
 * the curve's own units. Changes go through SetParameter, which holds the lock while it checks
 * that the point exists, edits it and reports the change. Reads go through FindPosition, which
 * takes the same lock and gives nothing for a point that the curve lacks. Both the value and its
 * text come from there, so they agree about absent points.
 */
#include "audio/plugin/ParameterEnvelope.h"

#include <algorithm>

#include "audio/dsp/YEnvelope.h"
#include "audio/plugin/ParameterPositions.h"
#include "base/core/StringFormatter.h"
#include "base/values/ValueTexts.h"

namespace ondrima {
namespace {

enum class Component { X, Y, Curvature, Smoothness };

// Index 14 gives 14 / 4 = 3, the fourth point, and ComponentOf gives 14 % 4 = 2, its curvature.
std::size_t PointOf(int index) {
    return index / ParameterEnvelope::kValuesPerPoint;
}

// The cast relies on the order of Component, which has to match the order of the name formats in
// GetParameterName.
Component ComponentOf(int index) {
    return static_cast<Component>(index % ParameterEnvelope::kValuesPerPoint);
}

/// A point never passes its neighbours, so that its parameters go on meaning the same point.
void MoveBetweenNeighbours(YEnvelope& envelope, std::size_t place, double x) {
    std::vector<YEnvelope::Point>& points = envelope.points;
    if (place > 0) x = std::max(x, points[place - 1].x + YEnvelope::kSeparation);
    // Applied last, so the right-hand limit wins where the neighbours are too close for both.
    if (place + 1 < points.size()) x = std::min(x, points[place + 1].x - YEnvelope::kSeparation);
    points[place].x = x;
    envelope.NormalizePoints();
}

void ChangePoint(YEnvelope& envelope, int index, double position, bool quiet) {
    YEnvelope::Point& point = envelope.points[PointOf(index)];
    // A locked point refuses all four components, while FixedX and FixedY each hold back one.
    if (point.Has(YEnvelope::Locked)) return;
    switch (ComponentOf(index)) {
        case Component::X:
            if (point.Has(YEnvelope::FixedX)) return;
            MoveBetweenNeighbours(envelope, PointOf(index), envelope.minX + (envelope.maxX - envelope.minX) * position);
            return;
        case Component::Y:
            if (!point.Has(YEnvelope::FixedY)) point.y = envelope.minY + (envelope.maxY - envelope.minY) * position;
            return;
        // Curvature runs from -1 to 1: position 0.75 stores 0.5, which FindPosition turns back
        // into (0.5 + 1) / 2 = 0.75.
        case Component::Curvature: point.c = 2 * position - 1; return;
        case Component::Smoothness:
            point.smoothX1 = position;
            // A ramp also follows an edit of the left side alone, and must not undo the user's right side.
            if (!quiet) point.smoothX2 = position;
            return;
    }
}

}  // namespace

ParameterEnvelope::ParameterEnvelope(YCompoundParameterInfo& parameter, YPlugin& owner, YEnvelope& curve)
    : ParameterSpecialBase(kPointCount * kValuesPerPoint, parameter, owner), envelope(curve) {
    // Reads through GetParameter, so `envelope` must be bound by now. Points that the curve does
    // not have yet get a default of 0.
    for (int index = 0; index < std::ssize(starts); ++index) starts[index] = GetParameter(index);
}

void ParameterEnvelope::SetParameter(int index, double position, bool quiet) {
    const YLocker locker = LockObject();
    if (PointOf(index) >= envelope.points.size()) return;
    ChangePoint(envelope, index, position, quiet);
    AnnounceChange();
    // Fires with the lock still held, so handlers run inside it.
    record.OnChange.Fire();
}

std::optional<double> ParameterEnvelope::FindPosition(int index) const {
    const YLocker locker = LockObject();
    if (PointOf(index) >= envelope.points.size()) return std::nullopt;
    const YEnvelope::Point& point = envelope.points[PointOf(index)];
    switch (ComponentOf(index)) {
        case Component::X: return PositionInRange(point.x, envelope.minX, envelope.maxX);
        case Component::Y: return PositionInRange(point.y, envelope.minY, envelope.maxY);
        case Component::Curvature: return (point.c + 1) / 2;
        // Only the left side is reported; a right side that was set separately does not show here.
        default: return point.smoothX1;
    }
}

YString ParameterEnvelope::GetParameterName(int index) const {
    static constexpr const char16_t* kFormats[kValuesPerPoint]{u"Point {0} X", u"Point {0} Y", u"Point {0} curvature",
                                                               u"Point {0} smoothness"};
    return Format(kFormats[index % kValuesPerPoint], PointOf(index) + 1);
}

YString ParameterEnvelope::GetParameterValueName(int index) const {
    const std::optional<double> position = FindPosition(index);
    return position ? GetParameterValueNameFrom01(index, *position) : YString();
}

YString ParameterEnvelope::GetParameterValueNameFrom01(int index, double position) const {
    // X and Y appear as a share of their range, not in the curve's units. Only curvature is
    // signed: position 0.25 becomes the fraction -0.5.
    return FormatPercents(ComponentOf(index) == Component::Curvature ? 2 * position - 1 : position);
}

double ParameterEnvelope::ParseParameterValueName(int index, const YString& text) const {
    const double fraction = ParsePercents(text);
    // Undoes the mapping of GetParameterValueNameFrom01, so the two must change together.
    return ComponentOf(index) == Component::Curvature ? (fraction + 1) / 2 : fraction;
}

}  // namespace ondrima
