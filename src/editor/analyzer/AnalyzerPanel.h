#pragma once

#include "base/core/YString.h"

namespace ondrima {

class CustomGraphEditor;
class YButton;
class YContentDataRef;
class YLayout;

struct AnalyzerPanelOptions {
    bool fullSettings = false;  ///< "Settings" opens the window with all its controls.
    bool sideChainButton = false;
    bool preButton = false;
};

/// Appends the buttons that control the analyzer which `editor` shows. The switches keep no state: each is the setting
/// itself.
void CreateAnalyzerPanel(CustomGraphEditor& editor, YLayout& row, const AnalyzerPanelOptions& options);

/// Appends a button in the look of the panel's: bold, and without a frame. The help is translated here.
YButton& AddPanelButton(YLayout& row, const YString& id, YContentDataRef content, const YString& help);

}  // namespace ondrima
