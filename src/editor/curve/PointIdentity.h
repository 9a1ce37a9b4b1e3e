#pragma once

// Remembering points of an envelope whose list changes. A point keeps its identity while it is edited or automated; the
// points of a loaded document are all new.

#include <cstdint>
#include <optional>
#include <vector>

#include "audio/dsp/YEnvelope.h"

namespace ondrima {

enum class PointId : std::uint64_t { None };

inline PointId IdOf(const YEnvelope::Point& point) {
    return static_cast<PointId>(point.identity.number);
}

/// Gives the point an identity that no other has ever had, unless it has one.
PointId Identify(YEnvelope::Point& point);

/// Nothing, or null, if the point is gone.
std::optional<int> IndexOf(const YEnvelope& envelope, PointId id);
YEnvelope::Point* FindPoint(YEnvelope& envelope, PointId id);

/// Some points of an envelope.
class PointSet {
public:
    explicit PointSet(std::vector<PointId> members);

    bool Contains(const YEnvelope::Point& point) const;
    std::size_t GetCount() const { return ids.size(); }
    /// Those that are still there, in the envelope's order, in place of what `found` held. With room for GetCount it
    /// does not allocate.
    void FindIn(YEnvelope& envelope, std::vector<YEnvelope::Point*>& found) const;

private:
    std::vector<PointId> ids;  ///< Sorted
};

}  // namespace ondrima
