/*
 * Draws a typical segment of a point type as an icon. Shapes are described in the unit square and
 * PixelOf places them inside the margin. The two that jump follow fixed corners, the others are
 * sampled by ShapeAt once per column, and some get a dot where a handle would be.
 */
#include "editor/curve/ShapeIcons.h"

#include <cmath>

#include "audio/dsp/EnvelopeItems.h"
#include "gui/graphics/YDrawerToYBitmap.h"

namespace ondrima {
namespace {

using enum YEnvelope::PointType;

constexpr int kSide = 48, kMargin = 3, kSpan = kSide - 2 * kMargin;
constexpr int kDotRadius = 2;
constexpr YPoint kFreeHandle{45, 37};

// The corners of the two shapes that jump, in the unit square.
constexpr CurvePoint kStairs[] = {{0.25, 0}, {0.25, 0.33}, {0.5, 0.33}, {0.5, 0.66}, {0.75, 0.66}, {0.75, 1}, {1, 1}};
// The stroke starts at (0, 0), so the first corner here draws the rising edge at the left.
constexpr CurvePoint kPulses[] = {{0, 1},    {0.25, 1}, {0.25, 0}, {0.5, 0}, {0.5, 1},
                                  {0.75, 1}, {0.75, 0}, {1, 0},    {1, 1}};

/// The other shapes, from (0, 0) to (1, 1).
double ShapeAt(YEnvelope::PointType type, double u) {
    constexpr CurvePoint from{0, 0}, to{1, 1};
    switch (type) {
        case Mode1: return u * u;
        case Mode2: return u * u * u * u;
        case Mode3: {
            // The power is about 14.9, which keeps the curve almost flat at 0 until close to the
            // end. The max keeps the base of the outer pow from being negative, which would give
            // NaN.
            const double power = std::exp(2.7);
            return 1 - std::pow(std::max(0.0, 1 - std::pow(u, power)), 1 / power);
        }
        case Free1: return ItemBezier(from, {1, 0.6}, to).GetValue(u);
        case Double1: return ItemDouble(from, to, 0.9).GetValue(u);
        case Saw: return std::fmod(3 * u, 1);
        // This gives two and a half triangles: 0 at u = 0, 1 at 0.2, 0 again at 0.4, and 1 at the
        // end.
        case Triangles: return 1 - std::abs(std::fmod(5 * u, 2) - 1);
        case Sines: return ItemSines(from, to, 0.2).GetValue(u);
        default: return ItemPolynomial::Cubic(from, 2, to, 3).GetValue(u);
    }
}

// Rows count downwards, so y is turned over: (0, 0) lands on (3, 45) and (1, 1) on (45, 3).
YPointF PixelOf(CurvePoint point) {
    return {kMargin + kSpan * point.x, kMargin + kSpan - kSpan * point.y};
}

}  // namespace

YBitmap CreateShapeIcon(YEnvelope::PointType type, YColor color) {
    YBitmap icon({kSide, kSide}, BitmapStorage::System);
    YDrawerToYBitmap drawer(icon);
    const auto lineTo = [&](CurvePoint point) { drawer.LineToF(PixelOf(point), color, YColorOp::Overlay); };
    const auto dotAt = [&](YPoint pixel) { drawer.FillCircle(pixel, kDotRadius, color, YColorOp::Overlay); };

    drawer.MoveToF(PixelOf({0, 0}));
    if (type == Stairs) {
        for (const CurvePoint corner : kStairs) lineTo(corner);
    } else if (type == Pulses) {
        for (const CurvePoint corner : kPulses) lineTo(corner);
    } else {
        // The loop stops short of u = 1, where the saw's fmod would fall back to 0 and draw an
        // extra edge.
        for (int step = 1; step < kSpan; ++step) {
            const double u = static_cast<double>(step) / kSpan;
            lineTo({u, ShapeAt(type, u)});
        }
    }
    // At the last step, u = 41/42, its value is still only about 0.08.
    if (type == Mode3) lineTo({1, 1});  // It rises in the last column.

    if (type == Free1) dotAt(kFreeHandle);
    if (type == Mode1 || type == Mode2 || type == Mode3 || type == Double1)
        dotAt({kSide / 2, static_cast<int>(PixelOf({0.5, ShapeAt(type, 0.5)}).y)});
    return icon;
}

}  // namespace ondrima
