#include "base/platform/ThreadTimer.h"

namespace ondrima::platform {

std::unique_ptr<ThreadTimer> ThreadTimer::Start(int, std::function<void()>) {
    return nullptr;
}

void ThreadTimer::Stop(std::unique_ptr<ThreadTimer> /*none*/, std::function<void()> then) {
    if (then) then();
}

}  // namespace ondrima::platform
