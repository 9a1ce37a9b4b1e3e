/*
 * Turns the settings of a note's envelope into the times at which its stages end, and these into a
 * curve of level over time. An update runs under the lock of the results and computes the end
 * times first, since both ways of building the curve place their points by them. The points come
 * from the plain settings or from two drawn shapes, and the envelope computer is built last, from
 * the finished curve.
 */
#include "audio/plugin/YADSR.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace ondrima {
namespace {

constexpr double kSustainSeconds = 0.05;
// The start and one point for each of the six stages, the most that BuildFromSettings adds.
constexpr std::size_t kMostStandardPoints = 7;

/// Scales a drawn release so that it starts where the attack ends, and stretches the rest of it over its scaled range.
void FitRelease(std::span<YEnvelope::Point> points, double minY, double maxY, const YEnvelope::Point* attackEnd) {
    if (points.empty()) return;
    if (attackEnd && std::abs(points.front().y) >= 1e-50) {
        const double factor = attackEnd->y / points.front().y;
        minY *= factor;
        maxY *= factor;
        for (YEnvelope::Point& point : points) point.y *= factor;
    }
    const auto [lowest, highest] = std::ranges::minmax(points, {}, &YEnvelope::Point::y);
    // A flat release has no height to divide by.
    if (lowest.y >= highest.y - 1e-20) return;
    const double stretch = (maxY - minY) / (highest.y - lowest.y);
    // The first point keeps the level set above. With a range of 0 to 1 and levels from 1 down to
    // 0.5, the stretch is 2, and the lowest point goes to 2 * (0 - 0.5 + 0.5) = 0.
    for (YEnvelope::Point& point : points.subspan(1)) point.y = stretch * (minY - lowest.y + point.y);
}

}  // namespace

YADSR::YADSR() {
    envelope.points.reserve(kMostStandardPoints);
    computer.Reserve(kMostStandardPoints);
    UpdateEnvelope();
}

void YADSR::UpdateEnvelope() {
    const YLocker locker(lock);
    ends = ComputeEnds();
    if (customShape)
        BuildFromCustomShapes();
    else
        BuildFromSettings();
    computer.Build(envelope);
}

YADSR::Times YADSR::ComputeEnds() const {
    // Drawn shapes have no delay, hold or decay, so these stages take no time. With the default
    // settings the ends are 0, 0.01, 0.01, 0.11, 0.16 and 0.26.
    const auto standardOnly = [&](double seconds) { return customShape ? 0 : timeScale * seconds; };
    Times times;
    times.delay = standardOnly(delay);
    times.attack = times.delay + timeScale * attack;
    times.hold = times.attack + standardOnly(hold);
    times.decay = times.hold + standardOnly(decay);
    times.sustain = times.decay + kSustainSeconds * timeScale;
    times.release = times.sustain + timeScale * release;
    return times;
}

void YADSR::BuildFromSettings() {
    const auto add = [&](double x, double y, double curvature = 0, double before = 0, double after = 0) {
        envelope.points.push_back({.x = x, .y = y, .flags = 0, .c = curvature, .smoothX1 = before, .smoothX2 = after});
    };
    envelope.points.clear();
    add(0, 0, -attackShape);
    if (ends.delay > 0) add(ends.delay, 0, -attackShape, smoothing, smoothing);
    add(ends.attack, 1, decayShape, smoothing, smoothing);
    if (ends.attack < ends.hold - 1e-20) add(ends.hold, 1, decayShape, smoothing, smoothing);
    // At full sustain the level stays at 1 until the sustain ends, so the decay needs no point.
    if (sustain != 1) add(ends.decay, sustain, 0, smoothing);
    add(ends.sustain, sustain, releaseShape);
    add(ends.release, 0);
    envelope.minX = 0;
    envelope.maxX = ends.release;
}

void YADSR::BuildFromCustomShapes() {
    envelope = customAttack;
    envelope.minX = 0;
    envelope.maxX = ends.release;
    std::vector<YEnvelope::Point>& points = envelope.points;
    for (YEnvelope::Point& point : points) point.x *= ends.attack;

    const std::size_t attackCount = points.size();
    points.insert(points.end(), customRelease.points.begin(), customRelease.points.end());
    // Taken only after the insertion, which may move the points to new memory.
    const auto releasePoints = std::span(points).subspan(attackCount);
    for (YEnvelope::Point& point : releasePoints) point.x = point.x * (timeScale * release) + ends.sustain;
    FitRelease(releasePoints, customRelease.minY, customRelease.maxY,
               attackCount > 0 ? &points[attackCount - 1] : nullptr);
    envelope.NormalizePoints();
}

}  // namespace ondrima
