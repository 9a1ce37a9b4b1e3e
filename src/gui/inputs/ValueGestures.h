/*
 * Defines ready-made help sentences about mouse and keyboard gestures, with the keys and mouse
 * actions marked by control tags. As inline constants they can be included in several source files
 * without clashing definitions.
 */
#pragma once

// The lines of usage help that several value controls share.

namespace ondrima::value_gestures {

inline constexpr char kChange[] = "<control>Click/drag using left mouse button</control> changes the value.";
inline constexpr char kDefault[] = "<control>Right mouse button</control> selects the default value.";
// The adjacent literals join into one sentence, so the blanks at the ends of the pieces are
// needed.
inline constexpr char kFine[] =
    "<control>Mouse wheel</control>, <control>arrow keys</control> and vertical drag using <control>middle mouse "
    "button</control> or using <control>left mouse button while holding Ctrl</control> change the value more "
    "accurately.";
inline constexpr char kLimits[] =
    "<control>Home key</control> sets the minimal possible value, <control>End key</control> the maximal one.";
inline constexpr char kRestore[] =
    "<control>Esc or Backspace keys</control>, pressed during dragging, put back the value that the control had before "
    "the drag.";
inline constexpr char kTextEntry[] = "<control>Shift + left mouse button</control> lets you edit the value as text.";

}  // namespace ondrima::value_gestures
