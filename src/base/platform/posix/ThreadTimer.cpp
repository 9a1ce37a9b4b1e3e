#include "base/platform/ThreadTimer.h"

namespace ondrima::platform {

std::unique_ptr<ThreadTimer> ThreadTimer::Start(int, std::function<void()>) {
    return nullptr;
}

}  // namespace ondrima::platform
