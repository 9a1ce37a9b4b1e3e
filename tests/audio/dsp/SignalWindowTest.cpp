/*
 * Compares generated windows with short tables of their expected values, then checks the sums kept
 * with them. One window object is reused throughout, so its parameter carries over from one call
 * to the next.
 */
#include <gtest/gtest.h>

#include "audio/dsp/YSignalWindow.h"
#include "base/core/NamedEnum.h"
#include "support/common/Signals.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

TEST(SignalWindow, HasTheShapeOfItsName) {
    const std::pair<std::u16string_view, std::vector<float>> cases[] = {
        {u"Rectangular", {1, 1, 1, 1, 1}},
        {u"Hamming", {.07672, .53836, 1, .53836, .07672}},
        {u"Hann", {0, .5, 1, .5, 0}},
        {u"Blackman", {0, .34, 1, .34, 0}},
        {u"Cosine", {0, .707107, 1, .707107, 0}},
        {u"Lanczos", {.841471, .958851, 1, .958851, .841471}},
        {u"Bartlett", {0, .5, 1, .5, 0}},
        {u"Gauss", {.043937, .457833, 1, .457833, .043937}},
        {u"Kaiser", {0, .099429, 1, .099429}},  // I0(17.77526 sqrt(3) / 2) / I0(17.77526)
    };
    YSignalWindow window;
    for (const auto& [name, expected] : cases) {
        GenerateSignalWindow(window, expected.size(), ParseEnum<YSignalWindowType>(name));
        EXPECT_LT(LargestDifference(expected, window.values), 1e-5) << YString(name) << " " << window.values[1];
    }

    // Set after the loop, since the Kaiser values above belong to the parameter that a new window
    // starts with.
    window.parameter = 15;
    GenerateSignalWindow(window, 9, YSignalWindowType::Kaiser);
    EXPECT_EQ(window.sum, 9);
    EXPECT_YEXCEPTION(GenerateSignalWindow(window, 8, YSignalWindowType{9}), u"Unknown signal window type.");
}

TEST(SignalWindow, ComplementaryHalvesAddUpToOne) {
    YSignalWindow window;
    GenerateSignalWindow(window, 1024, YSignalWindowType::Hann, true);
    // Windows that overlap by half must add up to exactly 1, or overlapped frames would ripple in
    // level.
    for (int i = 0; i < 512; ++i) ASSERT_EQ(window.values[i] + window.values[i + 512], 1);
    EXPECT_NEAR(window.sum, 512, 1e-3);
    // The squares of a Hann window average 3/8, and 3/8 of 1024 is 384.
    EXPECT_NEAR(window.sumOfSquares, 384, 0.5);
}

}  // namespace
}  // namespace ondrima
