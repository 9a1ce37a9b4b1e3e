#pragma once

#include "gui/controls/YWindow.h"
#include "gui/graphs/AxisKinds.h"
#include "gui/graphs/YAudioImageGraph.h"
#include "gui/graphs/YLineGraphVertical.h"
#include "gui/inputs/ValueControls.h"

namespace ondrima {

class YEdit;
class YSignalGenerator;
class YSignalGeneratorEditor;

/// The window of the recipe from which a generator makes its harmonics, and of the sample that it analyses for them.
/// Every change makes them anew at once; there is no way back.
class YSignalGeneratorEditorHarmonicsGenerator : public YWindow {
public:
    /// The editor must outlive the window.
    YSignalGeneratorEditorHarmonicsGenerator(YSignalGeneratorEditor& editor, YValueControlKind controlKind);

    /// Also loads the sample again if only its path has been kept, and says so if that fails.
    void Show(YShowOver over = {}) override;
    /// Shows the outcome of the last analysis, whoever ran it.
    void Redraw() override;

private:
    struct Setting;

    void AddGeneratorPanel(YLayout& row);
    void AddPostProcessorPanel(YLayout& row);
    void AddSampleAnalyzerPanel();
    void AddSettings(YControl& panel, std::initializer_list<Setting> settings);
    YGraphEditor& AddWaveformEditor(YLayout& row, const YString& id, const YString& caption, const YString& help);

    void ShowSample();
    void ReloadSample();
    void Regenerate();
    void OnNewSeed();
    void OnLoadFile();

    YSignalGeneratorEditor& owner;
    YSignalGenerator& generator;
    const YValueControlKind kind;

    YAudioImageGraph sampleImage, periodImage;
    YLineGraphVertical positionMark;
    YAxisRendererPercents valueAxis;
    YEdit* log = nullptr;
};

}  // namespace ondrima
