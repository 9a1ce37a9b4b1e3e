#include "gui/graphics/raster/PolygonEdges.h"

#include <algorithm>
#include <utility>

#include "gui/graphics/raster/Offsets.h"

namespace ondrima {
namespace {

bool ComesBefore(const PolygonEdge& a, const PolygonEdge& b) {
    return a.top.y != b.top.y ? a.top.y < b.top.y : a.top.x < b.top.x;
}

/// Moves the first of the greatest edges to the end, again and again.
void SelectionSortPolygonEdges(std::span<PolygonEdge> edges) {
    for (auto end = edges.end(); end - edges.begin() > 1; --end)
        std::iter_swap(std::max_element(edges.begin(), end, ComesBefore), end - 1);
}

/// Quicksort's partition around the median of three. Returns the two parts that are still to be sorted.
std::pair<std::span<PolygonEdge>, std::span<PolygonEdge>> Partition(std::span<PolygonEdge> edges) {
    const int last = static_cast<int>(edges.size()) - 1;
    int pivot = last / 2;
    for (const auto& [a, b] : {std::pair{0, last}, {0, pivot}, {pivot, last}})
        if (ComesBefore(edges[b], edges[a])) std::swap(edges[a], edges[b]);

    const auto afterPivot = [&](int index) { return ComesBefore(edges[pivot], edges[index]); };
    int low = 0;
    int high = last;
    while (true) {
        do ++low;
        while (low <= last && !afterPivot(low));
        do --high;
        while (high > pivot && afterPivot(high));
        if (high < low) break;
        std::swap(edges[low], edges[high]);
        if (pivot == high) pivot = low;
    }

    // Edges that equal the pivot and end the lower part are in place already.
    while (high > 0 && edges[high].top == edges[pivot].top) --high;
    return {edges.first(high + 1), edges.subspan(low)};
}

}  // namespace

int PolygonEdge::ColumnAt(int y) const {
    return static_cast<int>(top.x + ScaledOffset(Offset(top.x, bottom.x), Offset(top.y, y), Offset(top.y, bottom.y)));
}

std::vector<PolygonEdge> BuildPolygonEdgeTable(std::span<const YPoint> points) {
    std::vector<PolygonEdge> edges;
    if (points.empty()) return edges;
    edges.reserve(points.size());
    YPoint previous = points.back();
    for (const YPoint point : points) {
        if (previous.y < point.y) edges.push_back({previous, point, true});
        if (previous.y > point.y) edges.push_back({point, previous, false});
        previous = point;
    }
    return edges;
}

void SortPolygonEdges(std::span<PolygonEdge> edges) {
    constexpr std::size_t kFewestToPartition = 8;
    while (edges.size() >= kFewestToPartition) {
        const auto [lower, upper] = Partition(edges);
        SortPolygonEdges(lower);
        edges = upper;
    }
    SelectionSortPolygonEdges(edges);
}

}  // namespace ondrima
