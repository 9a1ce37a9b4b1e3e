#include "gui/graphics/raster/Polygons.h"

#include <algorithm>
#include <vector>

#include "gui/graphics/raster/PolygonEdges.h"
#include "gui/graphics/raster/RowBlending.h"

namespace ondrima {
namespace {

/// Edges that meet in a column keep the order that earlier rows gave them, so the sweep takes the rows above the clip
/// too. More than this many rows above it, it only stops where an edge begins, lest a huge polygon take minutes.
constexpr int kRunUpRows = 4096;

/// Goes down a polygon, keeping the edges of the current row ordered by column.
class Sweep {
public:
    /// `edges` are sorted, and there is at least one.
    explicit Sweep(std::span<const PolygonEdge> edges) : waiting(edges) { MoveTo(edges.front().top.y); }

    bool IsDone() const { return active.empty(); }
    int Row() const { return row; }
    std::span<const PolygonEdge> Edges() const { return active; }

    /// Goes to the next row, or on towards `wanted` as long as no edge begins.
    void Advance(int wanted) {
        if (!waiting.empty()) wanted = std::min(wanted, waiting.front().top.y);
        MoveTo(std::max(row + 1, wanted));
    }

private:
    void MoveTo(int y) {
        row = y;
        std::erase_if(active, [y](const PolygonEdge& edge) { return edge.bottom.y < y; });
        for (PolygonEdge& edge : active) edge.scanX = edge.ColumnAt(y);
        for (; !waiting.empty() && waiting.front().top.y == y; waiting = waiting.subspan(1))
            active.push_back(waiting.front());
        OrderByColumn();
    }

    /// An insertion sort: it is stable, and has next to nothing to do unless edges begin or cross.
    void OrderByColumn() {
        for (std::size_t unsorted = 1; unsorted < active.size(); ++unsorted) {
            for (std::size_t i = unsorted; i > 0 && active[i - 1].scanX > active[i].scanX; --i)
                std::swap(active[i - 1], active[i]);
        }
    }

    std::span<const PolygonEdge> waiting;
    std::vector<PolygonEdge> active;
    int row = 0;
};

/// The index of the edge that ends the span which the first edge begins. Away from vertices and crossings that is the
/// next edge; at them, the rule is neither even-odd nor a winding count.
int ClosingEdge(std::span<const PolygonEdge> edges) {
    const int last = static_cast<int>(edges.size()) - 1;
    const auto runsLikeFirst = [&](int i) { return edges[i].downward == edges.front().downward; };
    const auto turnsBack = [&](int i) {
        return edges[i].scanX == edges[i + 1].scanX && edges[i].downward != edges[i + 1].downward;
    };

    int i = 1;
    while (i < last) {
        if (i + 1 < last && turnsBack(i)) {
            i += 2;
        } else if (runsLikeFirst(i)) {
            ++i;
        } else {
            break;
        }
    }
    if (i <= last && edges[i].scanX != edges[i - 1].scanX) {
        while (i + 1 < last && !runsLikeFirst(i + 1)) ++i;
    }
    return std::min(i, last);
}

void FillRow(const Brush& brush, const YRect& clip, int y, std::span<const PolygonEdge> edges) {
    int firstFree = clip.left;
    while (!edges.empty()) {
        const int closing = ClosingEdge(edges);
        const int start = std::max(firstFree, edges.front().scanX);
        const int end = edges[closing].scanX;
        firstFree = start;
        if (start <= clip.right && end >= clip.left) {
            // A span that an earlier one has overtaken still gets one pixel.
            const int last = std::clamp(end, start, clip.right);
            brush.Fill({start, y, last, y});
            firstFree = last + 1;
        }
        edges = edges.subspan(closing + 1);
    }
}

}  // namespace

void FillPolygonKernel(const PixelView& target, std::span<const YPoint> points, YColor color, YColorOp op) {
    const YRect& clip = target.clip;
    std::vector<PolygonEdge> edges = BuildPolygonEdgeTable(points);
    if (edges.empty() || clip.IsEmpty()) return;
    SortPolygonEdges(edges);

    const Brush brush(target, color, op);
    for (Sweep sweep(edges); !sweep.IsDone() && sweep.Row() <= clip.bottom; sweep.Advance(clip.top - kRunUpRows)) {
        if (sweep.Row() >= clip.top) FillRow(brush, clip, sweep.Row(), sweep.Edges());
    }
}

}  // namespace ondrima
