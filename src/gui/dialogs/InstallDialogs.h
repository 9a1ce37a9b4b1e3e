#pragma once

namespace ondrima {

class YWindows;

/// Gives the registry the dialogs that controls open but cannot name: questions, errors and the entry of a text.
/// Whoever makes the registry calls it once.
void InstallDialogs(YWindows& registry);

}  // namespace ondrima
