/*
 * Turns the values of plain parameters into text and back. A record's own text function serves
 * both directions: called with an empty text it answers what to display, and with any other it
 * puts the parsed value into the record it is given. That record is a copy here, and only the
 * function for linked controls carries a result over to the live one, after limiting it.
 */
#include "audio/plugin/ParameterTexts.h"

#include <algorithm>

#include "base/core/NumberText.h"
#include "base/core/Numbers.h"
#include "base/core/StringFormatter.h"
#include "base/values/ValueTexts.h"

namespace ondrima {
namespace {

// The text function's answer is dropped, since the result is the value it leaves in the copy. If
// it leaves the copy alone, callers get the value that the record had.
YParameterInfo ParsedCopy(YParameterInfo copy, const YString& text) {
    copy.textFunction(copy, text);
    return copy;
}

/// The audio thread may read the record at any moment, so it is never given a value that has yet to be limited.
void TakeLimitedValue(YParameterInfo& record, const YParameterInfo& source) {
    if (record.type == ParameterType::Float)
        record.real.value = Limited(source.real.value.load(), record.real.minimum, record.real.maximum);
    else if (record.type == ParameterType::Integer)
        record.integer.value = Limited(source.integer.value.load(), record.integer.minimum, record.integer.maximum);
    else if (record.type == ParameterType::Enumeration)
        record.choice.index = Limited(source.choice.index.load(), 0, record.choice.Count() - 1);
}

}  // namespace

YString FloatParameterText(const YParameterInfo& record, double value) {
    if (!record.textFunction)
        return record.format.IsEmpty() ? YString::FromDouble(value, 6) : Format(record.format, value);
    // The value to show need not be the current one, so it is set in a copy, where the text
    // function will look for it.
    YParameterInfo copy = record;
    copy.real.value = value;
    return copy.textFunction(copy, {});
}

YString IntegerParameterText(const YParameterInfo& record, int value) {
    if (!record.textFunction)
        return record.format.IsEmpty() ? YString::FromInteger(value) : Format(record.format, value);
    YParameterInfo copy = record;
    copy.integer.value = value;
    return copy.textFunction(copy, {});
}

YString EnumerationParameterText(const YParameterInfo& record, int index) {
    if (!record.textFunction) return record.choice.Name(index);
    YParameterInfo copy = record;
    copy.choice.index = index;
    return copy.textFunction(copy, {});
}

YString SwitchText(bool on) {
    return on ? u"On" : u"Off";
}

double ParseFloatParameter(const YParameterInfo& record, const YString& text) {
    return record.textFunction ? ParsedCopy(record, text).real.value.load() : TextToDouble(text);
}

int ParseIntegerParameter(const YParameterInfo& record, const YString& text) {
    return record.textFunction ? ParsedCopy(record, text).integer.value.load() : SaturatingInt(text.ToInteger());
}

int ParseEnumerationParameter(const YParameterInfo& record, const YString& text) {
    return record.textFunction ? ParsedCopy(record, text).choice.index.load() : record.choice.Find(text, 0);
}

double ParseSwitch(const YString& text) {
    return EqualsNoCase(text, SwitchText(true)) ? 1 : TextToDouble(text);
}

// Input that does not give a finite number is stored as 0. The range is not applied here, but by
// whoever takes the value over.
YString ParameterPercentText(YParameterInfo& record, const YString& input) {
    if (input.IsEmpty()) return FormatPercents(record.real.value);
    record.real.value = FiniteOr(ParsePercents(input), 0);
    return {};
}

// Holds the record by reference. If "150%" is typed for a float from 0 to 1 that uses
// ParameterPercentText, the copy gets 1.5 and the record 1. An empty text only asks for the
// display and leaves the record as it is.
YValue::TextFunction ForwardDisplayText(YParameterInfo& record) {
    return [&record](const YString& text) {
        YParameterInfo copy = record;
        YString answer = copy.textFunction(copy, text);
        if (!text.IsEmpty()) TakeLimitedValue(record, copy);
        return answer;
    };
}

}  // namespace ondrima
