#pragma once

#include <vector>

#include "base/core/YObject.h"

namespace ondrima {

class YEventBase;

/// The base of everything that handles events. Its handlers are disconnected when it is destroyed, so events and
/// targets may die in any order. Nothing protects a target that is destroyed while its handler runs on another thread.
class YEventTarget : public YObject {
public:
    YEventTarget() = default;
    /// Connections belong to the object, not to its value: a copy has none, and assignment keeps the old ones.
    YEventTarget(const YEventTarget&) : YObject() {}
    YEventTarget& operator=(const YEventTarget&) { return *this; }
    ~YEventTarget() override;

    /// Disconnects from every event. For a destructor that would otherwise trigger the dying object's own handlers.
    void DisconnectAll();

private:
    friend class YEventBase;

    /// Each event that has a handler of this target, once. Guarded by the library-wide lock.
    std::vector<YEventBase*> connections;
};

}  // namespace ondrima
