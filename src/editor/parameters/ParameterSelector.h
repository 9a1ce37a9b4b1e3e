#pragma once

namespace ondrima {

class YAudioPlugin;
class YControl;

/// Lets the user choose one of the plug-in's parameters in a modal window over `owner`. Gives its
/// index, or -1 if none was chosen. Throws if `preselected` names none. User-interface thread.
int SelectParameter(const YAudioPlugin& plugin, YControl* owner, int preselected);

}  // namespace ondrima
