/*
 * Runs the colour editor as a modal window for a click and writes its colour into the button at
 * each change, so cancelling has to write the old one back.
 */
#include "editor/colour/YColorSelectButton.h"

#include "base/core/YException.h"
#include "editor/colour/YColorEditor.h"

namespace ondrima {

void YColorSelectButton::PerformClick(YPoint position) {
    // Click handlers or the modal loop may destroy the button, so this is tested after each before
    // a member is touched.
    const ControlRef self(this);
    YButton::PerformClick(position);
    if (!self) return;
    const YColor oldColor = GetSwatchColor();

    YColorEditor editor(nullptr, GetId() + u"Editor");
    editor.CreateOkCancelButtons();
    editor.SetControlType(YControlType::Window);
    editor.SetCaptionType(YCaptionType::Normal);
    editor.OpenWindow({.owner = this, .caption = Translate(u"Select a color")});
    editor.RefreshWindow();  // This loads the colour that the window had last time, over which the button's must win.
    editor.SetColor(oldColor);
    editor.OnNotify.Connect(this, [this, &editor] { TakeColor(editor.GetEditedColor()); });

    const bool confirmed = editor.ShowModal() == YModalValue::Ok;
    if (self) TakeColor(confirmed ? editor.GetEditedColor() : oldColor);
}

void YColorSelectButton::TakeColor(YColor chosen) {
    LinkColor(chosen);
    FireClick();
}

}  // namespace ondrima
