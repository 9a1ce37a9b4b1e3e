#pragma once

// What the painters need to know of the controls that show a value. A GUI description can give any control any type,
// so these take any control, and one of another class shows 0.

#include "gui/styles/ValuePainters.h"

namespace ondrima {

class YControl;

SliderLook GetTrackerLook(const YControl& control);
SliderLook GetProgressLook(const YControl& control);
bool WantsValueButton(const YControl& control);
/// From 0 to 1.
double GetDialValue(const YControl& control);

}  // namespace ondrima
