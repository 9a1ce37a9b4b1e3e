#pragma once

#include "base/core/YString.h"

namespace ondrima {

class YWindows;

/// Makes F1 and the help buttons of captions work. With Ctrl, Alt and Shift held, a click on such a button asks where
/// to write the HTML documentation, and a right click saves the window as "C:/<product>00.png", or under the next free
/// number. `productName` includes the maker's.
void InstallHelp(YWindows& registry, const YString& productName);

}  // namespace ondrima
