#include "gui/graphics/raster/Lines.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "gui/graphics/raster/LineClipping.h"
#include "gui/graphics/raster/Pen.h"

namespace ondrima {
namespace {

/// Bresenham's walk along a clipped segment. Each step shares full coverage between the pixel nearest to the ideal line
/// and its neighbour on the line's other side, which may lie outside the clip.
template <typename Plot>
void WalkLine(YPoint from, YPoint to, const Plot& plot) {
    const int width = to.x - from.x;
    const int height = std::abs(to.y - from.y);
    const int rowStep = to.y < from.y ? -1 : 1;
    const bool wide = width > height;
    const YPoint along = wide ? YPoint{1, 0} : YPoint{0, rowStep};
    const YPoint across = wide ? YPoint{0, rowStep} : YPoint{1, 0};
    const std::int64_t major = std::max(width, height);
    const std::int64_t minor = std::min(width, height);

    YPoint pixel = from;
    std::int64_t error = 0;  // How far the line lies across from the pixel, in units of 1 / (2 x major).
    for (int step = 0; step < major; ++step) {
        const auto offset = static_cast<int>(256 * error / (2 * major));
        plot(pixel, kFullCoverage - std::abs(offset));
        if (offset != 0) plot(offset < 0 ? pixel - across : pixel + across, std::abs(offset));

        error += 2 * minor;
        if (error >= major) {
            error -= 2 * major;
            pixel += across;
        }
        pixel += along;
    }
    plot(to, kFullCoverage);
}

/// Spreads one sample over the four pixels around it.
template <typename Plot>
void Splat(YPointF sample, const Plot& plot) {
    const YPoint pixel{static_cast<int>(sample.x), static_cast<int>(sample.y)};
    const int rightWeight = static_cast<int>(255 * (sample.x - pixel.x)) + 1;
    const int lowerWeight = static_cast<int>(255 * (sample.y - pixel.y));
    for (const YPoint corner : {YPoint{1, 1}, YPoint{1, 0}, YPoint{0, 1}, YPoint{0, 0}}) {
        const int columnWeight = corner.x == 1 ? rightWeight : 257 - rightWeight;
        const int rowWeight = corner.y == 1 ? lowerWeight : 255 - lowerWeight;
        if (const int coverage = (columnWeight * rowWeight) >> 8; coverage > 0) plot(pixel + corner, coverage);
    }
}

/// Samples one unit of length apart along a clipped segment. The far end gets one only if it falls on such a step.
class LineSamples {
public:
    LineSamples(YPointF from, YPointF to) : next(from), end(to) {
        const auto [dx, dy] = to - from;
        if (const double length = std::sqrt(dy * dy + dx * dx); length != 0)
            step = {dx * (1 / length), dy * (1 / length)};

        // Along an upright segment x would never pass its end, so the rows are counted instead, from the top.
        upright = step.x < 0.001;
        if (upright && next.y > end.y) {
            std::swap(next.y, end.y);
            step.y = -step.y;
        }
    }

    bool AreLeft() const { return upright ? next.y <= end.y + kSlack : next.x <= end.x + kSlack; }
    YPointF Take() { return std::exchange(next, next + step); }

private:
    static constexpr double kSlack = 1.2e-38f;

    YPointF next;
    YPointF end;
    YPointF step{1, 0};
    bool upright = false;
};

}  // namespace

void LineKernel(const PixelView& target, YPoint from, YPoint to, YColor color, YColorOp op) {
    if (!ClipLineToRectInt(target.clip, from, to)) return;
    WithPen(target, color, op, [&](const auto& pen) { WalkLine(from, to, pen); });
}

void TwoColorLineKernel(const PixelView& target, YPoint from, YPoint to, YColor even, YColor odd) {
    if (!ClipLineToRectInt(target.clip, from, to)) return;
    const Pen<YColorOp::Alphablend> pens[] = {{target, even}, {target, odd}};
    WalkLine(from, to, [&](YPoint pixel, int /*coverage*/) { pens[(pixel.x + pixel.y) & 1](pixel, kFullCoverage); });
}

void LineFKernel(const PixelView& target, YPointF from, YPointF to, YColor color, YColorOp op) {
    if (!ClipLineToRect(ToRectF(target.clip), from, to)) return;
    LineSamples samples(from, to);
    WithPen(target, color, op, [&](const auto& pen) {
        while (samples.AreLeft()) Splat(samples.Take(), pen);
    });
}

void LineToThunk(const PixelView& target, YPoint& current, YPoint to, YColor color, YColorOp op) {
    if (!Draws(op) || to == current) return;
    LineKernel(target, std::exchange(current, to), to, color, op);
}

void LineToFThunk(const PixelView& target, YPointF& current, YPointF to, YColor color, YColorOp op) {
    const auto [dx, dy] = to - current;
    if (!Draws(op) || (std::abs(dx) < kNegligibleDistance && std::abs(dy) < kNegligibleDistance)) return;
    LineFKernel(target, std::exchange(current, to), to, color, op);
}

void PolyLineThunk(const PixelView& target, YPoint& current, std::span<const YPoint> points, YColor color,
                   YColorOp op) {
    if (!Draws(op) || points.empty()) return;
    current = points.front();
    for (const YPoint point : points.subspan(1)) LineToThunk(target, current, point, color, op);
}

}  // namespace ondrima
