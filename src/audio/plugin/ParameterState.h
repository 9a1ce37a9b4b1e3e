#pragma once

// One parameter as an attribute of a stored element, named "parameter" and the record's identifier.

#include "audio/plugin/YParameterInfo.h"

namespace ondrima {

class YXmlItem;

enum class ParameterKey {
    Whole,
    Trimmed,  ///< Without a trailing number, so that what "Gain 3" saves, "Gain 5" loads.
};

void SaveParameter(YXmlItem& element, const YParameterInfo& record, ParameterKey form);

/// An absent attribute gives the default, and a number is limited to the range.
void LoadParameter(const YXmlItem& element, YParameterInfo& record, ParameterKey form);

}  // namespace ondrima
