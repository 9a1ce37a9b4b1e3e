#pragma once

#include "gui/controls/YStatic.h"
#include "support/gui/OffScreenGui.h"

namespace ondrima {

/// A step for the next message box: notes "title: message" in `seen`, and ends the box with `answer`.
inline void ThenReadBox(OffScreenGui& gui, YString& seen, YModalValue answer = YModalValue::Cancel) {
    seen.Clear();
    gui.Then([&gui, &seen, answer] {
        YControl& box = gui.FrontWindow();
        if (const auto* message = TryFindControl<YStatic>(box, u"Info"))
            seen = box.GetCaption() + u": " + message->GetContent()->GetText();
        box.EndModal(answer);
    });
}

}  // namespace ondrima
