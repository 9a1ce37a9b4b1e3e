/*
 * Pins down the texts that the formatting functions make from plain numbers: percents, decibels,
 * frequencies, scale marks, notes, times, pan, degrees and shape mixes. Most tests hand a function
 * and a table of numbers with their expected texts to ExpectTexts. The cases sit around the limits
 * where the count of decimals or the unit changes, and on numbers that have no proper text.
 */
#include "base/values/ValueTexts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/common/AllocationCounter.h"
#include "support/common/Printers.h"

namespace ondrima {
namespace {

// Number is deduced from the function alone, so the cases can be written as plain integers and
// still become doubles where the function takes them.
template <class Number>
void ExpectTexts(YString (*format)(Number), std::initializer_list<std::pair<Number, const char16_t*>> cases) {
    for (const auto& [number, text] : cases) EXPECT_EQ(format(number), YString(text)) << number;
}

TEST(ValueTexts, PercentsHaveTwoDecimalsBelowOne) {
    // The limit is one percent, not a fraction of one: 0.005 is 0.50% and 0.01 is already 1.0%.
    // The size decides, so -25.0% has one decimal as well.
    ExpectTexts(FormatPercents, {{0, u"0.00%"}, {0.005, u"0.50%"}, {0.01, u"1.0%"}, {-0.25, u"-25.0%"}});
}

// A curve point's text is asked for on a host's audio thread, where nothing may take memory: a text that fits a
// string's own room takes none.
TEST(ValueTexts, AShortPercentageTakesNoMemory) {
    for (const double fraction : {0.0, 0.005, 0.75, -1.0}) {
        int length = 0;
        // The text has to be made and destroyed inside the counted call; its length is carried out
        // to show that the cases stay short. The longest is "-100.0%" with 7 characters.
        EXPECT_EQ(CountAllocations([&] { length = FormatPercents(fraction).Length(); }), 0) << fraction;
        EXPECT_LE(length, 7);
    }
}

TEST(ValueTexts, DecibelsHaveTwoDecimalsBelowTen) {
    // These take a gain and ignore its sign, so -0.5 reads like 0.5. A gain of 0 has no logarithm
    // and gets a word.
    ExpectTexts(FormatDecibels, {{0, u"silence"},
                                 {1, u"0.00 dB"},
                                 {0.5, u"-6.02 dB"},
                                 {2, u"6.02 dB"},
                                 {0.3162, u"-10.0 dB"},
                                 {10, u"20.0 dB"},
                                 {-0.5, u"-6.02 dB"}});
    // DecibelValueText takes decibels, not a gain, and shows a plus sign and two decimals even
    // above ten.
    ExpectTexts(DecibelValueText, {{3, u"+3.00 dB"}, {-12.5, u"-12.50 dB"}});
}

TEST(ValueTexts, FrequenciesLoseDecimalsAsTheyGrow) {
    // The decimals and the unit are chosen before rounding: 99.96 still gets one decimal and shows
    // as 100.0, and 9999.5 stays in Hz although it rounds to 10000.
    ExpectTexts(FormatFrequency, {{1e-6, u"0 Hz"},
                                  {0.5, u"0.5000 Hz"},
                                  {1, u"1.00 Hz"},
                                  {99.96, u"100.0 Hz"},
                                  {440, u"440 Hz"},
                                  {9999.5, u"10000 Hz"},
                                  {10000, u"10.0 kHz"}});
    ExpectTexts(FormatFrequencyFromLog10, {{3, u"1000 Hz"}, {std::log10(20000.0), u"20.0 kHz"}});
}

// A scale's mark says the number it stands for, however fine the scale is; a step of 0 is the plain text.
TEST(ValueTexts, MarksOfAScaleHaveTheDecimalsOfItsStep) {
    struct Case {
        YString (*format)(double, double);
        double number, step;
        const char16_t* text;
    };
    // The step is measured in the unit shown. 10 Hz is 0.01 kHz, so 15010 needs two decimals,
    // while a step of 100 Hz needs one. Decibels keep at least two decimals, even on a step of 6.
    for (const Case& c : {Case{DecibelValueTextOnScale, -2.4, 0.02, u"-2.40 dB"},
                          {DecibelValueTextOnScale, -2.385, 0.005, u"-2.385 dB"},
                          {DecibelValueTextOnScale, 12, 6, u"+12.00 dB"},
                          {DecibelValueTextOnScale, 3, 0, u"+3.00 dB"},
                          {FormatFrequencyOnScale, 955, 5, u"955 Hz"},
                          {FormatFrequencyOnScale, 955.5, 0.5, u"955.5 Hz"},
                          {FormatFrequencyOnScale, 15010, 10, u"15.01 kHz"},
                          {FormatFrequencyOnScale, 15000, 100, u"15.0 kHz"},
                          {FormatFrequencyOnScale, 20.25, 0.05, u"20.25 Hz"},
                          {FormatFrequencyOnScale, 1000.00002, 1e-5, u"1000.00002 Hz"},
                          {FormatPercentsOnScale, 0.4, 0.1, u"40.0%"},
                          {FormatPercentsOnScale, 0.4025, 0.0005, u"40.25%"}})
        EXPECT_EQ(c.format(c.number, c.step), YString(c.text)) << c.number << " on " << c.step;
    // 0.25 needs two decimals, as one would mark the wrong place; whole steps and 0 need none.
    for (const auto& [step, decimals] : {std::pair{5.0, 0}, {0.25, 2}, {0.5, 1}, {1e-7, 7}, {0.0, 0}})
        EXPECT_EQ(DecimalsOfStep(step), decimals) << step;
}

TEST(ValueTexts, NotesAreNamedWithTheirOctave) {
    // The cents are the distance to the nearest note: 1200 * log2(450 / 440) = 39. Zero, negative
    // and infinite frequencies have no note and give an empty text.
    ExpectTexts(FrequencyToNoteText, {{440, u"A4 (0 cents)"},
                                      {450, u"A4 (+39 cents)"},
                                      {430, u"A4 (-40 cents)"},
                                      {261.63, u"C4 (0 cents)"},
                                      {1000, u"B5 (+21 cents)"},
                                      {8.1758, u"C-1 (0 cents)"},
                                      {0, u""},
                                      {-1, u""},
                                      {INFINITY, u""}});
    // Octaves count from 0 here, so 61 = 5 * 12 + 1 is C#5. FrequencyToNoteText starts one lower:
    // 8.1758 Hz, which is MIDI note 0, is C-1 there.
    ExpectTexts(FormatMIDINote, {{0, u"C0"}, {61, u"C#5"}, {127, u"G10"}, {128, u""}, {-1, u""}});
}

TEST(ValueTexts, TimesBelowAMillisecondHaveNoUnit) {
    // The numbers are seconds: 0.0005 is half a millisecond and shows as a bare 0.50, while 0
    // keeps its unit.
    ExpectTexts(FormatTimeMS, {{0, u"0 ms"},
                               {0.00005, u"0.050"},
                               {0.0005, u"0.50"},
                               {-0.005, u"-5.0 ms"},
                               {0.0125, u"13 ms"},
                               {2, u"2000 ms"}});
}

TEST(ValueTexts, PanTruncatesAndDegreesRound) {
    // -0.509 is cut to 50%, and 0.004 shows 0% right because it is not exactly the center.
    ExpectTexts(FormatPan, {{0, u"center"}, {-0.509, u"50% left"}, {0.004, u"0% right"}, {1, u"100% right"}});
    // 0.249 * 360 = 89.64 rounds to 90 degrees, while the percentage keeps a decimal.
    ExpectTexts(FormatDegreesFrom01, {{0, u"0\u00B0 (0%)"}, {0.249, u"90\u00B0 (24.9%)"}});
}

TEST(ValueTexts, AShapeIsANameOrAMixOfTwo) {
    // The fraction is the share of the next shape: 5.3 is 70% of shape 5 and 30% of the following
    // one. A share too small to show leaves a single name, and numbers outside the table take the
    // name at the nearer end.
    ExpectTexts(FormatShapeMix, {{5, u"Sine"},
                                 {5.3, u"70% Sine, 30% Harmonics"},
                                 {14.999, u"Mess"},
                                 {16, u"Mess"},
                                 {-1, u"Exponencial"},
                                 {NAN, u""}});
}

}  // namespace
}  // namespace ondrima
