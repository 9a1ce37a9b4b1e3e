/*
 * Covers YValueNumber, a number with a range, default, increments and text format, together with
 * the YVariable that holds or links its storage and the YValueScale that bends its position. User
 * actions such as typing, stepping and setting a position are clamped to the range, whereas
 * definitions, FromText and LoadXml take a number as it is. Much of the testing is about that
 * difference and about the limits of the integer types.
 */
#include "base/values/YValueNumber.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "Elements.h"
#include "base/values/YValueScale.h"

namespace ondrima {
namespace {

using Real = YValueNumber<double>;
using Integer = YValueNumber<int>;

TEST(YVariable, HoldsItsOwnOrWritesThroughAnyLink) {
    double plain = 1;
    std::atomic<double> shared = 2;
    double guarded = 3;
    Real value(4, 0, 10);
    // The three links are a plain pointer, an atomic and a pair of functions to read and write.
    for (YVariable<double> binding :
         {YVariable<double>(&plain), {&shared}, {[&] { return guarded; }, [&](double number) { guarded = number; }}}) {
        value.variable = binding;
        // A fifth of the number as a position in 0 to 10 doubles it, so each link must report a
        // change.
        EXPECT_TRUE(value.Set01(binding.Get() / 5));
    }
    EXPECT_DOUBLE_EQ(plain, 2);
    EXPECT_DOUBLE_EQ(shared, 4);
    EXPECT_DOUBLE_EQ(guarded, 6);

    const Real original(4, 0, 10);
    Real copy = original;
    // The number is the value's own, so the copy gets separate storage and the original stays at
    // 4.
    copy.Set01(1);
    EXPECT_EQ(original.variable.Get(), 4);

    // A null pointer leaves the variable unassigned, and FromText does not alter that. Stepping
    // gives it a number of its own, even by 0 and while reporting no change.
    Real unset(static_cast<double*>(nullptr), 0, 10);
    unset.FromText(u"3");
    EXPECT_FALSE(unset.variable.IsAssigned());
    EXPECT_FALSE(unset.StepBy(0));
    EXPECT_TRUE(unset.variable.IsAssigned());
    static_assert(!std::is_constructible_v<YVariable<bool>, int*>);
}

TEST(YValueNumber, StoresOnlyNumbersInRangeAndOnlyWhenTheyChange) {
    // Each write is appended, so the vector shows calls that wrote nothing. 70 is clamped to 1,
    // the wheel at the maximum adds no entry, and NAN counts as position 0.
    std::vector<double> stored{0.5};
    Real value({[&] { return stored.back(); }, [&](double number) { stored.push_back(number); }}, 0, 1);
    value.SetDisplayText(u"70");
    value.StepBy(5);
    value.Set01(-3);
    value.Set01(1);
    value.Set01(NAN);
    EXPECT_EQ(stored, (std::vector<double>{0.5, 1, 0, 1, 0}));
}

TEST(YValueNumber, ConstructionClampsAndDerivesDefaultAndIncrements) {
    int outside = 7;
    // With a linked variable the clamped number is written back, and the default is taken from it.
    EXPECT_EQ(Integer(&outside, 0, 5).defaultValue, 5);
    EXPECT_EQ(outside, 5);

    // With a number of its own the default remains the 7 that was passed, while the variable holds
    // 5. Resetting clamps again and ends at 5.
    Integer own(7, 0, 5);
    EXPECT_EQ(own.variable.Get(), 5);
    EXPECT_EQ(own.defaultValue, 7);
    EXPECT_TRUE(own.ResetToDefault());
    EXPECT_EQ(own.variable.Get(), 5);

    // If the limits are swapped, the minimum wins.
    EXPECT_EQ(Integer(3, 9, 1).variable.Get(), 9);
    // The increment is a thousandth of the range, but at least 1 for integers: 5000 / 1000 = 5.
    for (auto [highest, increment] : {std::pair{0, 1}, {100, 1}, {5000, 5}}) {
        EXPECT_EQ(Integer(0, 0, highest).increment, increment);
        EXPECT_EQ(Integer(0, 0, highest).maxIncrement, 10 * increment);
    }
}

TEST(YValueNumber, KeyStepsDoubleWithTheLevelUpToTheLargestIncrement) {
    // The step is 0.001 * 2^level: level 3 gives 0.008, and level 4 would give 0.016 but is held
    // to the largest increment, 0.01. A huge level must not overflow.
    for (auto [level, expected] : {std::pair{0, 0.501}, {3, 0.508}, {4, 0.51}, {5000, 0.51}}) {
        Real value(0.5, 0, 1);
        EXPECT_TRUE(value.Step(1, level));
        EXPECT_DOUBLE_EQ(value.variable.Get(), expected);
    }
    // A level of -1 halves the step of 1, which is cut to 0 for an integer, so nothing moves.
    for (auto [level, expected] : {std::pair{-1, 50}, {2, 46}, {5000, 40}}) {
        Integer value(50, 0, 100);
        EXPECT_EQ(value.Step(-1, level), expected != 50);
        EXPECT_EQ(value.variable.Get(), expected);
    }
}

TEST(YValueNumber, IntegersTakeFourNotchesForAStepButMoveAtLeastOne) {
    // Notches are divided by four and cut, with at least one step for any count but 0: 7 moves by
    // 1, 8 by 2 and -9 by -2. INT_MIN must stop at the minimum without wrapping.
    for (auto [count, expected] : {std::pair{3, 51}, {7, 51}, {8, 52}, {-1, 49}, {-9, 48}, {0, 50}, {INT_MIN, 0}}) {
        Integer value(50, 0, 100);
        EXPECT_EQ(value.StepBy(count), count != 0);
        EXPECT_EQ(value.variable.Get(), expected) << count;
    }
}

// The range is as wide as T itself, so maximum minus minimum does not fit into T, and a sum or
// difference computed in T would wrap.
template <class T>
void ExpectNoWrapOverTheWholeType() {
    using Limits = std::numeric_limits<T>;
    YValueNumber<T> value(Limits::max(), Limits::min(), Limits::max());
    EXPECT_GT(value.increment, 1);
    EXPECT_GE(value.GetItemCount(), 65536);
    EXPECT_FALSE(value.Step(1, 100));
    EXPECT_FALSE(value.StepBy(INT_MAX));
    EXPECT_EQ(value.Get01(), 1);

    value.Set01(-1e300);
    EXPECT_FALSE(value.StepBy(-1));
    EXPECT_EQ(value.variable.Get(), Limits::min());
    // The exact middle is -0.5, which rounds up to 0.
    value.Set01(0.5);
    EXPECT_EQ(value.variable.Get(), 0);
    // The largest 64-bit number must be clamped for the narrower types, not cut to its low bits.
    value.SetDisplayText(u"9223372036854775807");
    EXPECT_EQ(value.variable.Get(), Limits::max());
}

TEST(YValueNumber, IntegersStopAtTheEndsOfTheirType) {
    ExpectNoWrapOverTheWholeType<std::int16_t>();
    ExpectNoWrapOverTheWholeType<std::int32_t>();
    ExpectNoWrapOverTheWholeType<std::int64_t>();
}

TEST(YValueNumber, PositionsAndItemsCoverTheRange) {
    Integer value(-3, -3, 0);
    // The middle of -3 to 0 is -1.5, and halves go up, to -1.
    EXPECT_TRUE(value.Set01(0.5));
    EXPECT_EQ(value.variable.Get(), -1);
    ASSERT_EQ(value.GetItemCount(), 4);
    // An item's index counts from the minimum, so item 0 is -3, and both ends belong to the range.
    for (int item = 0; item < 4; ++item) {
        EXPECT_EQ(value.GetItemContent(item).text, YString::FromInteger(item - 3));
        value.SetItemIndex(item);
        EXPECT_EQ(value.variable.Get(), item - 3);
        EXPECT_EQ(value.GetItemIndex(), item);
    }
    // The number is still 0 and now lies above the maximum; its position stays within 0 to 1.
    value.maximum = -1;
    EXPECT_EQ(value.Get01(), 1);
    EXPECT_EQ(Real(2, 2, 2).Get01(), 0);
    // Real numbers cannot be counted as items, hence a count of 0 and an index of -1.
    EXPECT_EQ(Real(5, 2, 9).GetItemCount(), 0);
    EXPECT_EQ(Real(5, 2, 9).GetItemIndex(), -1);
    EXPECT_EQ(Real(5, 2, 9).GetItemContent(3).text, u"2.0000");
}

TEST(YValueNumber, TypedTextIsReadThroughTheFormat) {
    struct Case {
        const char* format;
        const char* typed;
        double real;
        int integer;
    };
    // An integer cuts the typed fraction, so -3.5 becomes -3. A text without a number gives 0 for
    // the real but leaves the integer alone, and "5" does not fit "x{0}", whose x is missing.
    for (const Case& c : {Case{"{0;.1} dB", "-3.5 dB", -3.5, -3},
                          {"{0}", "abc", 0, 7},
                          {"{0}", "", 7, 7},
                          {"{0}", "99", 10, 10},
                          {"x{0}", "5", 7, 7},
                          {"{0}:{1}", "1:2", 7, 7},
                          {"{0}:{1}", "1", 1, 1}}) {
        Real real(7, -10, 10);
        Integer integer(7, -10, 10);
        real.format = integer.format = c.format;
        // Both values start at 7, so a result other than 7 is what counts as a change.
        EXPECT_EQ(real.SetDisplayText(c.typed), c.real != 7) << c.typed;
        EXPECT_EQ(integer.SetDisplayText(c.typed), c.integer != 7) << c.typed;
        EXPECT_EQ(real.variable.Get(), c.real) << c.typed;
        EXPECT_EQ(integer.variable.Get(), c.integer) << c.typed;
    }
    EXPECT_TRUE(Real().GetCharFilter().IsAllowed(u'.'));
    EXPECT_FALSE(Integer().GetCharFilter().IsAllowed(u'.'));
}

TEST(YValueNumber, ATextFunctionReplacesBothConversionsAndIsClampedAfter) {
    int number = 3;
    Integer value(&number, 0, 10);
    // The one function serves both directions: an empty text asks for the display, and any other
    // is a typed text that the function stores itself.
    value.textFunction = [&](const YString& text) {
        if (!text.IsEmpty()) number = text.Length();
        return u"#" + YString::FromInteger(number);
    };
    EXPECT_EQ(value.GetDisplayContent().text, u"#3");
    // Reported as a change although the length of "abc" is the 3 already there.
    EXPECT_TRUE(value.SetDisplayText(u"abc"));
    // The 19 characters are stored first and then clamped to 10.
    value.SetDisplayText(u"more than ten units");
    EXPECT_EQ(number, 10);
}

TEST(YValueNumber, ADefinitionIsTakenAsItIs) {
    Real value(0, 0, 1);
    // The 5 is kept although it is below the new minimum, and it becomes the default too. The
    // increment stays at 0.001 from construction and is not derived again from the new range.
    value.LoadDefinition(ElementWith({{"id", "freq"}, {"min", "20"}, {"max", "2e4"}, {"value", "5"}}));
    EXPECT_EQ(Saved(value, u"freq"), u"5");
    EXPECT_EQ(std::tuple(value.minimum, value.maximum, value.defaultValue, value.increment),
              std::tuple(20, 20000, 5, 0.001));

    // An increment of 5 also lifts the largest increment, which was smaller. An explicit "maxinc"
    // is taken even below the increment, as the next definition shows.
    value.LoadDefinition(ElementWith({{"default", "30"}, {"value", "50"}, {"inc", "5"}, {"format", "{0.1} Hz"}}));
    EXPECT_EQ(value.GetDisplayText(), u"50.0 Hz");
    EXPECT_EQ(std::tuple(value.defaultValue, value.increment, value.maxIncrement), std::tuple(30, 5, 5));

    value.LoadDefinition(ElementWith({{"default", "40"}, {"maxinc", "2"}}));
    EXPECT_EQ(std::tuple(value.variable.Get(), value.maxIncrement), std::tuple(40, 2));
}

TEST(YValueNumber, EachTypeHasItsStoredText) {
    // A double is saved with twelve digits, whereas its ToText has six decimals. A float is saved
    // with six decimals.
    EXPECT_EQ(Saved(Real(1.0 / 3, 0, 1)), u"0.333333333333");
    EXPECT_EQ(Real(0.5, 0, 1).ToText(), u"0.500000");
    EXPECT_EQ(Saved(YValueNumber<float>(0.1f, 0, 1)), u"0.100000");
    EXPECT_EQ(Saved(YValueNumber<std::int64_t>(-5'000'000'000, INT64_MIN, 0)), u"-5000000000");
}

TEST(YValueNumber, StoredTextIsReadUpToTheFirstOtherCharacterWithoutClamping) {
    struct Case {
        const char* text;
        double real;
        int integer;
        std::int16_t shortInteger;
    };
    // Integers stop at the e of "1e3" and at the space of " 7", where a real reads on. A number
    // too large for the type stops at the type's limit, 32767, even though the range up to 10 is
    // not applied.
    for (const Case& c : {Case{"1e3", 1000, 1, 1},
                          {"12abc", 12, 12, 12},
                          {"-", 0, 0, 0},
                          {" 7", 7, 0, 0},
                          {"70000", 70000, 70000, 32767},
                          {"-70000", -70000, -70000, -32768}}) {
        Real real(5, 0, 10);
        Integer integer(5, 0, 10);
        YValueNumber<std::int16_t> shortInteger(5, 0, 10);
        for (YStorable* value : std::initializer_list<YStorable*>{&real, &integer, &shortInteger})
            value->FromText(c.text);
        EXPECT_EQ(std::tuple(real.variable.Get(), integer.variable.Get(), shortInteger.variable.Get()),
                  std::tuple(c.real, c.integer, c.shortInteger))
            << c.text;
    }
}

TEST(YValueNumber, LoadingDoesNotClampAndResetsWithoutTheAttribute) {
    // The key is found regardless of case. "abc" reads as 0 for the real but gives the integer its
    // default, and an empty text gives both the default 9.
    for (auto [text, real, integer] : {std::tuple{"150", 150, 150}, {"-7", -7, -7}, {"abc", 0, 9}, {"", 9, 9}}) {
        Real first(9, 0, 100);
        YValueNumber<std::int16_t> second(9, 0, 100);
        first.LoadXml(ElementWith({{"VALUE", text}}));
        second.LoadXml(ElementWith({{"VALUE", text}}));
        EXPECT_EQ(first.variable.Get(), real) << text;
        EXPECT_EQ(second.variable.Get(), integer) << text;
        first.LoadXml(ElementWith({}));
        EXPECT_EQ(first.variable.Get(), 9);
    }
}

TEST(YValueScale, BendsThePositionAndTheWheel) {
    double number = 25;
    // Both scales share the one number, so a change through either is seen by the other.
    YValueScaleSqr square(std::make_unique<Real>(&number, 0, 100));
    YValueScalePower<4> fourth(std::make_unique<Real>(&number, 0, 100));
    // The position is the root of the inner one: 0.25 becomes 0.5 for the square and 0.25^(1/4) =
    // 0.707 for the fourth power.
    EXPECT_DOUBLE_EQ(square.Get01(), 0.5);
    EXPECT_DOUBLE_EQ(fourth.Get01(), std::sqrt(0.5));
    EXPECT_EQ(fourth.GetDisplayContentAt(0.5).text, u"6.2500");

    // The wheel moves the bent position, not the number: 0.5 + 10 * 0.001 = 0.51, and 0.51^2 * 100
    // = 26.01.
    square.StepBy(10);
    EXPECT_DOUBLE_EQ(number, 26.01);
    fourth.Set01(0.5);
    EXPECT_DOUBLE_EQ(number, 6.25);
    square.StepBy(-900);
    EXPECT_EQ(number, 0);
}

TEST(YValueScale, LeavesStepsItemsTextsAndStorageToTheInnerValue) {
    Integer inner(0, 0, 10);
    // Given a reference, the scale works on the caller's value, so the text function set on inner
    // further down takes effect through the scale.
    YValueScaleSqr scale(inner);
    scale.LoadDefinition(ElementWith({{"id", "depth"}}));
    scale.SetItemIndex(5);
    // The step goes straight to the inner integer, from 5 to 6, and does not pass through the
    // square.
    scale.Step(1, 0);
    EXPECT_EQ(Saved(scale, u"depth"), u"6");
    EXPECT_EQ(scale.GetItemIndex(), 6) << "the inner value's item, not the one at the scaled position";
    EXPECT_EQ(scale.GetItemContent(5).text, u"5");
    inner.textFunction = [](const YString&) { return YString(u"inner"); };
    EXPECT_EQ(scale.GetDisplayContent().text, u"inner");
}

}  // namespace
}  // namespace ondrima
