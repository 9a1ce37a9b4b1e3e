/*
 * Holds the vector kernels to scalar formulas, to the standard library or to small results worked
 * out by hand. Lengths that are not multiples of four, shifted addresses and outputs that replace
 * inputs recur, because kernels working on groups of values tend to go wrong there. Many
 * comparisons are exact, so a change in the order of rounding can fail a test without being
 * audible.
 */
#include "audio/dsp/VectorKernels.h"

#include <gtest/gtest.h>

#include <complex>
#include <limits>

#include "support/common/Signals.h"

namespace ondrima {
namespace {

using Floats = std::vector<float>;
using Out = std::span<float>;
using In = std::span<const float>;

TEST(VectorKernels, FollowTheirFormulasForAnyCountAndAddress) {
    // Lambdas that capture nothing turn into plain function pointers, which lets kernels with
    // different arguments share one signature. A formula receives as d the value from before the
    // kernel ran.
    struct Case {
        void (*kernel)(Out d, In a, In b);
        float (*formula)(float d, float a, float b);
    };
    // clang-format off
    const Case cases[] = {
        {[](Out d, In, In) { VectorScale(d, .3f); }, [](float d, float, float) { return d * .3f; }},
        {[](Out d, In a, In) { VectorScaledAccumulate(d, a, .3f); }, [](float d, float a, float) { return d + a * .3f; }},
        {VectorMultiply, [](float, float a, float b) { return a * b; }},
        {VectorMultiplyAccumulate, [](float d, float a, float b) { return d + a * b; }},
        {[](Out d, In a, In b) { VectorWeightedSum(d, a, 3, b, 7); }, [](float, float a, float b) { return a * 3 + b * 7; }},
        {[](Out d, In a, In) { VectorSubtract(d, a); }, [](float d, float a, float) { return d - a; }},
        {[](Out d, In, In) { VectorClamp(d, -.2f, .4f); }, [](float d, float, float) { return std::clamp(d, -.2f, .4f); }},
        {[](Out d, In a, In) { VectorCopyFinite(d, a, .4f); }, [](float, float a, float) { return std::clamp(a, -.4f, .4f); }},
        {[](Out d, In a, In) { VectorHoldMaximum(d, a, 2); }, [](float d, float a, float) { return std::max(d, a * 2); }},
        {[](Out d, In a, In) { DecayAndHoldMaximum(d, a, .5f, -.1f); },
         [](float d, float a, float) { return std::max(d * .5f - .1f, a); }},
    };
    // clang-format on
    const Floats a = Noise(48, 222), b = Noise(48, 333);
    for (const Case& each : cases) {
        for (const std::size_t count : {0, 1, 3, 4, 7, 16, 39}) {
            // Only the destination is shifted, so it and the sources are aligned differently: a
            // count of 39 starts at index 3.
            const std::size_t offset = count % 4;
            Floats actual = Noise(48), expected = actual;
            for (std::size_t i = 0; i < count; ++i) expected[offset + i] = each.formula(actual[offset + i], a[i], b[i]);
            each.kernel(Out(actual).subspan(offset, count), a, b);
            // The whole array is compared, so a write before or after the chosen range shows up
            // too. The match is exact, and a kernel that fused multiplication and addition into
            // one rounding could miss it.
            EXPECT_EQ(actual, expected) << "case " << &each - cases << ", count " << count;
        }
    }
}

TEST(VectorKernels, ReduceInFourLanesAndTakeShortArrays) {
    // Added from left to right in float, the first 1 is lost in 1e8 and the result is 1. Adding
    // lanes 0 and 2 and lanes 1 and 3 first cancels the large values and gives 2.
    EXPECT_EQ(VectorSum(Floats{1e8, 1, -1e8, 1}), 2);
    EXPECT_EQ(VectorSum({}), 0);
    // The first four products add up to 30, and the fifth, left over from the group of four, takes
    // away 5.
    EXPECT_EQ(VectorDotProduct(Floats{1, 2, 3, 4, 5}, Floats{5, 4, 3, 2, -1}), 25);
    for (const std::size_t count : {1, 3, 4, 9}) {
        for (std::size_t place = 0; place < count; ++place) {
            Floats values(count, -2);
            values[place] = -5;
            EXPECT_EQ(VectorMin(values), -5);
            EXPECT_EQ(VectorPeak(values), 5);
            // With the other values at -2, a maximum that started from zero would give 0 here
            // instead of -1.
            values[place] = -1;
            EXPECT_EQ(VectorMax(values), -1);
        }
    }
}

TEST(VectorKernels, ExpAndLnAgreeWithTheLibraryOverTheirRange) {
    Floats exponents = Noise(20001);
    // Half of the exponents are stretched to cover the range and the rest stay small. At -85 the
    // power is about 1.2e-37, just above the floor given to VectorLn.
    for (std::size_t i = 0; i < exponents.size(); i += 2) exponents[i] *= 85;
    Floats powers = exponents;
    VectorExp(powers);
    Floats logarithms = powers;
    VectorLn(logarithms, 1e-37f);
    for (std::size_t i = 0; i < powers.size(); ++i) {
        ASSERT_NEAR(powers[i] / std::exp(double{exponents[i]}), 1, 2e-7) << exponents[i];
        // The logarithm is compared with that of the computed power and not with the exponent, so
        // the error of VectorExp is left out.
        ASSERT_FLOAT_EQ(logarithms[i], std::log(double{powers[i]})) << powers[i];
    }

    Floats extremes{-400, NAN, -INFINITY, 0};
    VectorExp(extremes);
    EXPECT_EQ(extremes, (Floats{0, 0, 0, 1}));
    extremes = {0, -1, NAN};
    VectorLn(extremes, 1e-10f);
    // Zero, negative values and NaN are all taken as the floor, and ln(1e-10) is -23.02585.
    for (const float value : extremes) EXPECT_FLOAT_EQ(value, -23.02585f);
}

TEST(VectorKernels, CopyFiniteTakesWhatIsNoNumberAsZero) {
    const float kLargest = std::numeric_limits<float>::max(), kSmallest = std::numeric_limits<float>::denorm_min();
    // Infinities become 0 and not the limit, while finite values however large are clamped to 2.
    // The smallest denormal is kept. Negative zero compares equal to zero, so the sign of the last
    // value is left open.
    const Floats source{NAN, -NAN, INFINITY, -INFINITY, kLargest, -kLargest, 4.28e37f, 2, -2, kSmallest, -0.f};
    Floats copy(source.size(), 9);
    VectorCopyFinite(copy, source, 2);
    EXPECT_EQ(copy, (Floats{0, 0, 0, 0, 2, -2, 2, 2, -2, kSmallest, 0}));
}

TEST(VectorKernels, MultiplyAndMeasureComplexPairs) {
    // Fourteen floats are seven pairs of real and imaginary parts, an odd number that does not
    // fill the last group. The product is written over its first factor.
    const Floats a = Noise(14, 222), b = Noise(14, 333);
    Floats product = a, magnitudes(7);
    ComplexMultiply(product, product, b);
    ComplexMagnitude(magnitudes, product);
    for (int k = 0; k < 7; ++k) {
        const auto expected = std::complex(a[2 * k], a[2 * k + 1]) * std::complex(b[2 * k], b[2 * k + 1]);
        EXPECT_EQ(std::complex(product[2 * k], product[2 * k + 1]), expected);
        EXPECT_FLOAT_EQ(magnitudes[k], std::abs(expected));
    }
}

TEST(GainRamp, EndsOneStepShortOfItsTarget) {
    const Floats ones(4, 1);
    for (const auto& [start, step, expected] :
         {std::tuple{0.f, .25f, Floats{0, .25, .5, .75}}, {.5f, 0.f, Floats(4, .5)}, {1.f, 0.f, ones}}) {
        // The nines must be gone afterwards, as the ramp replaces the output and does not add to
        // it. From 0 in steps of 0.25, four samples end at 0.75, and the target of 1 is left to
        // the sample that follows.
        Floats output(4, 9);
        ApplyGainRamp(output, ones, start, step);
        EXPECT_EQ(output, expected);
    }
}

TEST(MidSide, WorksInPlaceWhicheverInputAnOutputReplaces) {
    Floats left(7, 1), right(7, 0.5);
    HalfSumAndDifference(left, right, left, right);
    EXPECT_EQ(left, Floats(7, 0.75));
    EXPECT_EQ(right, Floats(7, 0.25));
    // The outputs are crossed here: the sum 0.75 + 0.25 goes to right and the difference to left.
    // A kernel that stored one output before reading both inputs would fail.
    SumAndDifference(right, left, left, right);
    EXPECT_EQ(right, Floats(7, 1));
    EXPECT_EQ(left, Floats(7, 0.5));
}

TEST(ResizeArrayLinear, KeepsBothEnds) {
    // The output is spread evenly over the source from end to end. Three values from {0, 8, 4, 2}
    // lie at 0, 1.5 and 3, which gives 0, 6 and 2. A single output takes the first value, and a
    // single input is repeated.
    const std::pair<Floats, Floats> cases[] = {
        {{0, 1, 2}, {0, .5, 1, 1.5, 2}}, {{3}, {3, 3, 3}}, {{4, 5}, {4}}, {{0, 8, 4, 2}, {0, 6, 2}}, {{1, 7}, {1, 7}}};
    for (const auto& [source, expected] : cases) {
        Floats resized(expected.size());
        ResizeArrayLinear(resized, source);
        EXPECT_EQ(resized, expected);
    }
}

TEST(NormalizeToUnitRange, LeavesTheOutputAloneForAConstant) {
    Floats output(3);
    NormalizeToUnitRange(output, Floats{2, 4, 6});
    EXPECT_EQ(output, (Floats{0, .5, 1}));
    // Equal values leave no range to divide by, so the result of the first call has to stay.
    NormalizeToUnitRange(output, Floats{5, 5, 5});
    EXPECT_EQ(output, (Floats{0, .5, 1}));
}

TEST(ComplexFromPolar, IsExactToTheLastFewBitsAllTheWayRound) {
    Floats turns(2003), pairs(2 * turns.size());
    // The angles are in turns and run from -1 at k = 0 to 1 at k = 2002, once round in either
    // direction with both ends included.
    for (std::size_t k = 0; k < turns.size(); ++k) turns[k] = k / 1001.0f - 1;
    ComplexFromPolar(pairs, Floats(turns.size(), 2), turns);
    for (std::size_t k = 0; k < turns.size(); ++k) {
        ASSERT_NEAR(pairs[2 * k], 2 * std::cos(2 * std::numbers::pi * turns[k]), 6e-7) << turns[k];
        ASSERT_NEAR(pairs[2 * k + 1], 2 * std::sin(2 * std::numbers::pi * turns[k]), 6e-7) << turns[k];
    }
}

}  // namespace
}  // namespace ondrima
