#include "gui/graphics/raster/LineClipping.h"

#include <cmath>
#include <utility>

#include "gui/graphics/raster/Offsets.h"

namespace ondrima {
namespace {

enum Side { kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8 };

/// The sides of `rect` that `point` lies beyond.
template <typename Rect, typename Point>
int Outcode(const Rect& rect, Point point) {
    return (point.x < rect.left ? kLeft : 0) | (point.x > rect.right ? kRight : 0) | (point.y < rect.top ? kAbove : 0) |
           (point.y > rect.bottom ? kBelow : 0);
}

/// On the line through (u, v) and (otherU, otherV), the v that belongs to u = edge.
int Crossing(int u, int v, int otherU, int otherV, int edge) {
    return static_cast<int>(v + ScaledOffset(Offset(v, otherV), Offset(u, edge), Offset(u, otherU)));
}

double Crossing(double u, double v, double otherU, double otherV, double edge) {
    return v + (otherV - v) * (edge - u) / (otherU - u);
}

/// Cohen-Sutherland in two fixed passes. The second moves the ends between columns that are already inside, so there
/// is no need for a third.
template <typename Rect, typename Point>
bool Clip(const Rect& rect, Point& p, Point& q) {
    const auto missed = [&] { return (Outcode(rect, p) & Outcode(rect, q)) != 0; };
    const auto moveToColumn = [](Point& end, Point other, auto x) {
        end = {x, Crossing(end.x, end.y, other.x, other.y, x)};
    };
    const auto moveToRow = [](Point& end, Point other, auto y) {
        end = {Crossing(end.y, end.x, other.y, other.x, y), y};
    };

    if (p.x > q.x) std::swap(p, q);
    if (missed()) return false;
    if (p.x < rect.left) moveToColumn(p, q, rect.left);
    if (q.x > rect.right) moveToColumn(q, p, rect.right);

    if (missed()) return false;
    if (p.y < rect.top) moveToRow(p, q, rect.top);
    if (q.y < rect.top) moveToRow(q, p, rect.top);
    if (p.y > rect.bottom) moveToRow(p, q, rect.bottom);
    if (q.y > rect.bottom) moveToRow(q, p, rect.bottom);
    return true;
}

bool IsFinite(YPointF point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace

bool ClipLineToRectInt(const YRect& rect, YPoint& first, YPoint& second) {
    return !rect.IsEmpty() && Clip(rect, first, second);
}

bool ClipLineToRect(const YRectF& rect, YPointF& first, YPointF& second) {
    if (!(rect.right > rect.left + kNegligibleDistance && rect.bottom > rect.top + kNegligibleDistance)) return false;
    if (!Clip(rect, first, second) || !IsFinite(first) || !IsFinite(second)) return false;
    // Rounding must not leave the ends outside or out of order: a walk from one to the other would never end.
    second.x = std::clamp(second.x, rect.left, rect.right);
    first.x = std::clamp(first.x, rect.left, second.x);
    return true;
}

}  // namespace ondrima
