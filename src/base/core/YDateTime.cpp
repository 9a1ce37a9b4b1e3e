/*
 * Reads the clock, counts days and seconds, and converts dates and times to and from text. Writing
 * and parsing share the same patterns, so a change to one of these alters both directions. Parse
 * cuts the text at its first space and hands the halves to ParseDate and ParseTime.
 */
#include "base/core/YDateTime.h"

#include <algorithm>

#include "base/core/StringFormatter.h"
#include "base/core/StringScanner.h"
#include "base/core/YException.h"
#include "base/platform/Calendar.h"

namespace ondrima {
namespace {

constexpr std::u16string_view kDateFormat = u"{0:04}-{1:02}-{2:02}";
constexpr std::u16string_view kTimeFormat = u"{0:02}:{1:02}:{2:02}";
constexpr std::u16string_view kFineTimeFormat = u"{0:02}:{1:02}:{2:02}.{3}";

YDate MakeDate(int year, int month, int day) {
    return {static_cast<std::int16_t>(year), static_cast<std::int8_t>(month), static_cast<std::int8_t>(day)};
}

YTime MakeTime(int hour, int minute, int second, int microseconds) {
    return {static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute), static_cast<std::int8_t>(second),
            microseconds};
}

YDateTime FromCalendar(const platform::CalendarTime& now) {
    // The platform gives milliseconds, so 7 is stored as 7000 microseconds.
    return {MakeDate(now.year, now.month, now.day), MakeTime(now.hour, now.minute, now.second, now.millisecond * 1000)};
}

bool IsLeapYear(int year) {
    return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

}  // namespace

YDateTime YDateTime::Now() {
    return FromCalendar(platform::LocalTime());
}

YDateTime YDateTime::NowUTC() {
    return FromCalendar(platform::UniversalTime());
}

int YDateTime::ToDays() const {
    static constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Parsed months are unchecked; the clamp keeps the table index in range.
    const int month = std::clamp<int>(date.month, 1, 12);
    const int pastYears = date.year - 1;
    // Counts the leap days of the years gone by, then this year's own once February is over. For
    // 2026-03-07 that is 506 - 20 + 5 + 0 = 491, and the result is 739681.
    const int leapDays = pastYears / 4 - pastYears / 100 + pastYears / 400 + (month > 2 && IsLeapYear(date.year));
    return pastYears * 365 + leapDays + kDaysBeforeMonth[month - 1] + date.day - 1;
}

std::int64_t YDateTime::ToSeconds() const {
    // Widened before multiplying, since the seconds of present-day dates overflow an int.
    return std::int64_t{ToDays()} * 86400 + time.hour * 3600 + time.minute * 60 + time.second;
}

YString YDateTime::DateToText() const {
    return Format(kDateFormat, date.year, date.month, date.day);
}

YString YDateTime::TimeToText(bool withFraction) const {
    return Format(withFraction ? kFineTimeFormat : kTimeFormat, time.hour, time.minute, time.second, time.microseconds);
}

YString YDateTime::ToText() const {
    return DateToText() + u' ' + TimeToText();
}

YDate YDateTime::ParseDate(const YString& text) {
    constexpr YDate kDefault;
    // Unsigned because the scanner's narrow reads are; MakeDate casts the values to the signed
    // fields.
    std::uint16_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    StringScanner scanner(kDateFormat, text);
    scanner.ReadUInt16(year).ReadUInt8(month).ReadUInt8(day);
    // The scanner stores 0 for the piece without digits at which it gives up, and counts only those before it.
    const int fields = scanner.SpecificationCount();
    // With two fields passed, year and month come from the text and the day stays 1.
    return MakeDate(fields > 0 ? year : kDefault.year, fields > 1 ? month : kDefault.month,
                    fields > 2 ? day : kDefault.day);
}

YTime YDateTime::ParseTime(const YString& text) {
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::uint8_t second = 0;
    std::int32_t microseconds = 0;
    // Needs no field count as in ParseDate, because the defaults here are 0 anyway.
    StringScanner(kFineTimeFormat, text).ReadUInt8(hour).ReadUInt8(minute).ReadUInt8(second).ReadInt(microseconds);
    return MakeTime(hour, minute, second, microseconds);
}

YDateTime YDateTime::Parse(const YString& text) {
    // Without this, a leading space would be taken for the one between date and time.
    const YString trimmed = text.Trimmed();
    const int space = trimmed.IndexOf(u' ');
    if (space < 0) throw YException(u"Invalid datetime format.");
    return {ParseDate(trimmed.SubString(0, space)), ParseTime(trimmed.SubString(space + 1))};
}

}  // namespace ondrima
