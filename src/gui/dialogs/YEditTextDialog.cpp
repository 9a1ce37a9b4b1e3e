/*
 * Builds a dialog around one edit and gives its text to the caller, either through GetText after a
 * modal run or through OnTextEntered on closing. The constructor lets one of two layouts create
 * the edit, single-line or multi-line, and adds the buttons after it. The edit pointer is null
 * until that layout has run, so focus is set last.
 */
#include "gui/dialogs/YEditTextDialog.h"

#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YStatic.h"
#include "gui/controls/YWindows.h"
#include "gui/inputs/YKeyboardControl.h"

namespace ondrima {
namespace {

constexpr char16_t kBlackCircle = u'\u25CF';

// Tells whether the explanation would be visible at all. An image, STML, custom drawing or a
// custom object is enough without a text.
bool ShowsSomething(const YContentData& content) {
    return content.HasImage() || content.GetStml() || content.customDraw || content.GetCustomObject() ||
           !content.GetText().IsEmpty();
}

// Does what both kinds of edit share. The control is a child of the dialog, but the caller still
// has to place it in a layout.
template <class Edit>
YEdit& AddEdit(YControl& dialog, const YString& initialText, const YEditTextOptions& options) {
    YEdit& edit = dialog.Add<Edit>(u"Editor", initialText, false);
    edit.SetFilter(options.filter);
    edit.layoutHints.border = {5, 5};
    if (options.password) edit.showCharacter = kBlackCircle;
    return edit;
}

}  // namespace

YEditTextDialog::YEditTextDialog(YControl* parent, const YContentDataRef& info, const YString& initialText,
                                 const YEditTextOptions& options)
    : SmallDialog(options.multiLine ? u"EditDialogMultiLine" : u"EditDialog", parent, options.title) {
    flags.saveSubControlState = false;
    if (options.title.IsEmpty()) {
        SetCaptionType(YCaptionType::None);
        windowFlags.moveByCaptionOnly = false;
    }

    // The row takes its room first, but its buttons come last in the tab order.
    auto& buttonRow = AddLayout<YLayoutBottom>();
    if (options.multiLine)
        AddMultiLine(info, initialText, options);
    else
        AddSingleLine(info, initialText, options);
    AddButtons(buttonRow, options.withCancel);
    edit->SetFocus();
}

void YEditTextDialog::AddSingleLine(const YContentDataRef& info, const YString& initialText,
                                    const YEditTextOptions& options) {
    // One window name serves the number pad and the full keyboard, which differ in size: each time it takes the size
    // of what it holds, and keeps only its place.
    windowFlags.saveWindowSize = false;
    SetClientControl(AddInfo(info));
    edit = &AddEdit<YEdit>(*this, initialText, options);
    edit->SelectAll();
    // Bottom rows stack upwards: the buttons have theirs already, the keyboard comes above them
    // and the edit above the keyboard. The edit must exist before the keyboard that is made for
    // it, though its row is added later.
    AddLayout<YLayoutBottom>().AddControl(YKeyboardControl::CreateForEdit(*edit, *this));
    AddLayout<YLayoutBottom>().AddControl(*edit);
}

void YEditTextDialog::AddMultiLine(const YContentDataRef& info, const YString& initialText,
                                   const YEditTextOptions& options) {
    auto& column = AddLayout<YLayoutVertical>();
    if (YControl* label = AddInfo(info)) {
        label->layoutHints.ratio.y = 0;
        column.AddControl(*label);
    }
    edit = &AddEdit<YMultiLineEdit>(*this, initialText, options);
    // The label and the keyboard have a ratio of 0 against 100 here, so extra height goes to the
    // edit when the window grows.
    edit->layoutHints.ratio.y = 100;
    edit->layoutHints.minClientSize = {200, 200};
    column.AddControl(*edit);

    auto& keyboard = YKeyboardControl::CreateForEdit(*edit, *this);
    keyboard.layoutHints.ratio.y = 0;
    column.AddControl(keyboard);
}

// A null result makes no control, so the single-line layout has no client control and the
// multi-line one starts with the edit.
YControl* YEditTextDialog::AddInfo(const YContentDataRef& info) {
    if (!info || !ShowsSomething(*info)) return nullptr;
    auto& label = Add<YStatic>(u"Info", info);
    label.layoutHints.border = {5, 10};
    return &label;
}

void YEditTextDialog::AddButtons(YLayout& row, bool withCancel) {
    auto& ok = row.Add<YButton>(u"Ok", CreateIconContent(YStdIcon::Ok));
    ok.modalValue = YModalValue::Ok;
    ok.MakeDefaultButton();
    if (withCancel) {
        auto& cancel = row.Add<YButton>(u"Cancel", CreateIconContent(YStdIcon::Cancel));
        cancel.modalValue = YModalValue::Cancel;
        cancel.MakeCancelButton();
    }
}

YString YEditTextDialog::GetText() const {
    return edit->GetText();
}

// The base class may let the dialog be destroyed while it closes, so the reference is tested
// before a member is touched. The text is read only after an Ok, and Cancel fires nothing.
void YEditTextDialog::FireClose() {
    const ControlRef self(this);
    SmallDialog::FireClose();
    if (self && GetModalResult() == YModalValue::Ok) OnTextEntered.Fire({this, GetText()});
}

// The text is copied out while the dialog still exists, and a result other than Ok returns before
// `text` is touched.
bool AskString(const YContentDataRef& info, YString& text, YControl* parent, const YEditTextOptions& options) {
    const OverrideCursorScope ownCursors(std::nullopt);
    YEditTextDialog dialog(parent, info, text, options);
    if (dialog.ShowModal(parent) != YModalValue::Ok) return false;
    text = dialog.GetText();
    return true;
}

}  // namespace ondrima
