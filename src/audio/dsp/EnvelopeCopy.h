#pragma once

#include "audio/dsp/YEnvelope.h"
#include "base/core/YLocker.h"

namespace ondrima {

/// Copies `source`, which `lock` guards, into `copy`. A block may be waiting for the lock, so the room for the points
/// is made before it, and the copy goes into the room that it has. `alsoLocked(source)` runs under the lock first.
template <class Use>
void CopyEnvelopeInRoom(YEnvelope& copy, YEnvelope& source, YSynchronizer* lock, Use&& alsoLocked) {
    for (std::size_t room = copy.points.capacity();; copy.points.reserve(room)) {
        const YLocker locker(lock);
        if (source.points.size() > copy.points.capacity()) {
            room = source.points.size();
            continue;
        }
        alsoLocked(source);
        copy = source;
        return;
    }
}

inline void CopyEnvelopeInRoom(YEnvelope& copy, YEnvelope& source, YSynchronizer* lock) {
    CopyEnvelopeInRoom(copy, source, lock, [](YEnvelope&) {});
}

}  // namespace ondrima
