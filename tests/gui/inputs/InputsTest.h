#pragma once

#include "base/text/YXmlItem.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/lists/YMenu.h"
#include "support/gui/GuiTest.h"

namespace ondrima {

/// A window of a fixed size, for one control in a row at its top.
class InputsTest : public GuiTest {
protected:
    InputsTest() {
        window.windowFlags.autoSaveState = false;
        window.windowFlags.keepWindowSize = true;
        window.windowFlags.closeOnEscape = false;
    }

    /// Shows a new control, focused, with that much room inside its frame, and counts its notifications.
    template <class Control, class... Arguments>
    Control& Show(YSize room, Arguments&&... arguments) {
        auto& control = window.AddLayout<YLayoutTop>().Add<Control>(u"Control", std::forward<Arguments>(arguments)...);
        control.flags.autoSize = false;
        control.layoutHints.ratio = {0, 0};
        control.StoreSize({room.width + 4, room.height + 4});
        control.OnNotify.Connect(&window, [this] { ++notifications; });
        ShowWindow(window);
        control.SetFocus();
        Settle();
        return control;
    }

    YMenu& OpenMenu() { return dynamic_cast<YMenu&>(FrontWindow()); }
    void ChooseRow(int index) { Click(OpenMenu(), OpenMenu().GetItemRect(index).Center()); }

    int notifications = 0;
    YWindow window{u"Inputs", {.size = {400, 300}}};
};

}  // namespace ondrima
