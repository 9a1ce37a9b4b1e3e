/*
 * Saves and loads one parameter group through its effect; after a load the effect hears of the
 * change first, the host only then.
 */
#include "audio/plugin/YPresetManagerPluginGroupBase.h"

#include "audio/plugin/YPlugin.h"

namespace ondrima {

bool YPresetManagerPluginGroupBase::SavePreset(YXmlItem& preset) {
    effect.SaveParameterGroup(first, preset);
    return true;
}

bool YPresetManagerPluginGroupBase::LoadPreset(YXmlItem& preset) {
    effect.LoadParameterGroup(first, preset);
    effect.OnParametersChanged();
    effect.CallHost(HostCommand::ParameterChanged, -1);
    return true;
}

}  // namespace ondrima
