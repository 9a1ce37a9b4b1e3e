/*
 * Routes display text through the text function where one is set, and converts between item
 * indices and positions from 0 to 1 on top of the subclass's Get01, Set01 and GetItemCount.
 */
#include "base/values/YValue.h"

#include <algorithm>

#include "base/core/Numbers.h"
#include "base/text/YXmlItem.h"

namespace ondrima {

void YValue::LoadDefinition(const YXmlItem& element) {
    name = element.GetAttributeDefault(u"id", name);
}

YString YValue::GetDisplayText() const {
    return textFunction ? textFunction({}) : GetDisplayTextFormatted();
}

bool YValue::SetDisplayText(const YString& text) {
    bool changed = true;
    if (textFunction)
        textFunction(text);
    else
        changed = ParseDisplayText(text);
    Clamp();
    return changed;
}

YValueContent YValue::GetItemContent(int index) const {
    return GetDisplayContentAt(PositionOfItem(index));
}

bool YValue::SetItemIndex(int index) {
    return Set01(PositionOfItem(index));
}

int YValue::GetItemIndex() const {
    const int count = GetItemCount();
    if (count <= 0) return -1;
    // Rounding absorbs the error of the division in PositionOfItem: of 5 items, index 3 lies at
    // 0.75, and 0.75 * 4 gives 3 again.
    return std::clamp(SaturatingInt(RoundHalfUp(Get01() * (count - 1))), 0, count - 1);
}

bool YValue::StepAlongPosition(int count) {
    constexpr double kNotch = 0.001;
    return Set01(std::clamp(Get01() + count * kNotch, 0.0, 1.0));
}

double YValue::PositionOfItem(int index) const {
    const int count = GetItemCount();
    return count > 1 ? static_cast<double>(index) / (count - 1) : 0;
}

}  // namespace ondrima
