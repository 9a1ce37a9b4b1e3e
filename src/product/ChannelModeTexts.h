#pragma once

#include "audio/plugin/ChannelLayout.h"
#include "base/core/YString.h"

namespace ondrima {

// The channel modes as the user reads them. A state stores them under other names: see GetChannelModeName.

inline constexpr int kChannelModeCount = static_cast<int>(PluginChannelMode::Surround) + 1;

/// For the caption button: "L+R", "M", "7.1".
YString GetChannelModeShortName(PluginChannelMode mode);

/// The title in bold with the description below it, as STML.
YString ComposeSettingHint(PluginChannelMode mode);

}  // namespace ondrima
