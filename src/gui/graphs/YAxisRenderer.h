#pragma once

#include <vector>

#include "base/core/YObject.h"
#include "gui/controls/LayoutHints.h"
#include "gui/controls/YContentDataRef.h"
#include "gui/graphs/PlotTransform.h"

namespace ondrima {

/// One labelled mark of an axis. Positions run from 0 at the start of the whole range to 1 at its end.
struct YAxisRendererItem {
    YContentDataRef label;
    double position = 0;
    std::vector<double> minorMarks{};  ///< The positions of the unlabelled marks between this one and the next.

    // Written by ComputeLabels.
    double coordinate = 0;  ///< The pixel along the axis.
    YRect labelRect{};
};

struct YAxisRendererOutput {
    struct Tick {
        double coordinate, position;
    };

    /// The marks whose labels fit, in ascending position. Valid until the renderer's marks change.
    std::vector<YAxisRendererItem*> labels;
    std::vector<Tick> ticks;
    bool hasTicks = false;  ///< The ticks, even if there are none, stand in for an even subdivision.
};

/// The marks of one axis of a graph, and the choice of those whose labels have room. User-interface thread.
class YAxisRenderer : public YObject {
public:
    /// Fills an empty `output` for labels in `rect`, at least `gap` pixels apart. A vertical axis runs upwards.
    /// `visible` holds the positions at the ends of the rectangle.
    virtual void ComputeLabels(YDrawer& drawer, const YRect& rect, YDirection direction, YAxisRendererOutput& output,
                               int gap, GraphRange visible) = 0;

    const std::vector<YAxisRendererItem>& GetMarks() const { return marks; }
    void ClearMarks() { marks.clear(); }

protected:
    std::vector<YAxisRendererItem> marks;  ///< In ascending position.
    bool deliversTicks = false;
};

/// Pins the labels of positions 0 and 1 to the ends, and centres the others on their marks from the top of the range
/// downwards, dropping those that would crowd. The ticks are the dropped marks or, if all fit, the minor ones.
class YAxisRendererList : public YAxisRenderer {
public:
    /// In ascending position.
    YAxisRendererItem& AddMark(const YString& label, double position);

    void ComputeLabels(YDrawer& drawer, const YRect& rect, YDirection direction, YAxisRendererOutput& output, int gap,
                       GraphRange visible) override;
};

}  // namespace ondrima
