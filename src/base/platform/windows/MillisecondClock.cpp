#include "base/platform/MillisecondClock.h"

#include <windows.h>

namespace ondrima::platform {

uint32_t MillisecondClock() {
    return timeGetTime();
}

}  // namespace ondrima::platform
