#pragma once

#include "base/core/YEventTarget.h"
#include "gui/controls/ControlRef.h"

namespace ondrima {

class YAudioEffectPluginToAudioPluginAdapter;
class YPluginParameters;

/// What the editor of every effect has: the preset buttons, "Bypass" and "!", and the panel of parameters, whose edits
/// go to the host as automation. The window owns the controls. User-interface thread.
class AdapterEditorPart : public YEventTarget {
public:
    /// Fills the empty window. Never throws; what was built before a failure stays.
    AdapterEditorPart(YAudioEffectPluginToAudioPluginAdapter& owner, YControl& editorWindow);
    /// Closes the effect's own part.
    ~AdapterEditorPart() override;

private:
    void CreateCaptionButtons();
    void CreateParameterPanel();
    void OnBypass();

    YAudioEffectPluginToAudioPluginAdapter& plugin;
    YControl& window;
    ControlRef<YPluginParameters> parameters;
};

}  // namespace ondrima
