#pragma once

#include <optional>
#include <span>

#include "audio/dsp/YEnvelopeComputer.h"
#include "editor/curve/PointIdentity.h"
#include "gui/graphs/PlotTransform.h"

namespace ondrima {

class YControl;
class YGraphEditor;
class YSynchronizer;

/// The sizes of the marks of an envelope's points and handles, and how far the pointer may be off them, in pixels:
/// they grow with the style's size, as the text around them does.
struct EnvelopeMarks {
    int pointRadius = 2, handleRadius = 3;
    int tickReach = 5;      ///< Above and below the bar, at either end.
    int leastBarReach = 8;  ///< A smoothing bar reaches at least so far to either side of its point.
    int pointReach = 5, handleReach = 4, curveReach = 2;

    /// Those above, grown with the style of `control`.
    static EnvelopeMarks Of(const YControl& control);
};

/// A copy of an envelope as an editor shows it, for painting and for finding what lies at a pixel without holding the
/// envelope's lock. Indices count the copy's points; a segment has the index of its first.
class EnvelopePlot {
public:
    struct SmoothingHit {
        int index;
        bool leftSide;
    };

    /// Holds `lock` for the copying alone, in which every point of `source` gets an identity.
    void Update(YEnvelope& source, YSynchronizer* lock, const YGraphEditor& editor);

    const YEnvelope& GetEnvelope() const { return envelope; }
    const PlotTransform& GetTransform() const { return transform; }
    int CountPoints() const { return static_cast<int>(envelope.points.size()); }
    const YEnvelope::Point& GetPoint(int index) const { return envelope.points[index]; }
    PointId GetId(int index) const { return IdOf(GetPoint(index)); }
    /// The selected points, or all when none is.
    std::vector<PointId> CollectTargetPoints();

    double GetValue(double x);
    /// The curve's value at each column from `firstColumn` on.
    void Sample(std::span<double> values, int firstColumn);
    YPointF GetPointPixel(int index) const { return transform.ToPixel({GetPoint(index).x, GetPoint(index).y}); }
    /// Nothing for a segment without curvature.
    std::optional<YPoint> GetCurvatureHandle(int index);

    // Each gives the first that is near enough.
    std::optional<int> PointAt(YPoint pixel) const;
    std::optional<int> CurvatureHandleAt(YPoint pixel);
    std::optional<SmoothingHit> SmoothingZoneAt(YPoint pixel) const;
    std::optional<int> SegmentAt(YPoint pixel);

    const EnvelopeMarks& GetMarks() const { return marks; }

private:
    YEnvelope envelope;
    EnvelopeMarks marks;
    YEnvelopeComputer computer;
    PlotTransform transform;
};

}  // namespace ondrima
