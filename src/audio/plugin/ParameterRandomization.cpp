/*
 * Changes a record's value in place, by its type, without telling anyone. An amount of 1 draws a
 * value regardless of the present one; a smaller amount moves numbers and choices from where they
 * are, by at most that share of the range, and limits the result. Switches have no distance to
 * move, so they are either drawn anew or left alone.
 */
#include "audio/plugin/ParameterRandomization.h"

#include "audio/plugin/ParameterPositions.h"
#include "base/core/Numbers.h"
#include "base/core/Random.h"

namespace ondrima {
namespace {

/// From -`reach` to `reach`.
double RandomStep(double reach) {
    return NextRandomUnit() * 2 * reach - reach;
}

double RandomPosition(const YParameterInfo::FloatValue& real, double amount) {
    if (amount == 1) return NextRandomUnit();
    // Limited before the step too, or a value far outside the range could swallow it.
    const double position = Limited(PositionOf(real, real.value), 0.0, 1.0);
    // The step is taken in positions, so on a curved range equal steps change the value unequally.
    return Limited(position + RandomStep(amount), 0.0, 1.0);
}

void RandomizeFloat(YParameterInfo::FloatValue& real, double amount, bool round) {
    const double value = ValueAt(real, RandomPosition(real, amount));
    // Limited after rounding, which can leave the range: with a maximum of 2.5, the value 2.5
    // rounds to 3.
    const double limited = Limited(round ? RoundHalfUp(value) : value, real.minimum, real.maximum);
    real.value = limited;
    real.committedValue = limited;
}

void RandomizeInteger(YParameterInfo::IntegerValue& integer, double amount) {
    // The cast comes before the subtraction, which could overflow in int.
    const double span = static_cast<double>(integer.maximum) - integer.minimum;
    const int value = amount == 1 ? ValueAt(integer, NextRandomUnit())
                                  : SaturatingInt(integer.value + RoundHalfUp(RandomStep(span * amount)));
    integer.value = Limited(value, integer.minimum, integer.maximum);
}

void RandomizeEnumeration(YParameterInfo::EnumerationValue& choice, double amount) {
    const int count = choice.Count();
    const double index =
        amount == 1 ? NextRandomUnit() * count : choice.index + RoundHalfUp(RandomStep(count * amount));
    choice.index = Limited(SaturatingInt(index), 0, count - 1);
}

void RandomizeSwitch(std::atomic<bool>* on, double amount) {
    // `on` is null for a group without a switch.
    if (on && amount >= 0.5) *on = (NextRandom() & 1) != 0;
}

}  // namespace

void RandomizeParameterValue(YParameterInfo& record, double amount) {
    if (!record.randomizable) return;
    switch (record.type) {
        case ParameterType::Float: return RandomizeFloat(record.real, amount, record.roundsWhenRandom);
        case ParameterType::Integer: return RandomizeInteger(record.integer, amount);
        case ParameterType::Enumeration: return RandomizeEnumeration(record.choice, amount);
        case ParameterType::Switch: return RandomizeSwitch(&record.toggle.on, amount);
        case ParameterType::Group: return RandomizeSwitch(record.group.on, amount);
        default: return;
    }
}

}  // namespace ondrima
