/*
 * Converts by way of a fraction of the range. Towards a value, the position is bent by the curve
 * and then stretched over the range; the way back undoes these in reverse order. Integers and
 * items are also rounded.
 */
#include "audio/plugin/ParameterPositions.h"

#include <algorithm>
#include <cmath>

#include "base/core/Numbers.h"

namespace ondrima {
namespace {

double Bend(ParameterCurve curve, double position) {
    const double square = position * position;
    if (curve == ParameterCurve::Square) return square;
    return curve == ParameterCurve::FourthPower ? square * square : position;
}

double Unbend(ParameterCurve curve, double fraction) {
    // A negative fraction has no real root, so it counts as 0 for the curved cases; a linear one
    // passes unchanged.
    const double root = std::sqrt(std::max(fraction, 0.0));
    if (curve == ParameterCurve::Square) return root;
    return curve == ParameterCurve::FourthPower ? std::sqrt(root) : fraction;
}

}  // namespace

double PositionInRange(double value, double minimum, double maximum) {
    return minimum == maximum ? 0 : (value - minimum) / (maximum - minimum);
}

double PositionOf(const YParameterInfo::FloatValue& range, double value) {
    return Unbend(range.curve, PositionInRange(value, range.minimum, range.maximum));
}

double ValueAt(const YParameterInfo::FloatValue& range, double position) {
    // With a square curve from 0 to 100, position 0.5 gives 25, and PositionOf takes the root of
    // 0.25 to return 0.5.
    return range.minimum + (range.maximum - range.minimum) * Bend(range.curve, position);
}

double PositionOf(const YParameterInfo::IntegerValue& range, int value) {
    return PositionInRange(value, range.minimum, range.maximum);
}

int ValueAt(const YParameterInfo::IntegerValue& range, double position) {
    // As a double, so that the span of a very wide range cannot overflow an int.
    const double minimum = range.minimum;
    return SaturatingInt(RoundHalfUp(minimum + (range.maximum - minimum) * position));
}

double PositionOf(const YParameterInfo::EnumerationValue& items, int index) {
    return PositionInRange(index, 0, items.Count() - 1);
}

int ValueAt(const YParameterInfo::EnumerationValue& items, double position) {
    // With four items, 0.3 gives 0.7, rounded to 1, and position 1 gives 3.5, rounded to 4 and cut
    // to 3. The lower limit comes last, so an empty list gives 0.
    return std::max(std::min(SaturatingInt(RoundHalfUp(items.Count() * position - 0.5)), items.Count() - 1), 0);
}

}  // namespace ondrima
