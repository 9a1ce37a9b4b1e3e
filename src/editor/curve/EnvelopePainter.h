#pragma once

#include <vector>

#include "base/core/YColor.h"
#include "base/core/YString.h"
#include "editor/curve/EnvelopePlot.h"
#include "gui/graphs/LabelPlaces.h"

namespace ondrima {

class YDrawer;
struct EnvelopeDrag;

/// Paints the layers of an envelope's picture in shades of one colour. Each leaves the clip rectangle as it was.
class EnvelopePainter {
public:
    EnvelopePainter(EnvelopePlot& plot, const YGraphEditor& editor, YDrawer& drawer, YColor color);

    /// Between the curve and `baseValue`.
    void PaintFill(double baseValue);
    /// With `throughPoints` it meets each point exactly, so that a jump is a vertical line.
    void PaintCurve(const YRect& clip, bool throughPoints);
    /// With their smoothing bars. Those that `drag`, if there is one, is about to select look selected.
    void PaintPoints(const EnvelopeDrag* drag);
    void PaintCurvatureHandles();

private:
    YPointF CurveAt(int column) const;
    void PaintSegment(int index, bool throughPoints);
    void PaintSmoothingBar(int index, YPoint point);

    EnvelopePlot& plot;
    const YGraphEditor& editor;
    YDrawer& drawer;
    const PlotTransform& transform;
    const YColor color, lineColor;
    YRect area;                   ///< The columns of the plot area that matter to this painting.
    std::vector<double> samples;  ///< The curve's value in each.
};

/// Adds what PaintPoints and PaintCurvatureHandles cover: each point with its smoothing bar, and each handle.
void AddHandlePlaces(EnvelopePlot& plot, LabelPlaces& places);

/// What a segment's curvature amounts to: "35%", "-50% x 13%", "4 waves". Empty for a type that has none.
YString ShapeDescription(const YEnvelope::Point& start);

}  // namespace ondrima
