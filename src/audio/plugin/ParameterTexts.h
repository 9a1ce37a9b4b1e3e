#pragma once

#include "audio/plugin/YParameterInfo.h"
#include "base/values/YValue.h"

namespace ondrima {

// The texts of plain parameters. Any thread: a record's text function is given a copy, so the live value never moves.

/// What the parameter would show at that value: by its text function, its format, or else as a plain number or name.
YString FloatParameterText(const YParameterInfo& record, double value);
YString IntegerParameterText(const YParameterInfo& record, int value);
YString EnumerationParameterText(const YParameterInfo& record, int index);
YString SwitchText(bool on);

/// The value that a text stands for, which may lie outside the range. Text that means nothing gives 0.
double ParseFloatParameter(const YParameterInfo& record, const YString& text);
int ParseIntegerParameter(const YParameterInfo& record, const YString& text);
int ParseEnumerationParameter(const YParameterInfo& record, const YString& text);
/// 1 for "On" and 0 for "Off", in any case; otherwise the number that the text starts with.
double ParseSwitch(const YString& text);

/// The text function of a float that is shown in percent.
YString ParameterPercentText(YParameterInfo& record, const YString& input);

/// The text function for a control's value that is linked to `record`, which has a text function of its own and
/// outlives the value. What is typed goes into the record, limited to its range.
YValue::TextFunction ForwardDisplayText(YParameterInfo& record);

}  // namespace ondrima
