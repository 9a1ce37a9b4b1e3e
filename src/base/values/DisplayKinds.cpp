/*
 * Converts numbers to texts with a unit and typed texts back to numbers, for the value kinds built
 * on YValueNumber. The variable stays in its own measure, and scaling happens only on the way to
 * and from text, largely through the functions of ValueTexts. The stepped kinds also change the
 * number itself, by overriding Constrain. YValueFrequency replaces the mapping between number and
 * position, whose two directions have to stay inverse to each other.
 */
#include "base/values/DisplayKinds.h"

#include <bit>
#include <cmath>

#include "base/core/NumberText.h"
#include "base/core/Numbers.h"
#include "base/text/YXmlItem.h"
#include "base/values/SignalShapeNames.h"
#include "base/values/ValueTexts.h"

namespace ondrima {

YString YValuePercents::FormatNumber(double number) const {
    return FormatPercents(number);
}

std::optional<double> YValuePercents::ParseNumber(const YString& text) const {
    return ParsePercents(text);
}

void YValueStepDouble::LoadDefinition(const YXmlItem& element) {
    YValueNumber::LoadDefinition(element);
    // An absent attribute leaves the step as it was.
    step = element.GetAttributeDouble(u"step", step);
}

// With a step of 0.1, 0.15 becomes 1.5 steps, rounds up to 2 and gives 0.2. A step so small that
// its reciprocal is infinite leaves the number unsnapped.
double YValueStepDouble::Constrain(double number) const {
    // Multiplying by the reciprocal takes 0.15 to exactly 1.5 steps of 0.1, where dividing falls just short.
    if (step > 0) number = FiniteOr(RoundHalfUp(number * (1 / step)) * step, number);
    // The base class works on the snapped number and has the last word, even where its result is
    // no multiple of the step.
    return YValueNumber::Constrain(number);
}

YValueStepPercents::YValueStepPercents(YVariable<double> binding, double lowest, double highest)
    : YValueStepDouble(std::move(binding), lowest, highest) {
    SetIncrements(*this, 0.1, 1);
}

YString YValueStepPercents::FormatNumber(double number) const {
    return FormatPercents(number);
}

std::optional<double> YValueStepPercents::ParseNumber(const YString& text) const {
    return ParsePercents(text);
}

YString YValueVolume::FormatNumber(double number) const {
    return FormatDecibels(number);
}

std::optional<double> YValueVolume::ParseNumber(const YString& text) const {
    // Undoes 20 * log10 of the amplitude: -20 dB gives 10 to the power of -1, which is 0.1.
    return std::pow(10.0, TextToDouble(text) * 0.05);
}

double YValueFrequency::Get01() const {
    // An empty range would divide 0 by 0 below.
    if (minimum == maximum) return 1;
    const double low = std::log10(minimum);
    // In a range from 20 to 20000, 200 lies one of three decades up, so its position is 1/3.
    return (std::log10(variable.Get()) - low) / (std::log10(maximum) - low);
}

// The inverse of Get01: position 1/3 between 20 and 20000 gives 200 again.
double YValueFrequency::NumberAt(double position) const {
    const double low = std::log10(minimum);
    return std::pow(10.0, low + (std::log10(maximum) - low) * position);
}

YString YValueFrequency::FormatNumber(double number) const {
    return FormatFrequency(number);
}

std::optional<double> YValueFrequency::ParseNumber(const YString& text) const {
    return TextToDouble(text);
}

YString YValueFrequencyLinear::GetDisplayTextFormatted() const {
    return FormatFrequency(variable.Get());
}

YString YValueFrequencyLog::FormatNumber(double number) const {
    return FormatFrequencyFromLog10(number);
}

std::optional<double> YValueFrequencyLog::ParseNumber(const YString& text) const {
    const double hertz = TextToDouble(text);
    // Zero and negative hertz have no logarithm, so they count as no number. A typed 1000 becomes
    // 3.
    return hertz > 0 ? std::optional(std::log10(hertz)) : std::nullopt;
}

YValueContent YValuePan::GetDisplayContentAt(double position) const {
    return {FormatPan(static_cast<float>(NumberAt(position)))};
}

YString YValuePan::FormatNumber(double number) const {
    return FormatPan(number);
}

std::optional<double> YValuePan::ParseNumber(const YString& text) const {
    return ParsePercents(text);
}

YString YValueDegreesFrom01::FormatNumber(double number) const {
    return FormatDegreesFrom01(number);
}

std::optional<double> YValueDegreesFrom01::ParseNumber(const YString& text) const {
    return TextToDouble(text) / 360;
}

YString YValueTimeMS::FormatNumber(double number) const {
    return FormatTimeMS(number);
}

std::optional<double> YValueTimeMS::ParseNumber(const YString& text) const {
    return TextToDouble(text) * 0.001;
}

YValueContent YValueSignalGeneratorShape::GetDisplayContentAt(double position) const {
    // Spreads the position over all the shapes, whatever the range of the value: 0.5 is shape 7.5,
    // an even mix of "More harmonics" and "Disharmonics".
    return {FormatShapeMix(position * kLastSignalShape)};
}

YString YValueSignalGeneratorShape::FormatNumber(double number) const {
    return FormatShapeMix(number);
}

YString YValue2Pow::FormatNumber(int number) const {
    // The mask keeps the shift count from 0 to 31, because shifting an int by a negative count or
    // by 32 is undefined. An exponent of 10 shows as 1024.
    const int power = 1 << (number & 31);
    return format.IsEmpty() ? YString::FromInteger(power) : YValueNumber::FormatNumber(power);
}

std::optional<int> YValue2Pow::ParseNumber(const YString& text) const {
    const std::int64_t power = text.ToInteger();
    // Rounds down to a power of 2: 1000 has 10 bits, so the exponent is 9, which shows as 512.
    // Anything up to 1, negative numbers included, gives 0.
    return power > 1 ? static_cast<int>(std::bit_width(static_cast<std::uint64_t>(power))) - 1 : 0;
}

YString YValueMIDINote::GetDisplayTextFormatted() const {
    return FormatMIDINote(variable.Get());
}

YValueContent YValueMIDINote::GetItemContent(int index) const {
    return {FormatMIDINote(index)};
}

}  // namespace ondrima
