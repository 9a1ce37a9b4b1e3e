#pragma once

#include "gui/controls/YWindow.h"

namespace ondrima {

class YAudioPlugin;

/// Lets the user choose the channels that the channel mode "Surround" processes. Each click takes effect at once.
/// User-interface thread.
class SurroundSettingsWindow final : public YWindow {
public:
    explicit SurroundSettingsWindow(YAudioPlugin& plugin);
};

}  // namespace ondrima
