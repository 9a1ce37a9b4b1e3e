/*
 * Checks the conversions between numbers and text in both directions, mostly through tables of
 * input and expected result. Writers take a width or a decimal count. Readers are lenient: they
 * use the longest prefix they understand and report zero when there is none. A seeded random test
 * compares the double writer with printf, then feeds its output back through the reader. Durations
 * and colours, which build on such numbers, come last.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <random>

#include "base/core/NumberText.h"
#include "base/core/YColor.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(IntegerText, PutsTheSignBeforeTheFill) {
    // The width counts digits and not the sign, so -5 with width 4 gives a minus and then 0005.
    EXPECT_EQ(YString::FromInteger(-5, 10, 4, u'0'), u"-0005");
    EXPECT_EQ(YString::FromInteger(255, 16, 1), u"FF");
    EXPECT_EQ(YString::FromInteger(0), u"0");
    // The magnitude of INT64_MIN does not fit in a signed 64-bit integer, so negating it before
    // writing the digits would overflow.
    EXPECT_EQ(YString::FromInteger(INT64_MIN), u"-9223372036854775808");
    // The value is 64 binary ones; filling with ones up to width 100 makes the text uniform.
    EXPECT_EQ(YString::FromUnsigned(UINT64_MAX, 2, 100, u'1'), std::u16string(100, u'1'));
    EXPECT_EQ(PointerToHex(nullptr), u"0000000000000000");
    EXPECT_EQ(UInt16ToText(65535), u"65535");
}

TEST(IntegerText, IsReadUpToTheFirstStrangeUnit) {
    const struct {
        YString text;
        int radix;
        std::int64_t value;
        // Counts the units consumed, sign included, so a lone minus uses one although its value is
        // 0. The last row is 2^64 + 1: it wraps to 1 and still consumes its 20 digits.
        int used;
    } cases[] = {{u"-12x", 10, -12, 3}, {u"fF", 16, 255, 2}, {u"19", 8, 1, 1}, {u"1a", 10, 1, 1},
                 {u" 1", 10, 0, 0},     {u"+1", 10, 0, 0},   {u"-", 10, 0, 1}, {u"18446744073709551617", 10, 1, 20}};
    for (const auto& [text, radix, value, used] : cases) {
        // Starts at a value that no case expects, so a reader that leaves the count unset is
        // noticed.
        int actuallyUsed = -1;
        EXPECT_EQ(text.ToInteger(radix, &actuallyUsed), value) << text;
        EXPECT_EQ(actuallyUsed, used) << text;
    }
    EXPECT_EQ(HexDigitValue(u'f'), 15);
    EXPECT_YEXCEPTION(HexDigitValue(u'g'), u"Invalid character to be converted to a number.");
}

// In these rows small counts are decimals after the point, while counts from 10 up are significant
// digits with trailing zeros dropped. 9999999999.5 has eleven significant digits, so at 10 it
// rounds up to 1e+010. Ties are judged on the exact binary value: 0.25 is a true tie and becomes
// 0.3, but 1.005 is stored slightly below itself and gives 1.00. A request for 30 digits stops at
// 17.
TEST(DoubleText, RoundsTiesAwayAndWritesThreeExponentDigits) {
    const struct {
        double value;
        int decimals;
        YString text;
    } cases[] = {
        {1.5, 2, u"1.50"},
        {0.25, 1, u"0.3"},
        {2.5, 0, u"3"},
        {0.5, 0, u"1"},
        {-3.25, 1, u"-3.3"},
        {1.005, 2, u"1.00"},
        {99.95, 1, u"100.0"},
        {0.0006, 3, u"0.001"},
        {0.00006, 3, u"0.000"},
        {-0.01, 1, u"-0.0"},
        {0, 2, u"0.00"},
        {1e23, 1, u"99999999999999992000000.0"},
        {1.5, 12, u"1.5"},
        {0.1, 12, u"0.1"},
        {0, 12, u"0"},
        {1200, 12, u"1200"},
        {1e20, 12, u"1e+020"},
        {0.0001, 12, u"0.0001"},
        {-1.25e-5, 12, u"-1.25e-005"},
        {9999999999.5, 10, u"1e+010"},
        {0.1, 30, u"0.10000000000000001"},
        {5e-324, 10, u"4.940656458e-324"},
        {-kInfinity, 2, u"-inf"},
        {std::numeric_limits<double>::quiet_NaN(), 2, u"nan"},
    };
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(YString::FromDouble(value, decimals), text);
}

TEST(DoubleText, AgreesWithPrintfAwayFromTiesAndRoundTripsAt17Digits) {
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 random(1);
    for (int round = 0; round < 3000; ++round) {
        const double fraction = static_cast<double>(static_cast<std::int64_t>(random())) / 0x1p63;
        // Exponents from -30 to 9 keep the value within 512, so the text fits the buffer. Random
        // mantissas practically avoid exact ties, where printf would round to even and differ.
        const double moderate = std::ldexp(fraction, round % 40 - 30);
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.*f", round % 9, moderate);
        ASSERT_EQ(YString::FromDouble(moderate, round % 9), printed);

        // Exponents from -1060 to 1019 reach into the subnormal range yet cannot overflow.
        // Seventeen significant digits identify a double uniquely, so exact equality is the right
        // check.
        const double any = std::ldexp(fraction, round % 2080 - 1060);
        ASSERT_EQ(TextToDouble(YString::FromDouble(any, 17)), any);
    }
}

// Blanks before the number are skipped, and reading ends at the first unit that does not fit.
// Exponents too long for an integer must saturate and not wrap. The last two rows combine 400
// digits with an exponent: the results, near 1e398 and 1e-399, lie outside the range of a double
// and become infinity and zero.
TEST(DoubleText, IsReadLeniently) {
    const std::pair<YString, double> cases[] = {{u" \t-1.5e3 dB", -1500},
                                                {u"+.5", 0.5},
                                                {u"5.", 5},
                                                {u"2e", 2},
                                                {u"1,5", 1},
                                                {u",5", 0},
                                                {u"", 0},
                                                {u"abc", 0},
                                                {u"--1", 0},
                                                {u"inf", 0},
                                                {u"nan", 0},
                                                {u"0x10", 0},
                                                {u"1e+020", 1e20},
                                                {u"-1e999", -kInfinity},
                                                {u"0.001e99999999999999999999", kInfinity},
                                                {u"1000e-999", 0},
                                                {std::u16string(400, u'9') + u"e-2", kInfinity},
                                                {u"0." + std::u16string(400, u'0') + u"1e2", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(TextToDouble(text), value) << text;
    // Negative zero compares equal to zero, so the sign of the result for a lone minus needs its
    // own check.
    EXPECT_FALSE(std::signbit(TextToDouble(u"-")));
}

// Smaller units are cut off, not rounded: 90061 seconds are 1 day, 1 hour, 1 minute and 1 second,
// and the last two vanish. Division truncates toward zero, so both parts of -90 carry the minus.
TEST(DurationText, ShowsTheTwoLargestUnits) {
    const std::pair<int, YString> cases[] = {{0, u"0 min, 0 sec"},        {3599, u"59 min, 59 sec"},
                                             {3600, u"1 hours, 0 min"},   {86399, u"23 hours, 59 min"},
                                             {90061, u"1 days, 1 hours"}, {-90, u"-1 min, -30 sec"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatDuration(seconds), text);
}

// Digits run red, green, blue, alpha. Nine digits are not eight, so 123456789 is read without
// alpha and its low 24 bits, 456789, give the colour. By the same masking -1 becomes white, while
// a leading # stops the reading at once and leaves black.
TEST(ColorText, HasAlphaOnlyWhenEightLong) {
    EXPECT_EQ(FormatColorHex({.b = 10, .g = 0, .r = 255, .a = 128}), u"FF000A80");
    const std::pair<YString, YColor> cases[] = {{u"FF000A80", YColor::FromRgb(255, 0, 10, 128)},
                                                {u"01ff02", YColor::FromRgb(1, 255, 2)},
                                                {u"123456789", YColor::FromRgb(0x45, 0x67, 0x89)},
                                                {u"-1", YColor::FromRgb(255, 255, 255)},
                                                {u"#FF0000", YColor::FromRgb(0, 0, 0)},
                                                {u"", YColor::FromRgb(0, 0, 0)}};
    for (const auto& [text, color] : cases) EXPECT_EQ(ParseColorHex(text), color) << text;
}

}  // namespace
}  // namespace ondrima
