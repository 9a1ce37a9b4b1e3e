#pragma once

// The enumerations that controls and styles share. The Parse functions take the identifiers of GUI descriptions and
// style definitions: the names below in any case. Any other text gives the first value.

#include <string_view>

#include "base/core/NamedEnum.h"

namespace ondrima {

// clang-format off
/// Tells the style how to measure and draw a control. An `Empty` one has no picture of its own, and one with
/// `NoBackground` shows only its content.
enum class YControlType : int {
    Empty, NoBackground, Window, Panel, Control, Static, Button, CaptionButton, CheckBox, Tracker, Rotator, Knob,
    HScrollBar, VScrollBar, Edit, Switcher, ProgressBar, ListBox, TreeControl, TabSet, Menu, MenuBar,
};
// clang-format on

inline constexpr int kControlTypeCount = static_cast<int>(YControlType::MenuBar) + 1;

enum class YCaptionType : int { None, Small, Normal, Large };

enum class YCheckBoxState : int { Off, On, Grayed };

const EnumNameTable& NamesOf(YControlType);
const EnumNameTable& NamesOf(YCaptionType);
const EnumNameTable& NamesOf(YCheckBoxState);

inline YControlType ParseControlType(std::u16string_view text) {
    return ParseEnum<YControlType>(text);
}
inline YCaptionType ParseCaptionType(std::u16string_view text) {
    return ParseEnum<YCaptionType>(text);
}
inline YCheckBoxState ParseCheckBoxState(std::u16string_view text) {
    return ParseEnum<YCheckBoxState>(text);
}

}  // namespace ondrima
