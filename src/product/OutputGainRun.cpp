/*
 * Measures loudness by switching the gain compensation on, waiting while the host plays, and
 * turning the measured gain into output gain. The single run restores the switch afterwards; the
 * batch repeats load, wait, apply and store for each preset. Every wait can outlast the editor, so
 * the helpers do nothing once it is gone.
 */
#include "product/OutputGainRun.h"

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "base/core/YException.h"
#include "editor/presets/RefusedMerge.h"
#include "gui/dialogs/MessageBoxes.h"
#include "gui/dialogs/YProgressWindow.h"

namespace ondrima {
namespace {

// 40 steps of 100 ms make the four seconds. Short steps let the loop notice a closed editor within
// about one step.
constexpr int kMeasuringSteps = 40;
constexpr int kStepMilliseconds = 100;

constexpr int kPresetMilliseconds = 5000;
constexpr double kBatchWindowSeconds = 3;

}  // namespace

void OutputGainRun::RunAGC() {
    // A running compensation has already measured, so its gain is used and it stays on.
    if (plugin.agcEnabled) return ApplyMeasuredGain();
    SwitchAGC(true);
    try {
        Measure();
    } catch (...) {
        // A failure must not leave the compensation on, since the user had it off.
        SwitchAGC(false);
        throw;
    }
    SwitchAGC(false);
}

void OutputGainRun::Measure() {
    YProgressWindow progress(CreateTextContent(Translate(u"Computing optimal output gain using AGC")), editor,
                             {.maximum = kMeasuringSteps});
    progress.Show();
    for (int step = 0; step < kMeasuringSteps && editor; ++step) {
        progress.AddProgress(1);
        wait(kStepMilliseconds);
    }
    ApplyMeasuredGain();
}

void OutputGainRun::RunPresetBatch() {
    // Shorter than the 5 seconds spent on each preset, so the sound of the one before has left the
    // window when the gain is read.
    plugin.agcWindowSeconds = kBatchWindowSeconds;
    SwitchAGC(true);
    try {
        MeasurePresets();
    } catch (const YException& failure) {
        ErrorBox(failure.Message(), editor);
    }
    if (editor) TellOfRefusedMerge(plugin.GetPresetManager(), *editor.Get());
}

void OutputGainRun::MeasurePresets() {
    YPresetManager& presets = plugin.GetPresetManager();
    const int count = presets.GetPresetCount();
    // Progress is the preset's index, so the last one fills the bar: with 5 presets it ends at 4.
    YProgressWindow progress(CreateTextContent(Translate(u"Processing presets")), editor,
                             {.maximum = count - 1.0, .cancellable = true});
    ShowModeless(progress);
    // The window closes with the editor, and without its Cancel nothing could give the host its thread back.
    const auto goesOn = [&] { return editor && progress.IsModalRunning() && !progress.IsCancelled(); };
    for (int index = 0; index < count && goesOn(); ++index) {
        // Otherwise the settings of the one before would be written over it.
        if (presets.LoadPresetByIndex(index)) {
            wait(kPresetMilliseconds);
            ApplyMeasuredGain();
            presets.StoreToCurrentPreset();
        }
        if (goesOn()) progress.SetProgress(index);
    }
}

void OutputGainRun::SwitchAGC(bool on) {
    // Without the editor the plug-in may be gone too, so not even the flag may be written.
    if (!editor) return;
    plugin.agcEnabled = on;
    plugin.InitProcessing();
    editor->Invalidate();
}

void OutputGainRun::ApplyMeasuredGain() {
    if (!editor) return;
    // It is 0 if the host has played nothing, which says nothing about the loudness.
    if (const double factor = plugin.GetAGCGain(); factor > 0) plugin.AdjustOutputGain(factor);
}

}  // namespace ondrima
