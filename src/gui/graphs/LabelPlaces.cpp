#include "gui/graphs/LabelPlaces.h"

#include <algorithm>

namespace ondrima {
namespace {

/// Twice the signed area of the triangle: positive if `c` lies to the left of the way from `a` to `b`.
std::int64_t Turn(YPoint a, YPoint b, YPoint c) {
    return (std::int64_t{b.x} - a.x) * (std::int64_t{c.y} - a.y) -
           (std::int64_t{b.y} - a.y) * (std::int64_t{c.x} - a.x);
}

bool Within(YPoint a, YPoint b, YPoint point) {
    return std::min(a.x, b.x) <= point.x && point.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= point.y &&
           point.y <= std::max(a.y, b.y);
}

}  // namespace

bool SegmentsMeet(YPoint a, YPoint b, YPoint c, YPoint d) {
    const std::int64_t abc = Turn(a, b, c), abd = Turn(a, b, d), cda = Turn(c, d, a), cdb = Turn(c, d, b);
    if (((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0))) return true;
    return (abc == 0 && Within(a, b, c)) || (abd == 0 && Within(a, b, d)) || (cda == 0 && Within(c, d, a)) ||
           (cdb == 0 && Within(c, d, b));
}

LabelPlaces::LabelPlaces(const YRect& bounds) {
    Reset(bounds);
}

LabelPlaces::LabelPlaces(const YRect& bounds, std::span<const YRect> taken) : LabelPlaces(bounds) {
    for (const YRect& place : taken) Take(place);
}

void LabelPlaces::Reset(const YRect& newBounds) {
    places.clear();
    lines.clear();
    clipped.clear();
    bounds = newBounds;
    const YRect reach = bounds.Grown(kGap, kGap);
    // A painting resets them, and so the columns keep what they have allocated.
    for (std::vector<std::uint32_t>& column : columns) column.clear();
    columns.resize(reach.IsEmpty() ? 0 : (reach.Width() - 1) / kColumnWidth + 1);
}

int LabelPlaces::ColumnOf(int x) const {
    const YRect reach = bounds.Grown(kGap, kGap);
    return (std::clamp(x, reach.left, reach.right) - reach.left) / kColumnWidth;
}

void LabelPlaces::Take(const YRect& place) {
    places.push_back(place);
    // Beyond the gap around the bounds nothing keeps a label away, and cut to there even a huge handle is cheap.
    const YRect near = place.Intersection(bounds.Grown(kGap, kGap));
    if (near.IsEmpty()) return;
    const auto index = static_cast<std::uint32_t>(clipped.size());
    clipped.push_back(near);
    for (int column = ColumnOf(near.left); column <= ColumnOf(near.right); ++column) columns[column].push_back(index);
}

template <class Blocker>
void LabelPlaces::ForEachNear(int left, int right, Blocker&& blocker) const {
    const YRect reach = bounds.Grown(kGap, kGap);
    const int from = std::max(SaturatingDifference(left, kGap), reach.left),
              to = std::min(SaturatingSum(right, kGap), reach.right);
    if (from > to) return;
    const int first = ColumnOf(from), last = ColumnOf(to);
    for (int column = first; column <= last; ++column) {
        for (const std::uint32_t index : columns[column]) {
            const YRect& place = clipped[index];
            // A place that crosses several of these columns counts in the first of them only.
            if (std::max(ColumnOf(place.left), first) != column) continue;
            if (place.right >= from && place.left <= to) blocker(place);
        }
    }
}

std::optional<YRect> LabelPlaces::PlaceClearOf(const YRect& wanted, const YRect& area,
                                               std::span<const YRect> alsoTaken) const {
    const YRect room = area.Intersection(bounds);
    const int height = wanted.Height();
    // The tops that the box may have.
    const int lowest = room.top, highest = SaturatingDifference(room.bottom, height - 1);
    if (room.IsEmpty() || wanted.left < room.left || wanted.right > room.right || highest < lowest) return std::nullopt;

    // The tops at which the box would come within the gap of a place, each as a run of rows.
    std::vector<std::pair<int, int>> blocked;
    const auto block = [&](const YRect& place) {
        const int from = place.top - kGap - (height - 1), to = place.bottom + kGap;
        if (to >= lowest && from <= highest) blocked.emplace_back(from, to);
    };
    ForEachNear(wanted.left, wanted.right, block);
    for (const YRect& place : alsoTaken) {
        const YRect near = place.Intersection(bounds.Grown(kGap, kGap));
        if (!near.IsEmpty() && near.right + kGap >= wanted.left && near.left - kGap <= wanted.right) block(near);
    }
    std::ranges::sort(blocked);

    const int start = std::clamp(wanted.top, lowest, highest);
    const auto at = [&](int top) { return wanted.Moved({0, top - wanted.top}); };
    // The runs that overlap or touch make one; the nearest free top lies just beyond the one that holds the start.
    for (std::size_t next = 0; next < blocked.size() && blocked[next].first <= start;) {
        auto [from, to] = blocked[next];
        for (++next; next < blocked.size() && blocked[next].first <= SaturatingSum(to, 1); ++next)
            to = std::max(to, blocked[next].second);
        if (to < start) continue;
        const int above = from - 1, below = SaturatingSum(to, 1);
        const bool aboveFits = above >= lowest, belowFits = below <= highest;
        if (!aboveFits && !belowFits) return std::nullopt;
        if (!aboveFits || (belowFits && std::abs(below - wanted.top) <= std::abs(above - wanted.top))) return at(below);
        return at(above);
    }
    return at(start);
}

void LabelPlaces::TakeLine(YPoint from, YPoint to) {
    lines.emplace_back(from, to);
}

bool LabelPlaces::CrossesLines(YPoint from, YPoint to) const {
    return std::ranges::any_of(lines,
                               [&](const auto& line) { return SegmentsMeet(from, to, line.first, line.second); });
}

}  // namespace ondrima
