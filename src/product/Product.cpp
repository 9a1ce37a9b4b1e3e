/*
 * Builds the plug-in with its names, effect interface and editor size, then hands the equalizer a
 * factory for its own part of the editor.
 */
#include "product/Product.h"

#include "audio/effect/EqualizerInterface.h"
#include "editor/equalizer/EqualizerEditor.h"
#include "editor/parameters/EffectEditorAreas.h"
#include "product/YTavrinkoAudioEffectPlugin.h"

namespace ondrima {

std::unique_ptr<YAudioPlugin> CreatePluginInstance() {
    auto plugin = std::make_unique<YTavrinkoAudioEffectPlugin>();
    plugin->Initialize(kProductName, kMakerName, YGraphicalEqualizerAudioEffectPluginInterface, {550, 400});
    plugin->GetPresetManager().SetName(kProductName);  // Even if the initialisation has stopped early.
    // The cast holds only because Initialize was given the graphical equalizer's interface, so the
    // two must change together. Without an effect there is nothing to equip.
    if (auto* equalizer = static_cast<YGraphicalEqualizerAudioEffectPlugin*>(plugin->GetEffect()))
        equalizer->createEditorPart = [equalizer](EffectEditorAreas& areas) {
            return std::make_unique<EqualizerEditor>(*equalizer, *areas.user);
        };
    return plugin;
}

}  // namespace ondrima
