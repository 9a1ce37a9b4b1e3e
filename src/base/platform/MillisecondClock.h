#pragma once

#include <cstdint>

namespace ondrima::platform {

/// Milliseconds since the system started; setting the date does not move it. It wraps after 49 days, so compare
/// differences, never two readings. Any thread.
uint32_t MillisecondClock();

}  // namespace ondrima::platform
