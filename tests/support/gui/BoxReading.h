#pragma once

#include "gui/controls/YStatic.h"
#include "support/gui/OffScreenGui.h"

namespace ondrima {

/// A step for the next message box of the process's window registry, on `port`: notes "title: message" in `seen`, and
/// ends the box with `answer`.
inline void ThenReadBox(OffScreenPort& port, YString& seen, YModalValue answer = YModalValue::Cancel) {
    seen.Clear();
    port.Then([&port, &seen, answer] {
        YControl& box = FrontWindowOf(port, YWindows::Instance().GetWindowSystem());
        if (const auto* message = TryFindControl<YStatic>(box, u"Info"))
            seen = box.GetCaption() + u": " + message->GetContent()->GetText();
        box.EndModal(answer);
    });
}

inline void ThenReadBox(OffScreenGui& gui, YString& seen, YModalValue answer = YModalValue::Cancel) {
    ThenReadBox(gui.port, seen, answer);
}

}  // namespace ondrima
