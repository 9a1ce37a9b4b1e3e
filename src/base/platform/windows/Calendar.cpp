#include "base/platform/Calendar.h"

#include <windows.h>

namespace ondrima::platform {
namespace {

CalendarTime ReadClock(decltype(GetLocalTime)* read) {
    SYSTEMTIME now;
    read(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

}  // namespace

CalendarTime LocalTime() {
    return ReadClock(GetLocalTime);
}

CalendarTime UniversalTime() {
    return ReadClock(GetSystemTime);
}

}  // namespace ondrima::platform
