#pragma once

namespace ondrima {

class YControl;
class YPresetManager;

/// Opens a new preset window in place of the manager's last one, and returns at once. It lies over the window of
/// `control`, which stays usable. The online exchange runs first if it is due. The window is destroyed with the manager
/// or with `control`, whichever goes first, so a manager may outlive the window system. If this throws, the last window
/// stays.
void ShowPresetWindow(YPresetManager& manager, YControl& control);

}  // namespace ondrima
