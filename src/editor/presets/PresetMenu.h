#pragma once

#include "base/core/YString.h"

namespace ondrima {

class YControl;
class YPresetManager;

/// Runs a menu of the presets at the top level of the manager's file, followed by "Add", "Edit" and "Close", and loads
/// or adds as the user chooses. True asks the caller to open its fuller editor: the user chose "Edit", or the file
/// cannot be read and no menu was shown. The descriptions are STML, and the first stands under "Add" too.
///
/// The manager must live as long as `control` does; if that dies under the menu, nothing is done.
bool ShowPresetMenu(YPresetManager& manager, YControl& control, const YString& editDescription,
                    const YString& closeDescription);

}  // namespace ondrima
