#pragma once

#include <initializer_list>

#include "gui/controls/YContentDataRef.h"
#include "gui/dialogs/SmallDialog.h"

namespace ondrima {

/// The window of a message box: a picture beside the message, over a row of buttons. See MessageBoxes.h.
class YMessageDialogWindow : public SmallDialog {
public:
    struct Answer {
        YContentDataRef shown;
        YModalValue result = YModalValue::Ok;
    };

    /// The buttons are "Button", "Button1" and so on.
    YMessageDialogWindow(YControl* parent, const YString& title, YContentDataRef message, YStdBitmap picture,
                         std::initializer_list<Answer> answers, int defaultAnswer = 0);

private:
    void AddMessage(YContentDataRef message);
    void AddButtons(std::initializer_list<Answer> answers, int defaultAnswer);
};

}  // namespace ondrima
