#pragma once

#include "editor/curve/PointIdentity.h"
#include "gui/graphics/StyleNames.h"
#include "gui/graphics/raster/Geometry.h"
#include "gui/window/Input.h"

namespace ondrima {

class EnvelopePlot;
class EnvelopeScale;

/// What the left button holds in an envelope that is edited by its handles, and what moving it does.
struct EnvelopeDrag {
    enum class Kind { Rectangle, Point, Selection, Curvature, Segment, LeftSmoothing, RightSmoothing };

    /// One move of the pointer, in the editor's pixels.
    struct Move {
        YPoint from, to;
        YModifiers held;
        double curveValue;  ///< The curve's at the pointer's snapped x; for a segment only.
    };

    /// What a press at that pixel takes hold of: the first thing there that may move, or else a selection rectangle.
    static EnvelopeDrag At(EnvelopePlot& plot, YPoint pixel);

    YStdCursor GetCursor() const;
    /// Whether the selection rectangle has the point in it or on its edge.
    bool Encloses(const YEnvelope::Point& candidate) const;
    /// For every kind but the rectangle. False, with nothing changed, if what it held is gone.
    bool Apply(YEnvelope& envelope, const EnvelopeScale& scale, const Move& move) const;

    Kind kind = Kind::Rectangle;
    PointId point = PointId::None;       ///< Of a segment and of its curvature, the first.
    PointId segmentEnd = PointId::None;  ///< Segment
    YPointF rectStart{}, rectEnd{};      ///< Rectangle; values
};

}  // namespace ondrima
