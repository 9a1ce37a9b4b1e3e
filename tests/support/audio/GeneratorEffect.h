#pragma once

#include "audio/generator/YSignalGenerator.h"
#include "audio/plugin/YAudioEffectPlugin.h"
#include "audio/plugin/YCompoundParameterInfo.h"
#include "base/core/YLocker.h"

namespace ondrima {

/// An oscillator: every output plays the generator's table, a value a frame. Its only parameter is that generator,
/// "Oscillator", with its harmonics; the state keeps it as the sub-item of the same name. An editor of the generator
/// enters itself in `record.editor`.
class GeneratorEffect : public YAudioEffectPlugin {
public:
    GeneratorEffect() {
        record.name = u"Oscillator";
        record.object = &generator;
        record.exposesHarmonics = true;
        info.compoundParameters = {&record};
    }

    int SetProcessingFormat(int channelCount, double) override {
        // By now the synchronizer is the one under which the host changes the settings.
        if (&generator.GetLock() != &GetSynchronizer()) generator.SetLock(GetSynchronizer());
        channels = channelCount;
        position = 0;
        return 0;
    }

    void Process(const YTransportInfo&, const float* const*, float* const* outputs, int frames) override {
        const YLocker locker(generator.GetLock());
        if (std::exchange(generator.recipeChanged, false)) generator.AnalyzeSample();
        if (std::exchange(generator.changed, false)) generator.Compute();
        for (int frame = 0; frame < frames; ++frame, position = (position + 1) % kCycleLength)
            for (int channel = 0; channel < channels; ++channel)
                outputs[channel][frame] = generator.GetTable()[position];
    }

    void StoreSettings(YXmlStore store) override {
        YXmlItem& element = store.SubItem(record.name).GetItem();
        if (store.IsSaving())
            generator.SaveSettings(element);
        else
            generator.LoadSettings(element);
    }

    YSignalGenerator generator;
    YCompoundParameterInfo record;

private:
    int channels = 0;
    int position = 0;
};

}  // namespace ondrima
