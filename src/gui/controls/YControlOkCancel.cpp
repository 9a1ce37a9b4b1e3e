/*
 * Adds a row at the bottom of a control with an OK and a Cancel button, each carrying its modal
 * value.
 */
#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"

namespace ondrima {

void YControl::CreateOkCancelButtons(bool noDefaultButtons) {
    const auto lock = LockExclusive();
    auto& row = AddLayout<YLayoutBottom>();
    MoveLayoutToFront(row);  // So that it gets the whole width, whatever the window holds already.

    const auto addButton = [&](const YString& name, YStdIcon icon, YModalValue result) -> YButton& {
        auto& button = row.Add<YButton>(name, CreateIconContent(icon));
        button.modalValue = result;
        // Both buttons pass here. The flag skips only this step, so Cancel becomes the cancel
        // button either way.
        if (!noDefaultButtons) button.MakeDefaultButton();
        return button;
    };
    addButton("buttonok", YStdIcon::Ok, YModalValue::Ok);
    addButton("buttoncancel", YStdIcon::Cancel, YModalValue::Cancel).MakeCancelButton();
}

}  // namespace ondrima
