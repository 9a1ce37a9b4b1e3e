// The random settings of YPlugin.

#include <algorithm>

#include "audio/generator/YSignalGenerator.h"
#include "audio/plugin/ParameterRandomization.h"
#include "audio/plugin/YCompoundParameterInfo.h"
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
    for (const YCompoundParameterInfo* record : info.compoundParameters) {
        // Every compound parameter draws its lot, though only a generator has presets to be mixed from.
        const bool chosen = NextRandom() % std::max(record->chanceDivisor, 1) == 0;
        YSignalGenerator* const* generator = std::get_if<YSignalGenerator*>(&record->object);
        if (chosen && generator) (*generator)->presets.RandomizeFromPresets();
    }
}

void YPlugin::RandomizeGroupsFromPresets() {
    for (YParameterInfo& record : info.parameters)
        if (record.group.presets) record.group.presets->RandomizeFromPresets();
}

}  // namespace ondrima
