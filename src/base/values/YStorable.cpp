/*
 * Keeps a value as one attribute: saving writes ToText under the name, and loading hands that text
 * to FromText.
 */
#include "base/values/YStorable.h"

#include "base/text/YXmlItem.h"

namespace ondrima {

bool YStorable::SaveXml(YXmlItem& element) const {
    element.SetAttribute(name, ToText());
    return true;
}

void YStorable::LoadXml(const YXmlItem& element) {
    if (const YString* text = element.FindAttribute(name))
        FromText(*text);
    else
        ResetToDefault();
}

}  // namespace ondrima
