/*
 * Keeps an index within a fixed number of items; steps, positions and resets all pass through
 * SetItemIndex, which constrains it.
 */
#include "base/values/YValueChoice.h"

#include <algorithm>

#include "base/core/Numbers.h"

namespace ondrima {

YValueChoice::YValueChoice(YVariable<int> binding, int count) : variable(std::move(binding)), itemCount(count) {
    defaultIndex = Constrain(variable.Get());
    variable.Set(defaultIndex);
}

void YValueChoice::LoadXml(const YXmlItem& element) {
    YValue::LoadXml(element);
    Clamp();
}

void YValueChoice::Clamp() {
    const int index = variable.Get();
    if (index < 0 || index >= itemCount) SetItemIndex(index);
}

bool YValueChoice::StepBy(int count) {
    // The sum is made in 64 bits, since a large count could overflow an int.
    return SetItemIndex(SaturatingInt(std::int64_t{variable.Get()} + count));
}

int YValueChoice::ItemAt(double position) const {
    return SaturatingInt(position * (itemCount - 1) + 0.5);
}

int YValueChoice::Constrain(int index) const {
    // The lower bound is applied last, so that without items, where itemCount - 1 is -1, the index
    // becomes 0.
    return std::max(0, std::min(index, itemCount - 1));
}

}  // namespace ondrima
