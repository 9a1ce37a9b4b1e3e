#include "gui/controls/UsageHelp.h"

#include "base/core/YException.h"
#include "base/text/YXmlItem.h"

namespace ondrima {

void WriteUsageHelp(YXmlItem& element, const YString& title, const YString& description,
                    std::initializer_list<YString> gestures) {
    element.SetAttribute("controlname", Translate(title));
    element.SetAttribute("control", Translate(description));
    for (const YString& gesture : gestures) AddUsageGesture(element, gesture);
}

void AddUsageGesture(YXmlItem& element, const YString& gesture) {
    element.AddSubItem("controlitem", Translate(gesture));
}

}  // namespace ondrima
