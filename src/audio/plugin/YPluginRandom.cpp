// The random settings of YPlugin.

#include "audio/plugin/ParameterRandomization.h"
#include "audio/plugin/YPlugin.h"
#include "audio/presets/YPresetManager.h"
#include "base/core/Random.h"

namespace ondrima {

int YPlugin::GenerateRandomSettings(double amount) {
    for (YParameterInfo& record : info.parameters) RandomizeParameterValue(record, amount);
    if (amount == 1) RandomizeSignalGeneratorsFromPresets();
    OnParametersChanged();
    return 0;
}

void YPlugin::RandomizeSignalGeneratorsFromPresets() {
    // Every compound parameter draws its lot, though neither an envelope nor an ADSR has presets to be mixed from.
    for (std::size_t place = 0; place < info.compoundParameters.size(); ++place) NextRandom();
}

void YPlugin::RandomizeGroupsFromPresets() {
    for (YParameterInfo& record : info.parameters)
        if (record.group.presets) record.group.presets->RandomizeFromPresets();
}

}  // namespace ondrima
