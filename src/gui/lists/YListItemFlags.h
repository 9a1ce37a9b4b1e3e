#pragma once

#include "gui/controls/YControlType.h"

namespace ondrima {

/// What a list keeps for each of its items.
struct YListItemFlags {
    YCheckBoxState check = YCheckBoxState::Off;
    bool enabled = true;
    bool selected = false;    ///< For multiple selection; otherwise the list's selected index counts.
    bool hasCheckBox = true;  ///< It shows only in a list with `itemChecks`.

    constexpr bool IsChecked() const { return check != YCheckBoxState::Off; }
};

/// The check state of a stored number, of which two bits count. The fourth state has no name, and is kept as it is.
constexpr YCheckBoxState CheckStateOf(int stored) {
    return YCheckBoxState{stored & 3};
}

}  // namespace ondrima
