/*
 * Covers the value kinds that differ in how they show, read and position a number: percents,
 * decibels, frequencies, pan, degrees, times, shapes, powers of two and notes. ExpectTyped sends a
 * typed text through SetDisplayText, then compares the stored number, its text and the text at the
 * middle of the range. The other tests look at refused input, logarithmic positions, snapping,
 * increments and item texts.
 */
#include "base/values/DisplayKinds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Elements.h"

namespace ondrima {
namespace {

// SetDisplayText must report a change, so a case has to start from a number other than the typed
// one. The halfway text is asked for by position and does not depend on the number just stored.
template <class Kind>
void ExpectTyped(Kind value, const char* typed, double stored, const YString& shown, const YString& shownHalfway) {
    SCOPED_TRACE(typed);
    EXPECT_TRUE(value.SetDisplayText(typed));
    EXPECT_NEAR(value.variable.Get(), stored, 1e-9);
    EXPECT_EQ(value.GetDisplayText(), shown);
    EXPECT_EQ(value.GetDisplayContentAt(0.5).text, shownHalfway);
}

TEST(DisplayKinds, ShowTheirUnitAndIgnoreATypedOne) {
    ExpectTyped(YValuePercents(0, 0, 1), " 12.5 %", 0.125, u"12.5%", u"50.0%");
    // 123.4 is stored as the whole percent 1.23; halfway between 0.8 and 2 lies 1.4.
    ExpectTyped(YValueStepPercents(1, 0.8, 2), "123.4", 1.23, u"123.0%", u"140.0%");
    // The stored number is a gain: 10^(-20/20) = 0.1, and a gain of 0.5 is -6.02 dB.
    ExpectTyped(YValueVolume(1, 0, 1), "-20", 0.1, u"-20.0 dB", u"-6.02 dB");
    ExpectTyped(YValueVolume(0, 0, 1), "silence", 1, u"0.00 dB", u"-6.02 dB");
    // The k of a typed kHz is ignored like the rest of the unit. Halfway is the geometric mean,
    // sqrt(1 * 10000) = 100.
    ExpectTyped(YValueFrequency(50, 1, 10000), "1.5 kHz", 1.5, u"1.50 Hz", u"100 Hz");
    ExpectTyped(YValueFrequencyLinear(50, 0, 1000), "440 Hz", 440, u"440 Hz", u"500.0000");
    // This kind stores the base-10 logarithm: 1000 becomes 3, and halfway 2.5 shows 10^2.5 = 316.
    ExpectTyped(YValueFrequencyLog(2, 1, 4), "1000", 3, u"1000 Hz", u"316 Hz");
    ExpectTyped(YValuePan(0, -1, 1), "50% left", 0.5, u"50% right", u"center");
    ExpectTyped(YValueDegreesFrom01(0, 0, 1), "90", 0.25, u"90\u00B0 (25.0%)", u"180\u00B0 (50.0%)");
    ExpectTyped(YValueTimeMS(0, 0, 1), "1e999", 1, u"1000 ms", u"500 ms");
    ExpectTyped(YValueTimeMS(0, 0, 1), "20 s", 0.02, u"20 ms", u"500 ms");
    ExpectTyped(YValueSignalGeneratorShape(0, 0, 6), "5", 5, u"Sine", u"50% More harmonics, 50% Disharmonics");
    // The exponent is cut, not rounded: log2(1000) is 9.97, stored as 9 and shown as 512. Below,
    // -8 has no logarithm and gives the lowest exponent.
    ExpectTyped(YValue2Pow(0, 0, 10), "1000", 9, u"512", u"32");
    ExpectTyped(YValue2Pow(4, 0, 10), "-8", 0, u"1", u"32");
    ExpectTyped(YValueMIDINote(0, 0, 127), "69", 69, u"A5", u"64");
}

TEST(DisplayKinds, ALogarithmicFrequencyRefusesWhatHasNoLogarithm) {
    YValueFrequencyLog value(2, 1, 4);
    for (const char* typed : {"0", "-5", "low"}) EXPECT_FALSE(value.SetDisplayText(typed));
    EXPECT_EQ(Saved(value), u"2");
}

TEST(DisplayKinds, FrequencyMovesAlongTheLogarithmOfItsCurrentRange) {
    // 632.46 is about sqrt(20 * 20000), the logarithmic middle.
    YValueFrequency value(632.46, 20, 20000);
    EXPECT_NEAR(value.Get01(), 0.5, 1e-5);
    value.LoadDefinition(ElementWith({{"min", "10"}, {"max", "1000"}, {"value", "10"}}));
    // A notch is a thousandth of the position, so 500 of them go halfway from 10 to 1000 on the
    // logarithm, to 100. The next 900 would pass the end and stop at 1000.
    value.StepBy(500);
    EXPECT_NEAR(value.variable.Get(), 100, 1e-9);
    value.StepBy(900);
    EXPECT_NEAR(value.variable.Get(), 1000, 1e-9);
    EXPECT_EQ(YValueFrequency(50, 50, 50).Get01(), 1);
}

TEST(DisplayKinds, OnlyAPositiveStepSnaps) {
    // 0.6 / 0.25 = 2.4 rounds to two steps, 0.5. With a step of 0.6, 0.95 rounds to 1.2 and is
    // then held to the maximum 1.
    for (auto [step, position, expected] : {std::tuple{"0.25", 0.6, 0.5},
                                            {"0.1", 0.15, 0.2},
                                            {"0.6", 0.95, 1.0},
                                            {"0", 0.6, 0.6},
                                            {"-0.25", 0.6, 0.6},
                                            {"1e999", 0.6, 0.6}}) {
        YValueStepDouble value;
        value.LoadDefinition(ElementWith({{"max", "1"}, {"step", step}}));
        value.Set01(position);
        EXPECT_DOUBLE_EQ(value.variable.Get(), expected) << step;
    }
}

TEST(DisplayKinds, SteppedPercentsMoveByAHundredthOfANarrowRange) {
    const YValueStepPercents narrow(1, 0.8, 2), wide(1, 0, 50);
    // A hundredth of 2 - 0.8 is 0.012. For the wide range it would be 0.5, but the increment stops
    // at 0.1.
    EXPECT_DOUBLE_EQ(narrow.increment, 0.012);
    EXPECT_DOUBLE_EQ(narrow.maxIncrement, 0.12);
    EXPECT_EQ(std::pair(wide.increment, wide.maxIncrement), std::pair(0.1, 1.0));
}

TEST(DisplayKinds, ItemsShowPowersThroughTheFormatAndNotesByName) {
    YValue2Pow overlap(2, 0, 12);
    overlap.format = u"{0}x";
    EXPECT_EQ(overlap.GetItemContent(12).text, u"4096x");
    overlap.format.Clear();
    EXPECT_EQ(overlap.GetDisplayText(), u"4");
    EXPECT_EQ(YValueMIDINote(0, 0, 127).GetItemContent(60).text, u"C5");
}

}  // namespace
}  // namespace ondrima
