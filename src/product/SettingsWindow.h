#pragma once

#include "audio/plugin/ChannelLayout.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YWindow.h"

namespace ondrima {

class YTavrinkoAudioEffectPlugin;

/// The window of the general options, the channel mode and the automation protection. It reads them once, and each
/// click goes straight into the plug-in or the configuration. User-interface thread.
class SettingsWindow final : public YWindow {
public:
    explicit SettingsWindow(YTavrinkoAudioEffectPlugin& owner);

private:
    void AddGeneralOptions(YControl& panel);
    void AddChannelModes(YControl& panel);
    void AddProtectionLevels(YControl& panel);

    /// Has `store` keep the state of the box after each click, and tells the user if it cannot.
    void KeepOption(YCheckBox& box, std::function<void(bool on)> store);
    void OnExchangeNow();
    void OnSurroundActivated(bool on);
    void OnChannelMode(PluginChannelMode mode);

    YTavrinkoAudioEffectPlugin& plugin;
    YCheckBoxGroup channelModes;
    YCheckBoxGroup protectionLevels;
};

}  // namespace ondrima
