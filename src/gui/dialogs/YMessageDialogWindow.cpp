/*
 * Builds a message box of fixed size from a picture, a message and a row of answers. The
 * constructor makes all the controls, and each button carries the result of its answer in
 * `modalValue`.
 */
#include "gui/dialogs/YMessageDialogWindow.h"

#include "base/core/StringFormatter.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YStatic.h"

namespace ondrima {

YMessageDialogWindow::YMessageDialogWindow(YControl* parent, const YString& title, YContentDataRef message,
                                           YStdBitmap picture, std::initializer_list<Answer> answers, int defaultAnswer)
    : SmallDialog({}, parent, title) {
    windowFlags.resizableHorizontally = windowFlags.resizableVertically = false;
    windowFlags.autoSaveState = false;
    SetCaptionButtons({});

    auto& image = Add<YStatic>(u"Image", CreateStdBitmapContent(picture));
    AddMessage(std::move(message));
    AddButtons(answers, defaultAnswer);
    AddLayout<YLayoutLeft>().AddControl(image);
}

void YMessageDialogWindow::AddMessage(YContentDataRef message) {
    YContentData& text = message.Edit();
    text.alignment = YAlignment::Center;
    // STML, and text whose flags differ from those of a label, keep the flags they came with.
    if (text.textFlags == kLabelTextFlags && !text.GetStml())
        text.textFlags = YTextFlags::VCenter;  // So that it wraps.

    auto& info = Add<YStatic>(u"Info", std::move(message), true);
    info.flags.plasticAdaptSize = true;
    info.layoutHints.border = {10, 10};
    SetClientControl(&info);
}

// With three answers and a `defaultAnswer` of 1, "Button1" becomes the default button and gets the
// focus. A number outside 0..2 would leave the row without a default.
void YMessageDialogWindow::AddButtons(std::initializer_list<Answer> answers, int defaultAnswer) {
    auto& row = AddLayout<YLayoutBottom>();
    for (int index = 0; const Answer& answer : answers) {
        auto& button = row.Add<YButton>(index == 0 ? YString("Button") : Format("Button{0}", index), answer.shown);
        button.modalValue = answer.result;
        if (index++ != defaultAnswer) continue;
        button.MakeDefaultButton();
        button.SetFocus();
    }
}

}  // namespace ondrima
