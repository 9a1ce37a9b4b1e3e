#pragma once

#include <initializer_list>

#include "base/core/YString.h"

namespace ondrima {

class YXmlItem;

/// For an override of YControl::GetUsageHelp: names and describes the kind of control, and appends a line for each
/// gesture. All are English STML, translated here; a gesture marks its button or key with <control>.
void WriteUsageHelp(YXmlItem& element, const YString& title, const YString& description,
                    std::initializer_list<YString> gestures = {});
void AddUsageGesture(YXmlItem& element, const YString& gesture);

}  // namespace ondrima
