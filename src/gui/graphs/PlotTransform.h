#pragma once

// From the values of a graph to the pixels of its editor, and back. Every result is finite, whatever the ranges are.

#include <cmath>

#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

/// The values at the two ends of an axis.
struct GraphRange {
    double Size() const { return maximum - minimum; }
    double At(double fraction) const { return std::lerp(minimum, maximum, fraction); }
    /// 0.5 in an empty range: its one value stands in the middle. An empty range's part is empty too, so a transform
    /// over the part in view puts it in the middle of the view.
    double FractionOf(double value) const { return Size() == 0 ? 0.5 : FiniteOr((value - minimum) / Size(), 0.0); }
    /// The stretch between two fractions.
    GraphRange Part(GraphRange fractions) const { return {At(fractions.minimum), At(fractions.maximum)}; }
    bool operator==(const GraphRange&) const = default;

    double minimum = 0;
    double maximum = 1;
};

struct GraphRanges {
    bool operator==(const GraphRanges&) const = default;

    GraphRange x{}, y{};
};

/// Whole pixels are kept within this, which deep zoom would exceed, so that their sums and differences fit an int.
inline constexpr double kFarthestPixel = 1e9;

/// Truncates. A value made from a pixel comes back to that pixel, though rounding may have left it just short.
inline int WholePixel(double pixel) {
    return static_cast<int>(Limited(pixel + 1e-6, -kFarthestPixel, kFarthestPixel));
}

inline int NearestPixel(double pixel) {
    return static_cast<int>(RoundHalfUp(Limited(pixel, -kFarthestPixel, kFarthestPixel)));
}

inline YPoint WholePixel(YPointF pixel) {
    return {WholePixel(pixel.x), WholePixel(pixel.y)};
}

inline YPoint NearestPixel(YPointF pixel) {
    return {NearestPixel(pixel.x), NearestPixel(pixel.y)};
}

/// One direction of a plot: the values that show, and the pixels of their two ends.
struct AxisTransform {
    double ToPixel(double value) const { return Map(value, values, pixels); }
    double ToValue(double pixel) const { return Map(pixel, pixels, values); }

    GraphRange values, pixels;

private:
    static double Map(double number, GraphRange from, GraphRange to) {
        return FiniteOr(to.At(from.FractionOf(number)), to.minimum);
    }
};

/// Values grow to the right and upwards.
struct PlotTransform {
    PlotTransform() = default;
    PlotTransform(const YRect& plot, GraphRanges visible)
        : x{visible.x, {ToRectF(plot).left, ToRectF(plot).right}},
          y{visible.y, {ToRectF(plot).bottom, ToRectF(plot).top}} {}

    YPointF ToPixel(YPointF value) const { return {x.ToPixel(value.x), y.ToPixel(value.y)}; }
    YPointF ToValue(YPoint pixel) const { return {x.ToValue(pixel.x), y.ToValue(pixel.y)}; }
    /// The pixels between two opposite corners, given as values.
    YRect ToRect(YPointF corner, YPointF opposite) const {
        const YPoint from = NearestPixel(ToPixel(corner)), to = NearestPixel(ToPixel(opposite));
        return YRect{from.x, from.y, to.x, to.y}.Normalized();
    }

    AxisTransform x, y;
};

}  // namespace ondrima
