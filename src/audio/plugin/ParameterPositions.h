#pragma once

#include "audio/plugin/YParameterInfo.h"

namespace ondrima {

// Between a parameter's own value and its position from 0 to 1, which is what a host sees. Neither way is limited to
// the range, but where no position exists (an empty range, or below the start of a curved one) it is 0.

double PositionInRange(double value, double minimum, double maximum);

double PositionOf(const YParameterInfo::FloatValue& range, double value);
double ValueAt(const YParameterInfo::FloatValue& range, double position);

double PositionOf(const YParameterInfo::IntegerValue& range, int value);
int ValueAt(const YParameterInfo::IntegerValue& range, double position);

/// The items lie evenly from 0 to 1, and each takes an equal share of the positions. The index is always a valid one.
double PositionOf(const YParameterInfo::EnumerationValue& items, int index);
int ValueAt(const YParameterInfo::EnumerationValue& items, double position);

}  // namespace ondrima
