#pragma once

#include "base/core/YException.h"
#include "gui/controls/YControl.h"
#include "gui/dialogs/MessageBoxes.h"

namespace ondrima {

/// Runs a command of the user's. Its YException is shown in an error box over `parent`, unless that has died meanwhile.
template <class Command>
void ShowingFailure(YControl& parent, Command command) {
    const ControlRef alive(&parent);
    try {
        command();
    } catch (const YException& failure) {
        if (alive) ErrorBox(failure.Message(), alive);
    }
}

}  // namespace ondrima
