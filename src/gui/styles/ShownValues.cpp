/*
 * Reads from a control the fractions that the slider and dial painters show. Each function tests
 * the control's class with a dynamic cast, so a control of another class, or one without a value,
 * gives 0 or false instead of failing.
 */
#include "gui/styles/ShownValues.h"

#include "gui/controls/YProgressBar.h"
#include "gui/inputs/YTracker.h"

namespace ondrima {

SliderLook GetTrackerLook(const YControl& control) {
    SliderLook look{.end = GetDialValue(control), .wantsValueButton = WantsValueButton(control)};
    const auto* shown = dynamic_cast<const YControlValue*>(&control);
    // With an upper end the look becomes a range: a value of 0.25 and a maximum of 0.75 give start
    // 0.25 and end 0.75. Without one, `end` keeps the value.
    if (const YValue* upperEnd = shown ? shown->GetMaxValue() : nullptr)
        look.start = std::exchange(look.end, upperEnd->Get01());
    return look;
}

SliderLook GetProgressLook(const YControl& control) {
    const auto* bar = dynamic_cast<const YProgressBar*>(&control);
    return {.end = bar ? bar->GetFraction() : 0};
}

bool WantsValueButton(const YControl& control) {
    const auto* tracker = dynamic_cast<const YTracker*>(&control);
    return tracker && tracker->showsValueButton;
}

double GetDialValue(const YControl& control) {
    const auto* shown = dynamic_cast<const YControlValue*>(&control);
    const YValue* value = shown ? shown->GetValue() : nullptr;
    return value ? value->Get01() : 0;
}

}  // namespace ondrima
