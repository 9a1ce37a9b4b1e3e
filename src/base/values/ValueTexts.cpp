/*
 * Writes numbers as texts for readouts and for the marks of a scale, and reads percentages back.
 * Where a kind of text has both uses, the readout calls the scale's function with a step of 0, so
 * the two share one path. DecimalsOfStep finds how many decimals a step needs, and DecimalsOn lets
 * that number raise the plain text's decimals but never lower them. No function keeps state
 * between calls.
 */
#include "base/values/ValueTexts.h"

#include <algorithm>
#include <cmath>

#include "base/core/NoteFrequency.h"
#include "base/core/NumberText.h"
#include "base/core/Numbers.h"
#include "base/core/StringFormatter.h"
#include "base/values/SignalShapeNames.h"

namespace ondrima {
namespace {

constexpr int kOctave = 12;

bool IsZero(double number) {
    return std::abs(number) < 1e-50;
}

std::int64_t Rounded(double number) {
    return SaturatingInt<std::int64_t>(RoundHalfUp(number));
}

/// The format of a number with so many decimals: Decimals(u"{0;.", 2, u"} Hz") is "{0;.2} Hz".
YString Decimals(const char16_t* before, int decimals, const char16_t* after) {
    return YString(before) + YString::FromInteger(decimals) + after;
}

/// The plain text's decimals, or more if the step needs them.
int DecimalsOn(int plain, double step) {
    return std::max(plain, DecimalsOfStep(step));
}

}  // namespace

YString FormatPercents(double fraction) {
    return FormatPercentsOnScale(fraction, 0);
}

YString FormatPercentsOnScale(double fraction, double step) {
    // The step is scaled to percent like the number. A step of 0.0005 is 0.05 percent and needs
    // two decimals, so 0.5 gets two instead of one.
    const int decimals = DecimalsOn(std::abs(fraction) < 0.01 ? 2 : 1, step * 100);
    return Format(Decimals(u"{0.", decimals, u"}%"), fraction * 100);
}

double ParsePercents(const YString& text) {
    return TextToDouble(text) * 0.01;
}

YString FormatDecibels(double amplitude) {
    // Has to come before the logarithm, which is minus infinity at 0. The sign of an amplitude
    // does not affect its level.
    if (IsZero(amplitude)) return u"silence";
    const double decibels = 20 * std::log10(std::abs(amplitude));
    return Format(std::abs(decibels) < 10 ? u"{0;.2} dB" : u"{0;.1} dB", decibels);
}

YString FormatFrequency(double hertz) {
    return FormatFrequencyOnScale(hertz, 0);
}

YString FormatFrequencyOnScale(double hertz, double step) {
    const double magnitude = std::abs(hertz);
    if (magnitude < 0.00001) return u"0 Hz";
    // The larger the number, the fewer decimals the plain text has; a fine step can still ask for
    // more.
    const auto inHertz = [&](int plain) { return Format(Decimals(u"{0;.", DecimalsOn(plain, step), u"} Hz"), hertz); };
    if (magnitude < 1) return inHertz(4);
    if (magnitude < 10) return inHertz(2);
    if (magnitude < 100) return inHertz(1);
    // A whole step, or none, gives whole hertz. A step of 0.5 gives one decimal.
    if (magnitude < 10000) return DecimalsOfStep(step) == 0 ? Format(u"{0} Hz", Rounded(hertz)) : inHertz(0);
    // The step too is converted to kilohertz: 50 Hz is 0.05 kHz and needs two decimals, while 100
    // Hz needs just one.
    return Format(Decimals(u"{0;.", DecimalsOn(1, step * 0.001), u"} kHz"), hertz * 0.001);
}

YString FormatFrequencyFromLog10(double log10Hertz) {
    return FormatFrequency(std::pow(10.0, log10Hertz));
}

std::u16string_view GetNoteName(int note) {
    static constexpr std::u16string_view kNames[kOctave]{u"C",  u"C#", u"D",  u"D#", u"E",  u"F",
                                                         u"F#", u"G",  u"G#", u"A",  u"A#", u"B"};
    // A negative note would leave a negative remainder and index outside the table. Note 69 leaves
    // 9, which is "A".
    return note < 0 ? std::u16string_view() : kNames[note % kOctave];
}

YString FrequencyToNoteName(double hertz) {
    constexpr int kOctavesBelow = 100;  // Counting from that far down keeps the division and the remainder positive.
    const double nearest = RoundHalfUp(FrequencyToNote(hertz)) + kOctavesBelow * kOctave;
    // Must precede the cast, since converting NaN or infinity to int is undefined.
    if (!std::isfinite(nearest) || nearest < 0) return {};

    const int note = static_cast<int>(nearest);
    // A nearest note of -3 becomes 1197, which is 99 octaves and 9 notes, so the text is "A-1".
    return Format(u"{0}{1}", GetNoteName(note), note / kOctave - kOctavesBelow);
}

YString FrequencyToNoteText(double hertz) {
    const YString name = FrequencyToNoteName(hertz);
    if (name.IsEmpty()) return {};

    const double note = FrequencyToNote(hertz);
    // The distance from the nearest note in hundredths: 69.25 is 25 cents above 69. A half rounds
    // up, so 69.5 reads as 50 cents below 70.
    return Format(u"{0} ({1+} cents)", name, Rounded((note - RoundHalfUp(note)) * 100));
}

YString FormatMIDINote(int note) {
    constexpr int kHighestNote = 127;
    if (note < 0 || note > kHighestNote) return {};
    // Octaves count from 0 at note 0, as in FrequencyToNoteName, so note 60 is "C5".
    return Format(u"{0}{1}", GetNoteName(note), note / kOctave);
}

YString FormatTimeMS(double seconds) {
    // The limits below are in seconds, though the text is in milliseconds: 0.01 is 10 ms, from
    // where on whole milliseconds are enough.
    const double magnitude = std::abs(seconds);
    const double milliseconds = seconds * 1000;
    if (IsZero(seconds)) return u"0 ms";
    if (magnitude < 0.0001) return YString::FromDouble(milliseconds, 3);
    if (magnitude < 0.001) return YString::FromDouble(milliseconds, 2);
    if (magnitude < 0.01) return YString::FromDouble(milliseconds, 1) + u" ms";
    return YString::FromInteger(Rounded(milliseconds)) + u" ms";
}

YString FormatPan(double pan) {
    if (IsZero(pan)) return u"center";
    // The word carries the sign, so the number is a magnitude: -0.25 is "25% left".
    return Format(pan < 0 ? u"{0}% left" : u"{0}% right", SaturatingInt(std::abs(pan) * 100));
}

YString FormatDegreesFrom01(double turns) {
    constexpr char16_t kDegreeSign = u'\u00B0';
    if (IsZero(turns)) return Format(u"0{0} (0%)", kDegreeSign);
    return Format(u"{0}{1} ({2.1}%)", Rounded(turns * 360), kDegreeSign, turns * 100);
}

YString FormatShapeMix(double shape) {
    // Clamping lets NaN through, and the cast to int below would then be undefined.
    if (std::isnan(shape)) return {};
    shape = std::clamp<double>(shape, 0, kLastSignalShape);
    const int first = static_cast<int>(shape);
    const std::int64_t percentOfNext = Rounded((shape - first) * 100);
    // At the last shape the remainder is 0, so this return also keeps first + 1 from running past
    // the table.
    if (percentOfNext == 0) return kSignalShapeNames[first];
    // Rounding can reach the next shape: 2.998 gives 100 percent of shape 3, which then stands
    // alone. 5.25 gives "75% Sine, 25% Harmonics".
    if (percentOfNext == 100) return kSignalShapeNames[first + 1];
    return Format(u"{0}% {1}, {2}% {3}", 100 - percentOfNext, kSignalShapeNames[first], percentOfNext,
                  kSignalShapeNames[first + 1]);
}

YString DecibelValueText(double decibels) {
    return DecibelValueTextOnScale(decibels, 0);
}

YString DecibelValueTextOnScale(double decibels, double step) {
    return Format(Decimals(u"{+0.", DecimalsOn(2, step), u"} dB"), decibels);
}

int DecimalsOfStep(double step) {
    // A double has no more digits than this, and the multiples of a finer step would not be exact anyway.
    constexpr int kMostDecimals = 15;
    step = std::abs(step);
    // No step, or one that is not finite, asks for no decimals; the loop would find none that fit
    // an infinite one.
    if (!std::isfinite(step) || step == 0) return 0;
    int decimals = 0;
    // Shifts the decimal point until the step is whole: 0.25 goes to 2.5 and then 25, so it needs
    // two decimals.
    for (double scaled = step; decimals < kMostDecimals; scaled *= 10, ++decimals) {
        // The tolerance absorbs rounding errors of the repeated multiplication. It is relative,
        // because a fixed one would take a tiny step such as 1e-12 for a whole 0 at once.
        if (std::abs(scaled - std::round(scaled)) <= 1e-9 * scaled) break;
    }
    return decimals;
}

}  // namespace ondrima
