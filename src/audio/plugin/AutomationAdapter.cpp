/*
 * Passes an adapter's values to the host and randomizes them. Indexes within the adapter become
 * the host's by adding `firstIndex`, so the adapter must be numbered before it sends.
 */
#include "audio/plugin/AutomationAdapter.h"

#include <algorithm>

#include "audio/plugin/AutomationOwner.h"
#include "base/core/Guarded.h"
#include "base/core/Random.h"

namespace ondrima {

void AutomationAdapter::Randomize(double amount) {
    Guarded("YAudioPlugin::AutomationAdapter::Randomize", [&] {
        if (!CanRandomize()) return;
        for (int index = 0; index < count; ++index) {
            const double draw = NextRandomUnit();
            // An amount of 0.1 shifts the value by at most 0.1 either way: 0.5 with a draw of 0.75
            // becomes 0.55. Near the ends the clamp cuts the shift short.
            const double value = amount >= 1 ? draw : GetParameter(index) + amount * 2 * (draw - 0.5);
            SetParameter(index, std::clamp(value, 0.0, 1.0), true);
        }
    });
}

void AutomationAdapter::SendAutomation(int index) {
    Guarded("YAudioPlugin::AutomationAdapter::SendAutomation", [&] {
        // Its own value, since the plug-in's may be the last that it knew while a block runs.
        if (plugin) plugin->SendAutomation(firstIndex + index, GetParameter(index));
    });
}

void AutomationAdapter::SendAutomationValue(int index, double value) {
    Guarded("YAudioPlugin::AutomationAdapter::SendAutomationValue", [&] {
        if (plugin) plugin->SendAutomation(firstIndex + index, value);
    });
}

void AutomationAdapter::SendAutomationValueWithChange(int index, double value) {
    constexpr double kNudge = 1e-10;
    // The neighbour lies below, except at the bottom of the range, where it would be negative: 0
    // is preceded by 1e-10.
    SendAutomationValue(index, value > kNudge ? value - kNudge : value + kNudge);
    SendAutomationValue(index, value);
}

void AutomationAdapter::SendAllAutomation() {
    for (int index = 0; index < count; ++index) SendAutomation(index);
}

void AutomationAdapter::NeedUpdateEditor() {
    if (plugin) plugin->NeedUpdateEditor(*this);
}

}  // namespace ondrima
