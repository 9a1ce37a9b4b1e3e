#pragma once

namespace ondrima::platform {

/// Months and days count from 1.
struct CalendarTime {
    int year, month, day;
    int hour, minute, second, millisecond;
};

CalendarTime LocalTime();
CalendarTime UniversalTime();

}  // namespace ondrima::platform
