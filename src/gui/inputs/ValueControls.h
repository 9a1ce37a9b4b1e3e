#pragma once

// Value controls with their labels, as the rows of a two-column grid.

#include "gui/inputs/YControlValue.h"

namespace ondrima {

enum class YValueControlKind : int { Tracker, Knob, ValueButton };

/// Adds the control to the parent's last layout, or else to a new grid. A knob shows the label as its title and covers
/// both columns; the others stand to the right of theirs. Null, with nothing made, for a number that is no kind.
YControlValue* CreateValueControl(YControl& parent, YValueControlKind kind, YContentDataRef label, const YString& id,
                                  YValuePointer value);

/// The same, with a tracker in place of a knob.
YControlValue* CreateValueControlNoKnob(YControl& parent, YValueControlKind kind, YContentDataRef label,
                                        const YString& id, YValuePointer value);

}  // namespace ondrima
