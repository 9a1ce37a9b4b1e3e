#pragma once

// One parameter as an attribute of a stored element, named "parameter" and the record's identifier.

#include "audio/plugin/YParameterInfo.h"

namespace ondrima {

class YXmlItem;

enum class ParameterKey {
    Whole,
    Trimmed,  ///< Without a trailing number, so that what "Gain 3" saves, "Gain 5" loads.
};

/// The fields of a record that change once it is described, as they stood at one moment.
struct ParameterValueCopy {
    double real = 0;
    int integer = 0;
    int choice = 0;
    bool on = false;
};

ParameterValueCopy CopyParameterValue(const YParameterInfo& record);
void SaveParameter(YXmlItem& element, const YParameterInfo& record, ParameterKey form);
/// With the value copied before, and the rest from the record.
void SaveParameter(YXmlItem& element, const YParameterInfo& record, ParameterKey form, const ParameterValueCopy& value);

/// An absent attribute gives the default, and a number is limited to the range.
void LoadParameter(const YXmlItem& element, YParameterInfo& record, ParameterKey form);

}  // namespace ondrima
