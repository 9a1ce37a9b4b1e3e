#pragma once

// The look of the product's windows, and the user's choice of it. User-interface thread.

#include <memory>

#include "base/core/YString.h"

namespace ondrima {

class YStyle;
class YWindows;

/// "Style.cfg" in the product's data folder.
YString StyleFilePath();

/// From the style file, or the default if that cannot be read.
std::unique_ptr<YStyle> LoadUserStyle();
/// Throws if the style file cannot be written.
void SaveUserStyle(YStyle& style);

/// Gives a new registry what its controls need from the folders above them.
void EquipWindowSystem(YWindows& registry);
/// Makes the process's window registry, with the user's style. If it cannot, it tells the user and gives false.
bool StartWindowSystem();

}  // namespace ondrima
