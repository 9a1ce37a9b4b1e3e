#pragma once

#include <string_view>

#include "base/core/YString.h"

namespace ondrima {

// The texts of the system's units, for values and for readouts. Any thread; they allocate.

/// 0.5 gives "50.0%", and 0.005 "0.50%".
YString FormatPercents(double fraction);
/// The number at the start of the text, as a fraction: "50" and "50% left" both give 0.5.
double ParsePercents(const YString& text);

/// Of an amplitude factor, whose sign does not matter: "-6.02 dB", "-20.0 dB", "silence".
YString FormatDecibels(double amplitude);

/// "0 Hz", "0.5000 Hz", "5.00 Hz", "50.0 Hz", "9999 Hz", "10.0 kHz".
YString FormatFrequency(double hertz);
YString FormatFrequencyFromLog10(double log10Hertz);

/// "C" to "B", of a note that counts semitones from any C. Empty for a negative one.
std::u16string_view GetNoteName(int note);
/// 450 gives "A4", and "A4 (+39 cents)". Both are empty for what is no pitch, such as 0.
YString FrequencyToNoteName(double hertz);
YString FrequencyToNoteText(double hertz);
/// 60 gives "C5". Empty outside 0 to 127.
YString FormatMIDINote(int note);

/// "0 ms", "5.0 ms", "2000 ms". Below a millisecond there is no unit: "0.50".
YString FormatTimeMS(double seconds);

/// From -1 to 1: "50% left", "center", "100% right".
YString FormatPan(double pan);

/// 0.25 gives 90 degrees, followed by "(25.0%)".
YString FormatDegreesFrom01(double turns);

/// Of a position among kSignalShapeNames: 5 gives "Sine", and 5.3 "70% Sine, 30% Harmonics". Empty for NaN.
YString FormatShapeMix(double shape);

// The texts of a graph's axes.

/// "+3.00 dB".
YString DecibelValueText(double decibels);

// The texts of the marks of a scale whose step is `step`: as the texts above, with more decimals where the step needs
// them to tell its marks apart, so that each says the number it stands for. A step of 0 gives the texts above.

/// The fewest decimals in which every multiple of the step is exact: 0 for 5, 2 for 0.25, and 0 for a step of 0.
int DecimalsOfStep(double step);
YString FormatPercentsOnScale(double fraction, double step);
YString FormatFrequencyOnScale(double hertz, double step);
YString DecibelValueTextOnScale(double decibels, double step);

}  // namespace ondrima
