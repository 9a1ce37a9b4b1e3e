/*
 * Turns the identifiers in a definition into indices of a choice. The value only points to the
 * table of identifiers, so that must outlive it.
 */
#include "base/values/YValueEnum.h"

#include "base/text/YXmlItem.h"

namespace ondrima {

YValueEnumBase::YValueEnumBase(YVariable<int> binding, const EnumNameTable& identifiers, int fallbackIndex)
    : YValueChoice(std::move(binding), identifiers.Count()), names(&identifiers), fallback(fallbackIndex) {}

void YValueEnumBase::LoadDefinition(const YXmlItem& element) {
    YValue::LoadDefinition(element);

    // Either attribute stands in for the other.
    const YString* defaultText = element.FindAttribute(u"default");
    const YString* valueText = element.FindAttribute(u"value");
    if (defaultText || valueText) {
        defaultIndex = Parse(defaultText ? *defaultText : *valueText);
        // With "value" alone, the variable and the default both take it; with "default" alone,
        // likewise.
        SetItemIndex(valueText ? Parse(*valueText) : defaultIndex);
    }
    Clamp();
}

}  // namespace ondrima
