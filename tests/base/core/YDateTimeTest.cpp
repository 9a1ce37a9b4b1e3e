/*
 * Compares calendar arithmetic with the standard library, the clock readings with the system time,
 * and the text form with what the parser makes of it. Days and seconds count from 1 January of
 * year 1. Parsing keeps the leading fields it can read and gives the rest their defaults.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "base/core/YDateTime.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

// Days from 1 January of year 1 to the start of the Unix epoch, which bridges the two counts.
constexpr int kDaysTo1970 = 719162;

TEST(YDateTime, CountsDaysAsTheStandardCalendarDoes) {
    using namespace std::chrono;
    // 1900 is not a leap year but 2000 is, so both sides of the century rule are covered.
    for (const std::int16_t yearNumber : {1, 1900, 1970, 2000, 2023, 2024, 2101}) {
        for (std::int8_t monthNumber = 1; monthNumber <= 12; ++monthNumber) {
            const sys_days expected = year(yearNumber) / monthNumber / 28;
            EXPECT_EQ((YDateTime{{yearNumber, monthNumber, 28}}.ToDays()),
                      expected.time_since_epoch().count() + kDaysTo1970);
        }
    }
    // Months outside 1 to 12 are clamped: 13 counts as December, which begins after 334 days, and
    // 0 as January.
    EXPECT_EQ((YDateTime{{1, 13, 1}}.ToDays()), 334);
    EXPECT_EQ((YDateTime{{1, 0, 1}}.ToDays()), 0);
}

TEST(YDateTime, ReadsTheSystemClock) {
    const std::int64_t expected = std::time(nullptr) + std::int64_t{kDaysTo1970} * 86400;
    EXPECT_LT(std::abs(YDateTime::NowUTC().ToSeconds() - expected), 60);
    // Local time may differ from UTC by up to 14 hours, so the bound is wider than for the UTC
    // reading.
    EXPECT_LT(std::abs(YDateTime::Now().ToSeconds() - expected), 15 * 3600);
}

TEST(YDateTime, WritesOneFormAndReadsWhatItCanOfIt) {
    const YDateTime moment{{2026, 3, 7}, {9, 5, 0, 5000}};
    EXPECT_EQ(moment.ToText(), u"2026-03-07 09:05:00");
    EXPECT_EQ(moment.TimeToText(true), u"09:05:00.5000");
    EXPECT_EQ(YDateTime::Parse(u" 2026-03-07 09:05:00.5000\n"), moment);
    EXPECT_EQ(YDateTime::Parse(u"2026-03 09").ToText(), u"2026-03-01 09:00:00");
    // A bad field ends its half of the text: the day 07 and the seconds 30 are lost although they
    // are readable.
    EXPECT_EQ(YDateTime::Parse(u"2026-x-07 09:x:30").ToText(), u"2026-01-01 09:00:00");
    EXPECT_EQ(YDateTime::Parse(u"no date"), YDateTime());
    // Once the outer blanks are trimmed, no blank is left to separate a date from a time, and that
    // throws.
    EXPECT_YEXCEPTION(YDateTime::Parse(u" 2026-03-07 "), u"Invalid datetime format.");
}

}  // namespace
}  // namespace ondrima
