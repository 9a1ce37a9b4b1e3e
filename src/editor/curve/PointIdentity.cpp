/*
 * Numbers points once and finds them again by that number after their list has been reordered,
 * shortened or reallocated.
 */
#include "editor/curve/PointIdentity.h"

#include <algorithm>
#include <atomic>

namespace ondrima {

PointId Identify(YEnvelope::Point& point) {
    static std::atomic<std::uint64_t> lastNumber = 0;
    // Counting up before the assignment makes the first number 1, as 0 means None. The counter is
    // atomic because threads may number points of different envelopes at once.
    if (IdOf(point) == PointId::None) point.identity.number = ++lastNumber;
    return IdOf(point);
}

std::optional<int> IndexOf(const YEnvelope& envelope, PointId id) {
    const auto found = std::ranges::find(envelope.points, id, IdOf);
    // Without the test for None, that id would match the first point that has no identity yet.
    if (id == PointId::None || found == envelope.points.end()) return std::nullopt;
    return static_cast<int>(found - envelope.points.begin());
}

YEnvelope::Point* FindPoint(YEnvelope& envelope, PointId id) {
    const std::optional<int> index = IndexOf(envelope, id);
    return index ? &envelope.points[*index] : nullptr;
}

PointSet::PointSet(std::vector<PointId> members) : ids(std::move(members)) {
    std::ranges::sort(ids);
}

bool PointSet::Contains(const YEnvelope::Point& point) const {
    // The binary search relies on the order that the constructor gave to `ids`.
    return std::ranges::binary_search(ids, IdOf(point));
}

void PointSet::FindIn(YEnvelope& envelope, std::vector<YEnvelope::Point*>& found) const {
    found.clear();
    for (YEnvelope::Point& point : envelope.points)
        if (Contains(point)) found.push_back(&point);
}

}  // namespace ondrima
