#pragma once

#include "gui/controls/ButtonRow.h"
#include "gui/controls/YContentDataRef.h"
#include "gui/controls/YWindow.h"

namespace ondrima {

/// Shows a long text, usually STML, that the user scrolls through and dismisses. Run it with ShowModal.
class YViewerWindow : public YWindow {
public:
    /// An empty title gives "Information". Without `appWindow` it is a tool window.
    YViewerWindow(YControl* parent, const YString& id, YContentDataRef shown, const YString& title = {},
                  bool appWindow = true);

    /// It has the Ok button, and may be given more.
    ButtonRow buttonRow;

    /// More room shows more of the text.
    YGrowDirections GetGrowDirections() override { return {.width = true, .height = true}; }
};

}  // namespace ondrima
