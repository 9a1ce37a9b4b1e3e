/*
 * Answers what an editor shows at a pixel, from a copy of the envelope. Update must run first: it
 * takes the copy, then derives the curve computer, the transform and the mark sizes, and the
 * queries read these without a lock. The searches compare whole pixels and report indices of the
 * copy, while identities lead back to the points of the source.
 */
#include "editor/curve/EnvelopePlot.h"

#include <algorithm>

#include "audio/dsp/EnvelopeCopy.h"
#include "editor/curve/EnvelopeScale.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {
namespace {

// The zone is a square: at reach 5 an offset of (5, 5) is near, one of (6, 0) is not.
bool IsNear(YPoint a, YPoint b, int reach) {
    return std::abs(a.x - b.x) <= reach && std::abs(a.y - b.y) <= reach;
}

}  // namespace

EnvelopeMarks EnvelopeMarks::Of(const YControl& control) {
    const EnvelopeMarks unscaled;
    EnvelopeMarks marks;
    // The sizes are scaled through member pointers, so a new size must be listed here or it stays
    // unscaled.
    for (int EnvelopeMarks::*size :
         {&EnvelopeMarks::pointRadius, &EnvelopeMarks::handleRadius, &EnvelopeMarks::tickReach,
          &EnvelopeMarks::leastBarReach, &EnvelopeMarks::pointReach, &EnvelopeMarks::handleReach,
          &EnvelopeMarks::curveReach})
        marks.*size = control.ScaleMark(unscaled.*size);
    return marks;
}

void EnvelopePlot::Update(YEnvelope& source, YSynchronizer* lock, const YGraphEditor& editor) {
    CopyEnvelopeInRoom(envelope, source, lock, [](YEnvelope& shared) {
        // The identities go into the shared points themselves, so that an id read from the copy
        // finds the same point in the source later.
        for (YEnvelope::Point& point : shared.points) Identify(point);
    });
    computer.Build(envelope);
    // Only the PlotTransform part is kept; the references of EnvelopeScale to the editor and the
    // envelope are sliced off.
    transform = EnvelopeScale(editor, envelope);
    marks = EnvelopeMarks::Of(editor);
}

std::vector<PointId> EnvelopePlot::CollectTargetPoints() {
    std::vector<PointId> ids;
    for (const YEnvelope::Point* point : envelope.CollectTargetPoints()) ids.push_back(IdOf(*point));
    return ids;
}

double EnvelopePlot::GetValue(double x) {
    computer.Rewind(x);
    return computer.GetValue(x);
}

void EnvelopePlot::Sample(std::span<double> values, int firstColumn) {
    for (double& value : values) value = GetValue(transform.x.ToValue(firstColumn++));
}

std::optional<YPoint> EnvelopePlot::GetCurvatureHandle(int index) {
    const PointTypeInfo& info = GetPointTypeInfo(GetPoint(index).type);
    if (!info.usesCurvatureX && !info.usesCurvature) return std::nullopt;
    const auto [x, y] = computer.GetCurvatureHandle(envelope, index);
    return WholePixel(transform.ToPixel({x, y}));
}

std::optional<int> EnvelopePlot::PointAt(YPoint pixel) const {
    for (int index = 0; index < CountPoints(); ++index)
        if (IsNear(WholePixel(GetPointPixel(index)), pixel, marks.pointReach)) return index;
    return std::nullopt;
}

std::optional<int> EnvelopePlot::CurvatureHandleAt(YPoint pixel) {
    for (int index = 0; index + 1 < CountPoints(); ++index) {
        const std::optional<YPoint> handle = GetCurvatureHandle(index);
        if (handle && IsNear(*handle, pixel, marks.handleReach)) return index;
    }
    return std::nullopt;
}

std::optional<EnvelopePlot::SmoothingHit> EnvelopePlot::SmoothingZoneAt(YPoint pixel) const {
    if (CountPoints() < 2) return std::nullopt;
    for (int index = 0; index < CountPoints(); ++index) {
        const YPoint point = WholePixel(GetPointPixel(index));
        if (std::abs(point.y - pixel.y) > marks.pointReach) continue;
        const YEnvelope::Interval zone = envelope.GetSmoothingZone(index);
        // With the point in column 100, a zone from 98 to 120 and a leastBarReach of 8, the bar
        // runs from 92 to 120. Column 100 itself counts as the right side.
        const int left = std::min(WholePixel(transform.x.ToPixel(zone.left)), point.x - marks.leastBarReach);
        const int right = std::max(WholePixel(transform.x.ToPixel(zone.right)), point.x + marks.leastBarReach);
        if (pixel.x >= left && pixel.x <= right) return SmoothingHit{index, pixel.x < point.x};
    }
    return std::nullopt;
}

std::optional<int> EnvelopePlot::SegmentAt(YPoint pixel) {
    const double x = transform.x.ToValue(pixel.x);
    const auto next = std::ranges::upper_bound(envelope.points, x, {}, &YEnvelope::Point::x);
    // For points at 0, 0.5 and 1, an x of 0.7 gives the third as `next` and so segment 1. Before
    // the first point, and from the last one on, there is no segment.
    if (next == envelope.points.begin() || next == envelope.points.end()) return std::nullopt;
    if (std::abs(WholePixel(transform.y.ToPixel(GetValue(x))) - pixel.y) > marks.curveReach) return std::nullopt;
    return static_cast<int>(next - envelope.points.begin()) - 1;
}

}  // namespace ondrima
