#include "product/Product.h"

#include "audio/effect/EqualizerInterface.h"
#include "product/YTavrinkoAudioEffectPlugin.h"

namespace ondrima {

std::unique_ptr<YAudioPlugin> CreatePluginInstance() {
    auto plugin = std::make_unique<YTavrinkoAudioEffectPlugin>();
    plugin->Initialize(kProductName, kMakerName, YGraphicalEqualizerAudioEffectPluginInterface, {550, 400});
    return plugin;
}

}  // namespace ondrima
