#pragma once

#include <atomic>

#include "audio/effect/YGraphicalEqualizerAudioEffectPlugin.h"
#include "audio/plugin/ParameterViews.h"
#include "editor/curve/YEnvelopeGraph.h"
#include "editor/equalizer/YAreasGraph.h"

namespace ondrima {

class CustomGraphEditor;

/// The equalizer's own part of the editor: the graph in which the curve is drawn over the analyzer, and the row of
/// buttons above it. While it lives it is the equalizer's view, and the editor of its "Shape". User-interface thread.
class EqualizerEditor final : public YEventTarget, private EqualizerView, private CompoundEditor {
public:
    /// Fills the client area of `parent`, which must outlive it.
    EqualizerEditor(YGraphicalEqualizerAudioEffectPlugin& effect, YControl& parent);
    /// Takes its controls with it.
    ~EqualizerEditor() override;

private:
    void AddGraphs();
    void LabelAxes();
    void AddButtons();

    void OnResetClick();
    void OnAreasClick(YControl& button);
    YString FormatCurveHint(const YEnvelope::Point& point) const;
    void UpdateGainAxis();

    void ShowRange(double decibels) override;
    void Repaint() override;
    void ShowChanges() override;
    YEvent<>& GetEditEvent() override { return curveGraph.OnChangeParameter; }

    YGraphicalEqualizerAudioEffectPlugin& equalizer;
    YEnvelopeGraph curveGraph;
    YAreasGraph areasGraph;
    YAxisRendererFrequencyLog frequencyAxis;
    YAxisRendererVolumedBValues gainAxis;
    CustomGraphEditor& graphEditor;

    // In decibels. Any thread may ask for a range, and the next painting takes it over.
    std::atomic<double> wantedRange;
    std::optional<double> shownRange;
};

}  // namespace ondrima
