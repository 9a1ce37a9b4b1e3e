#pragma once

#include <functional>

#include "base/core/YThread.h"
#include "gui/controls/ControlRef.h"

namespace ondrima {

class YAudioEffectPluginToAudioPluginAdapter;

/// Sets the effect's output gain so that the output is as loud as the input. The gain compensation does the measuring,
/// on the audio that the host plays meanwhile. Both runs occupy the user-interface thread, behind a progress window.
class OutputGainRun {
public:
    /// Lets the audio thread measure for so many milliseconds.
    using Wait = std::function<void(int milliseconds)>;

    OutputGainRun(YAudioEffectPluginToAudioPluginAdapter& owner, YControl& editorWindow, Wait waiting = YSleep)
        : plugin(owner), editor(&editorWindow), wait(std::move(waiting)) {}

    /// At once if the gain compensation is on. Otherwise it is switched on for four seconds.
    void RunAGC();
    /// Measures each preset of the user's file for five seconds, and writes it back. The gain compensation stays on.
    void RunPresetBatch();

private:
    void Measure();
    void MeasurePresets();
    void SwitchAGC(bool on);
    void ApplyMeasuredGain();

    YAudioEffectPluginToAudioPluginAdapter& plugin;
    /// The progress window handles the host's messages too. If this is gone afterwards, so is the plug-in.
    const ControlRef<> editor;
    const Wait wait;
};

}  // namespace ondrima
