/*
 * Cuts the steady clock's milliseconds to 32 bits, so that 4294967296 reads as 0 again.
 */
#include "base/platform/MillisecondClock.h"

#include <chrono>

namespace ondrima::platform {

uint32_t MillisecondClock() {
    const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(uptime).count());
}

}  // namespace ondrima::platform
