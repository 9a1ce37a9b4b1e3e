#pragma once

#include <cstdint>

#include "base/core/YString.h"

namespace ondrima {

/// A day of the Gregorian calendar. Parsing checks no ranges.
struct YDate {
    std::int16_t year = 1980;
    std::int8_t month = 1;
    std::int8_t day = 1;

    bool operator==(const YDate&) const = default;
};

struct YTime {
    std::int8_t hour = 0;
    std::int8_t minute = 0;
    std::int8_t second = 0;
    std::int32_t microseconds = 0;

    bool operator==(const YTime&) const = default;
};

/// A date and a time of day, in no particular time zone.
struct YDateTime {
    YDate date;
    YTime time;

    /// Local time, to the millisecond.
    static YDateTime Now();
    static YDateTime NowUTC();

    /// Since 0001-01-01.
    int ToDays() const;
    std::int64_t ToSeconds() const;

    /// "2026-03-07"
    YString DateToText() const;
    /// "09:05:00". The fraction is '.' and the microseconds without leading zeros.
    YString TimeToText(bool withFraction = false) const;
    /// "2026-03-07 09:05:00"
    YString ToText() const;

    /// The fields that the text does not reach keep their defaults.
    static YDate ParseDate(const YString& text);
    static YTime ParseTime(const YString& text);
    /// Throws a YException unless a space parts the date from the time.
    static YDateTime Parse(const YString& text);

    bool operator==(const YDateTime&) const = default;
};

}  // namespace ondrima
