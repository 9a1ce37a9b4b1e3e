/*
 * Reads the real-time clock once per call and splits it into calendar fields, in local time or UTC
 * depending on the function passed in.
 */
#include "base/platform/Calendar.h"

#include <ctime>

namespace ondrima::platform {
namespace {

CalendarTime ReadClock(decltype(localtime_r)* breakDown) {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm parts = {};
    breakDown(&now.tv_sec, &parts);
    const auto millisecond = static_cast<int>(now.tv_nsec / 1'000'000);
    // `tm` counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     millisecond};
}

}  // namespace

CalendarTime LocalTime() {
    return ReadClock(localtime_r);
}

CalendarTime UniversalTime() {
    return ReadClock(gmtime_r);
}

}  // namespace ondrima::platform
