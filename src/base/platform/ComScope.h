#pragma once

#include "base/platform/SystemThread.h"

namespace ondrima::platform {

/// Starts COM for the calling thread, which is the host's. Ends it again only if that succeeded and the same thread
/// destroys the object; anything else would undo the host's own start.
class ComScope {
public:
    ComScope() : thread(Start() ? CurrentThreadId() : 0) {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope() {
        if (thread == CurrentThreadId()) End();
    }

private:
    static bool Start();
    static void End();

    ThreadId thread;
};

}  // namespace ondrima::platform
