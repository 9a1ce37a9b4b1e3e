/*
 * Paints an envelope in layers that the caller orders: fill, curve, points with their smoothing
 * bars, and curvature handles. The constructor samples the curve once for each column that the
 * clip rectangle lets through, and the fill and the curve both read those samples; points and
 * handles take their places from the plot. A painter therefore serves one painting: it keeps
 * references to the plot, editor and drawer, and does not notice a later change of the envelope or
 * of the clip rectangle. Two free functions report the space that the handles cover and put a
 * segment's shape into words.
 */
#include "editor/curve/EnvelopePainter.h"

#include <algorithm>

#include "base/core/StringFormatter.h"
#include "editor/curve/EnvelopeDrag.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/YDrawer.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {
namespace {

constexpr YColorOp kBlend = YColorOp::Alphablend;
constexpr std::uint8_t kLineAlpha = 200, kFillAlpha = 100;
constexpr YColor kSelectedColor = YColor::FromRgb(0, 255, 0);
constexpr YColor kLockedColor = YColor::FromRgb(255, 0, 0);

YColor Darkened(YColor color) {
    constexpr std::uint8_t kStep = 128;
    // If even the brightest channel is below 128 the result is black. The alpha is kept.
    if (std::max({color.r, color.g, color.b}) < kStep) return YColor::FromRgb(0, 0, 0, color.a);
    return TowardsMediumBrightness(color, kStep);
}

int Percents(double fraction) {
    return SaturatingInt(RoundHalfUp(fraction * 100));
}

/// The columns of the ends of a point's smoothing bar, which reaches at least a little way to either side.
std::pair<int, int> SmoothingBarEnds(const EnvelopePlot& plot, int index, int column) {
    const YEnvelope::Interval zone = plot.GetEnvelope().GetSmoothingZone(index);
    const AxisTransform& columns = plot.GetTransform().x;
    const int reach = plot.GetMarks().leastBarReach;
    // With the point at column 100, a reach of 5 and a zone from 98 to 120, the bar runs from 95
    // to 120.
    return {std::min(NearestPixel(columns.ToPixel(zone.left)), column - reach),
            std::max(NearestPixel(columns.ToPixel(zone.right)), column + reach)};
}

/// The pixels that a round shape of that radius may touch, with the rim of its smoothing.
YRect AroundCentre(YPoint centre, int radius) {
    return YRect{centre.x, centre.y, centre.x, centre.y}.Grown(radius + 1, radius + 1);
}

YString Repetitions(double c, const char* one, const char* many) {
    // The text for one carries its own number, while the other is put behind the count.
    const int count = RepetitionCount(c);
    return count <= 1 ? YString(one) : YString::FromInteger(count) + YString(many);
}

}  // namespace

EnvelopePainter::EnvelopePainter(EnvelopePlot& plot, const YGraphEditor& editor, YDrawer& drawer, YColor color)
    : plot(plot),
      editor(editor),
      drawer(drawer),
      transform(plot.GetTransform()),
      color(color),
      lineColor(ScaledAlpha(color, kLineAlpha)),
      // A line also touches the column beside it, so those next to a partial repaint count too.
      area(editor.GetPlotArea().Intersection(drawer.GetClipRect().Grown(2, 2))) {
    // The samples stay empty then, which leaves PaintFill and PaintCurve with nothing to do.
    if (area.IsEmpty()) return;
    // One sample for each column, so index 0 belongs to the left edge of the area and not to that
    // of the plot.
    samples.resize(area.Width());
    plot.Sample(samples, area.left);
}

YPointF EnvelopePainter::CurveAt(int column) const {
    // The column must lie within the area, since it is turned into an index of the samples.
    return {static_cast<double>(column), transform.y.ToPixel(samples[column - area.left])};
}

void EnvelopePainter::PaintFill(double baseValue) {
    const YClipRectangleSaver clip(drawer, editor.GetPlotArea());
    const YEnvelope& envelope = plot.GetEnvelope();
    const YColor top = ScaledAlpha(color, kFillAlpha), bottom = Darkened(top);
    const int baseRow = NearestPixel(transform.y.ToPixel(baseValue));
    int column = area.left;
    for (const double sample : samples) {
        // Limited before the conversion, so that a curve out of range is filled no further than
        // the edge of the range.
        const int row = NearestPixel(transform.y.ToPixel(Limited(sample, envelope.minY, envelope.maxY)));
        // The curve may lie below the base, in which case the rectangle is turned over and the
        // undarkened colour is at the base.
        drawer.FillRectangleGradient(YRect{column, row, column, baseRow}.Normalized(), top, bottom,
                                     GradientDirection::Vertical, kBlend);
        ++column;
    }
}

void EnvelopePainter::PaintCurve(const YRect& clip, bool throughPoints) {
    // CurveAt reads the samples, so no segment may be painted without them.
    if (samples.empty()) return;
    const YClipRectangleSaver saver(drawer, clip);
    for (int index = 0; index + 1 < plot.CountPoints(); ++index) PaintSegment(index, throughPoints);
}

void EnvelopePainter::PaintSegment(int index, bool throughPoints) {
    const YPointF start = plot.GetPointPixel(index), end = plot.GetPointPixel(index + 1);
    const int startColumn = NearestPixel(start.x), endColumn = NearestPixel(end.x);
    // Only the columns that the segment shares with the area have samples.
    const int first = std::max(startColumn, area.left), last = std::min(endColumn, area.right);
    if (first > last || startColumn >= editor.GetPlotArea().right) return;

    // Where the view cuts a segment, its end lies on the curve and not at the height of a point far away.
    YPointF pen = CurveAt(first);
    // At a jump both points share a column: the pen starts at the height of the first, the loop
    // below has no column left, and the last line runs straight up or down to the second. Without
    // the points nothing is drawn there.
    if (throughPoints && first == startColumn) pen.y = start.y;
    drawer.MoveToF(pen);
    for (int column = first + 1; column <= last; ++column) drawer.LineToF(CurveAt(column), lineColor, kBlend);
    if (throughPoints && last == endColumn) drawer.LineToF(end, lineColor, kBlend);
}

void EnvelopePainter::PaintPoints(const EnvelopeDrag* drag) {
    const YClipRectangleSaver clip(drawer, editor.GetOverlayRect());
    for (int index = 0; index < plot.CountPoints(); ++index) {
        const YEnvelope::Point& point = plot.GetPoint(index);
        const YPoint pixel = NearestPixel(plot.GetPointPixel(index));
        // Painted before the point, so that the disc lies over the bar. A lone point gets no bar.
        if (plot.CountPoints() > 1) PaintSmoothingBar(index, pixel);
        // Selection wins over the lock: a locked point that is selected, or about to be, is
        // painted green.
        const bool selected = point.Has(YEnvelope::Selected) || (drag && drag->Encloses(point));
        const YColor unselected = point.Has(YEnvelope::Locked) ? kLockedColor : lineColor;
        drawer.FillCircle(pixel, plot.GetMarks().pointRadius, selected ? kSelectedColor : unselected, kBlend);
    }
}

void EnvelopePainter::PaintSmoothingBar(int index, YPoint point) {
    const auto [left, right] = SmoothingBarEnds(plot, index, point.x);
    const EnvelopeMarks& marks = plot.GetMarks();
    // The bar and its ticks are as thick as a point's radius, and two pixels thick at size 1.
    const int half = marks.pointRadius / 2;
    drawer.FillRectangle({left, point.y - half, right, point.y + half}, lineColor, kBlend);
    // Each tick is centred on an end of the bar, and so sticks out beyond it by half its
    // thickness.
    for (const int tick : {left, right})
        drawer.FillRectangle({tick - half, point.y - marks.tickReach, tick + half, point.y + marks.tickReach},
                             lineColor, kBlend);
}

void EnvelopePainter::PaintCurvatureHandles() {
    const YClipRectangleSaver clip(drawer, editor.GetFrameRect());
    const YColor inside = BrightnessInverted(lineColor);
    for (int index = 0; index + 1 < plot.CountPoints(); ++index) {
        const std::optional<YPoint> handle = plot.GetCurvatureHandle(index);
        // Not every segment has a handle.
        if (!handle) continue;
        // The inside has the brightness of the line colour inverted, which sets it off from the
        // curve. The ring comes second so that the disc does not cover it.
        drawer.FillCircle(*handle, plot.GetMarks().handleRadius, inside, kBlend);
        drawer.Circle(*handle, plot.GetMarks().handleRadius, lineColor, kBlend);
    }
}

// Works from the same bar ends, radii and tick reach as the painting methods, so a change to the
// shapes there has to be made here as well, or labels may cover them.
void AddHandlePlaces(EnvelopePlot& plot, LabelPlaces& places) {
    for (int index = 0; index < plot.CountPoints(); ++index) {
        const YPoint pixel = NearestPixel(plot.GetPointPixel(index));
        places.Take(AroundCentre(pixel, plot.GetMarks().pointRadius));
        // Matches PaintPoints, which gives a lone point no bar.
        if (plot.CountPoints() == 1) continue;
        const auto [left, right] = SmoothingBarEnds(plot, index, pixel.x);
        places.Take({left - 1, pixel.y - plot.GetMarks().tickReach, right + 1, pixel.y + plot.GetMarks().tickReach});
    }
    for (int index = 0; index + 1 < plot.CountPoints(); ++index)
        if (const std::optional<YPoint> handle = plot.GetCurvatureHandle(index))
            places.Take(AroundCentre(*handle, plot.GetMarks().handleRadius));
}

YString ShapeDescription(const YEnvelope::Point& start) {
    using enum YEnvelope::PointType;
    // The first group shows its curvature as a percentage, and Free1 shows two, across before up.
    // The repeating types show the count that RepetitionCount makes of the same field. The smooth
    // types leave the switch and get the empty string.
    switch (start.type) {
        case Mode1:
        case Mode2:
        case Mode3:
        case Double1: return Format(u"{0}%", Percents(start.c));
        case Free1: return Format(u"{0}% x {1}%", Percents(start.cx), Percents(start.c));
        case Stairs: return Repetitions(start.c, "1 stair", " stairs");
        case Pulses: return Repetitions(start.c, "1 pulse", " pulses");
        case Saw: return Repetitions(start.c, "1 tooth", " teeth");
        case Triangles: return Repetitions(start.c, "1 triangle", " triangles");
        case Sines: return Repetitions(start.c, "1 wave", " waves");
        case Smooth1:
        case Smooth2: break;
    }
    return {};
}

}  // namespace ondrima
