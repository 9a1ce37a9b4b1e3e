#pragma once

#include <optional>

#include "editor/curve/EnvelopeScale.h"
#include "editor/curve/PointIdentity.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {

/// Inserts, draws and erases points at pixels of an editor. Made for one step, under the envelope's lock.
class EnvelopePen {
public:
    EnvelopePen(const YGraphEditor& editor, YEnvelope& envelope, int maxPoints)
        : envelope(envelope), scale(editor, envelope), reach(editor.ScaleMark(kReach)), maxPoints(maxPoints) {}

    bool IsFull() const { return std::ssize(envelope.points) >= maxPoints; }
    /// The new point is of its neighbour's kind. Gives it, unless the envelope is full or has no room just there.
    std::optional<PointId> AddPoint(YPoint pixel);
    /// Replaces the points that the pen has passed since the column `previousX` by one at `pixel`. If any of them must
    /// stay, those take the pen's height instead.
    void DrawTo(YPoint pixel, int previousX);
    /// True if it deleted any.
    bool ErasePoints(int x, int previousX);

private:
    /// How many columns the pen clears ahead of itself at size 1 of the style; it grows as the marks of points do.
    static constexpr int kReach = 3;

    struct Columns {
        int first, last;
    };

    Columns GetDrawnColumns(int x, int previousX) const;
    bool IsIn(Columns columns, const YEnvelope::Point& point) const;
    /// Deletes the point behind the new one if the stroke runs straight through it. `behind` is 1 or -1.
    void ThinStroke(int newIndex, int behind, YPoint pen);

    YEnvelope& envelope;
    const EnvelopeScale scale;
    const int reach;
    const int maxPoints;
};

/// Neither fixed in a direction nor locked.
inline bool IsErasable(const YEnvelope::Point& point) {
    return !point.Has(YEnvelope::FixedX | YEnvelope::FixedY | YEnvelope::Locked);
}

}  // namespace ondrima
