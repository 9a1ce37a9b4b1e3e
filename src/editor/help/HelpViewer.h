#pragma once

// The modal windows in which help is read. An empty title gives "Information". User-interface thread only.

#include "gui/controls/YContentDataRef.h"

namespace ondrima {

class YControl;

void ShowHelpViewer(const YContentDataRef& content, YControl* parent, const YString& title = {});

/// True if the user left it by the button "View in web browser".
bool ShowHelpViewerWithBrowserButton(const YContentDataRef& content, YControl* parent, const YString& title = {});

}  // namespace ondrima
