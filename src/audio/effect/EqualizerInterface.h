#pragma once

#include "audio/plugin/PluginCommands.h"

namespace ondrima {

/// The equalizer's YPluginInterfaceFunction, which is all that its host needs to know of it. The library exports it
/// under this name. A null context makes a new equalizer.
std::int64_t YGraphicalEqualizerAudioEffectPluginInterface(void* context, std::int32_t command,
                                                           YCommandArguments* arguments, std::int64_t = 0);

}  // namespace ondrima
