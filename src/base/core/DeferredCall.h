#pragma once

#include <atomic>
#include <functional>

#include "base/core/YEvent.h"
#include "base/core/YEventTarget.h"

namespace ondrima {

/// Work that any thread may ask of the user-interface thread. All requests that come before it runs make one call, so
/// the queue does not grow while that thread is busy.
class DeferredCall : private YEventTarget {
public:
    explicit DeferredCall(std::function<void()> work) {
        event.Connect(static_cast<YEventTarget*>(this), [this, work = std::move(work)] {
            requested = false;  // First, so that a request made during the work gets a call of its own.
            work();
        });
    }

    /// Does nothing while there is no window system.
    void Request() {
        if (!requested.exchange(true) && !event.PostAndWake()) requested = false;
    }

private:
    YEvent<> event;
    std::atomic<bool> requested = false;
};

}  // namespace ondrima
