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

bool SegmentMeetsRect(YPoint a, YPoint b, const YRect& rect) {
    if (rect.IsEmpty()) return false;
    if (rect.Contains(a) || rect.Contains(b)) return true;
    const YPoint corners[]{rect.TopLeft(), {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    for (std::size_t side = 0; side < 4; ++side)
        if (SegmentsMeet(a, b, corners[side], corners[(side + 1) % 4])) return true;
    return false;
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
    barriers.clear();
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

    // How many places keep the box from each top, from the lowest to the highest: the steps up and down of that count
    // along the column first, which are as cheap to add up as the column is long.
    std::vector<int> blocking(static_cast<std::size_t>(highest - lowest) + 2);
    const auto block = [&](const YRect& place) {
        const int from = std::max(place.top - kGap - (height - 1), lowest), to = std::min(place.bottom + kGap, highest);
        if (from > to) return;
        ++blocking[from - lowest];
        --blocking[to - lowest + 1];
    };
    ForEachNear(wanted.left, wanted.right, block);
    for (const YRect& place : alsoTaken) {
        const YRect near = place.Intersection(bounds.Grown(kGap, kGap));
        if (!near.IsEmpty() && near.right + kGap >= wanted.left && near.left - kGap <= wanted.right) block(near);
    }
    for (std::size_t top = 1; top < blocking.size(); ++top) blocking[top] += blocking[top - 1];
    const auto isFree = [&](int top) { return blocking[top - lowest] == 0; };

    const int start = std::clamp(wanted.top, lowest, highest);
    const auto at = [&](int top) { return wanted.Moved({0, top - wanted.top}); };
    if (isFree(start)) return at(start);
    int above = start - 1, below = start + 1;
    while (above >= lowest && !isFree(above)) --above;
    while (below <= highest && !isFree(below)) ++below;
    const bool aboveFits = above >= lowest, belowFits = below <= highest;
    if (!aboveFits && !belowFits) return std::nullopt;
    if (!aboveFits || (belowFits && std::abs(below - wanted.top) <= std::abs(above - wanted.top))) return at(below);
    return at(above);
}

void LabelPlaces::TakeLine(YPoint from, YPoint to) {
    lines.emplace_back(from, to);
}

void LabelPlaces::TakeBarrier(const YRect& box) {
    Take(box);
    barriers.push_back(box);
}

bool LabelPlaces::CrossesLines(YPoint from, YPoint to) const {
    return std::ranges::any_of(lines,
                               [&](const auto& line) { return SegmentsMeet(from, to, line.first, line.second); }) ||
           std::ranges::any_of(barriers, [&](const YRect& box) { return SegmentMeetsRect(from, to, box); });
}

bool LabelPlaces::CoversLines(const YRect& box) const {
    return std::ranges::any_of(lines, [&](const auto& line) { return SegmentMeetsRect(line.first, line.second, box); });
}

}  // namespace ondrima
