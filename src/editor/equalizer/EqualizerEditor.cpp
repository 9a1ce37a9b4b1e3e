#include "editor/equalizer/EqualizerEditor.h"

#include <cmath>

#include "base/core/Guarded.h"
#include "base/core/StringFormatter.h"
#include "base/values/ValueTexts.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {
namespace {

using Equalizer = YGraphicalEqualizerAudioEffectPlugin;

constexpr int kDecibelsBetweenMarks = 6;
constexpr int kGraphHeight = 300;

constexpr char16_t kGraphHelp[] =
    u"<name>Equalizer shape graph</name> defines the desired frequency response. By default the editor is in drawing "
    u"mode which means you can just use your left mouse button to draw any frequency response you want. Use right "
    u"mouse button to disable the drawing mode and to tweak the graph more accurately.";
constexpr char16_t kResetHelp[] = u"<name>Reset button</name> restores the original settings (0dB everywhere).";

GraphRange AudibleRange() {
    return {std::log10(kLowestFrequency), std::log10(kHighestFrequency)};
}

}  // namespace

EqualizerEditor::EqualizerEditor(Equalizer& effect, YControl& parent)
    : equalizer(effect),
      areasGraph(effect.GetAreas()),
      frequencyAxis(std::log10(kLowestFrequency), std::log10(kHighestFrequency)),
      graphEditor(parent.Add<YGraphEditor>(u"Graph")),
      wantedRange(effect.GetParameter(Equalizer::Range).real.value.load()) {
    graphEditor.layoutHints.minClientSize.height = kGraphHeight;
    graphEditor.SetHelp(Translate(kGraphHelp));
    parent.SetClientControl(&graphEditor);
    AddGraphs();
    LabelAxes();
    AddButtons();

    equalizer.GetShape().editor = this;
    equalizer.SetView(this);
    equalizer.ApplyRange();  // Automation may have moved it meanwhile.
}

EqualizerEditor::~EqualizerEditor() {
    Guarded("YGraphicalEqualizerAudioEffectPlugin::DestroyEditor", [&] { equalizer.SetView(nullptr); });
    equalizer.GetShape().editor = nullptr;
    graphEditor.Delete();
}

void EqualizerEditor::AddGraphs() {
    curveGraph.lock = &equalizer.GetSynchronizer();
    curveGraph.SetEnvelope(equalizer.GetCurve());
    curveGraph.valueTextFunction = std::bind_front(&EqualizerEditor::FormatCurveHint, this);
    curveGraph.OnChange.Connect(this, [this] { equalizer.OnCurveChanged(); });
    graphEditor.AddGraph(curveGraph);
    graphEditor.AddGraph(areasGraph);
}

void EqualizerEditor::LabelAxes() {
    graphEditor.xAxis.range = AudibleRange();
    graphEditor.xAxis.renderer = &frequencyAxis;
    graphEditor.SetXValueTextFunction(LogFrequencyValueText);
    graphEditor.yAxis.renderer = &gainAxis;
    graphEditor.SetYValueTextFunction(DecibelValueText);
    graphEditor.OnBeforePaint.Connect(this, &EqualizerEditor::UpdateGainAxis);
    UpdateGainAxis();
}

void EqualizerEditor::AddButtons() {
    auto& row = graphEditor.AddLayout<YLayoutTop>();
    AddButton(row, u"Reset", kResetHelp).OnClick.Connect(this, &EqualizerEditor::OnResetClick);
}

YButton& EqualizerEditor::AddButton(YLayout& row, const YString& name, const YString& help) {
    auto& button = row.Add<YButton>(name, CreateTextContent(Translate(name)));
    button.SetControlType(YControlType::NoBackground);
    button.SetFont(YStdFont::Bold);
    button.SetHelp(Translate(help));
    return button;
}

void EqualizerEditor::OnResetClick() {
    curveGraph.WithEnvelope([](YEnvelope& curve) {
        curve.points.clear();
        curve.AddFlatLine(0, 0);
    });
    graphEditor.Redraw();
    curveGraph.NotifyChanged();
}

YString EqualizerEditor::FormatCurveHint(const YEnvelope::Point& point) const {
    const double range = equalizer.GetParameter(Equalizer::Range).real.value;
    return Format(u"Frequency : {0}\nGain : {1;02} dB", FormatFrequencyFromLog10(point.x), point.y * range);
}

void EqualizerEditor::UpdateGainAxis() {
    const double range = wantedRange;
    if (std::exchange(shownRange, range) == range) return;
    gainAxis.BuildMarks(-range, range, kDecibelsBetweenMarks, true);
    graphEditor.yAxis.range = {-range, range};
}

void EqualizerEditor::ShowRange(double decibels) {
    if (wantedRange.exchange(decibels) != decibels) graphEditor.UpdateDrawArea();
}

void EqualizerEditor::Repaint() {
    graphEditor.Invalidate();
}

void EqualizerEditor::ShowChanges() {
    graphEditor.Redraw();
}

}  // namespace ondrima
