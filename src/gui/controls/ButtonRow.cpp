/*
 * Builds the bottom button rows of dialogs. Both kinds of row start in AddRow, which makes the
 * first button the default one, and the Ok row may then get a Cancel button in the same layout.
 */
#include "gui/controls/ButtonRow.h"

#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"

namespace ondrima {
namespace {

constexpr int kOkButtonHeight = 20;

ButtonRow AddRow(YControl& owner, const YString& id, YButton::StandardKind kind) {
    auto& layout = owner.AddLayout<YLayoutBottom>();
    auto& button = layout.Add<YButton>(id, kind);
    button.MakeDefaultButton();
    // cancelButton stays null here, and only AddOkCancelButtons may set it.
    return {.layout = &layout, .defaultButton = &button};
}

}  // namespace

ButtonRow AddOkCancelButtons(YControl& owner, bool withCancel) {
    ButtonRow row = AddRow(owner, u"okbutton", YButton::KindOk);
    row.defaultButton->layoutHints.minClientSize.height = kOkButtonHeight;
    if (withCancel) {
        row.cancelButton = &row.layout->Add<YButton>(u"cancelbutton", YButton::KindCancel);
        row.cancelButton->MakeCancelButton();
    }
    return row;
}

ButtonRow AddCloseButton(YControl& owner) {
    return AddRow(owner, u"closebutton", YButton::KindClose);
}

}  // namespace ondrima
