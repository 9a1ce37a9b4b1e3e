#pragma once

#include <deque>

#include "editor/analyzer/SonogramGraph.h"
#include "editor/analyzer/SpectrumGraph.h"
#include "gui/graphs/AxisKinds.h"
#include "gui/graphs/YGraphEditor.h"
#include "gui/inputs/ValueControls.h"

namespace ondrima {

struct AnalyzerGraphSettings;

/// What the owner of an analyzer decides about its picture, its panel and its settings window.
struct AnalyzerViewOptions {
    bool leftAxisLabels = true;  ///< The frequency axis, the left axis and the label at the pointer are the analyzer's.
    bool rightAxisLabels = false;  ///< Its levels are labelled on the right.
    bool comparisonAvailable = true;
    YValueControlKind valueControls = YValueControlKind::Tracker;
};

/// A graph editor that comes with the analyzer's ten graphs, to which its owner may add more. It reads the settings and
/// the spectra as it paints, so Invalidate is all that any change needs. The analyzer's locks are held only to copy.
class CustomGraphEditor : public YGraphEditor {
public:
    /// The analyzer must outlive it.
    CustomGraphEditor(YControl* parent, YSpectralAnalyzerAdvanced& shown, const AnalyzerViewOptions& viewOptions = {});

    /// For its owner to fire when a state or a preset has been loaded, so that the windows over it follow.
    YCallback<> OnSettingsReplaced;

    YSpectralAnalyzerAdvanced& GetAnalyzer() const { return analyzer; }
    const AnalyzerViewOptions& GetViewOptions() const { return view; }

    void PaintText(YDrawer& drawer) override;

private:
    void LabelAxes();
    YString FormatAnalyzerHint(double x, double y) const;
    void UpdateGraphStates();
    void UpdateGraph(SpectrumGraph& graph, const AnalyzerGraphSettings& settings, const DisplaySpectrum* spectrum,
                     int& stripCount) const;
    void UpdateLevelAxes();

    YSpectralAnalyzerAdvanced& analyzer;
    const AnalyzerViewOptions view;

    SpectrumGraph comparison;
    std::deque<SpectrumGraph> spectra;  ///< Of each AnalyzerGraph in turn, the two channels.
    SonogramGraph sonogram;

    YAxisRendererFrequencyLog frequencyLabels;
    YAxisRendererVolumedBValues levelLabels;
    std::optional<int> labelledFloor;  ///< dB
};

/// Labels the horizontal axis with the audible range. The renderer is borrowed.
void ShowFrequencyAxis(YGraphEditor& editor, YAxisRendererFrequencyLog& labels);

}  // namespace ondrima
