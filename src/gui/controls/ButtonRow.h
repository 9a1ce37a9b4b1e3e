#pragma once

namespace ondrima {

class YButton;
class YControl;
class YLayoutBottom;

/// The row of standard buttons at the bottom of a dialog. The dialog owns them all, and may add more to the layout.
struct ButtonRow {
    YLayoutBottom* layout = nullptr;
    YButton* defaultButton = nullptr;  ///< Ok, or Close.
    YButton* cancelButton = nullptr;   ///< Null if there is none.
};

// The row is the owner's next layout, so it must come before one that takes all the room.

/// The buttons are "okbutton" and "cancelbutton".
ButtonRow AddOkCancelButtons(YControl& owner, bool withCancel = true);
/// The button is "closebutton".
ButtonRow AddCloseButton(YControl& owner);

}  // namespace ondrima
