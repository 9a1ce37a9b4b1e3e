#pragma once

// The file in which a window remembers its place, its size and the state of its controls: what YControl::SaveXmlState
// gives. Windows of the same id share one. Failures are not reported; the window then stays as it is. GUI thread only.

#include "base/core/YString.h"

namespace ondrima {

class YControl;

/// "<id>.winstate" in the module's data folder.
YString GetControlStateFileName(const YControl& window);

/// True if the file was written. Otherwise the old one is still whole.
bool SaveControlStateFile(YControl& window);

/// Likewise, but renews only the window's place and whether it is collapsed; the rest of the file stays. For a window
/// in its destructor, whose controls may show variables that are gone.
bool SaveWindowPlaceFile(const YControl& window);

/// True if there was a file and it was applied.
bool LoadControlStateFile(YControl& window);

}  // namespace ondrima
