/*
 * Builds the equalizer's graph and its buttons, and keeps them in step with the effect. Edits of
 * the curve go to the effect through OnCurveEdited, while the effect reports back through the view
 * functions ShowRange, Repaint and ShowChanges. A new gain range takes a detour: ShowRange only
 * stores it, and UpdateGainAxis applies it before the next painting. The constructor registers
 * this object with the effect once the controls exist, and the destructor takes that back before
 * it deletes them.
 */
#include "editor/equalizer/EqualizerEditor.h"

#include "base/core/Guarded.h"
#include "base/core/StringFormatter.h"
#include "base/values/ValueTexts.h"
#include "editor/analyzer/AnalyzerPanel.h"
#include "editor/analyzer/CustomGraphEditor.h"
#include "editor/equalizer/YAreasEditor.h"
#include "editor/parameters/YEditor.h"
#include "editor/presets/PresetMenu.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"

namespace ondrima {
namespace {

using Equalizer = YGraphicalEqualizerAudioEffectPlugin;

constexpr int kDecibelsBetweenMarks = 6;

constexpr char16_t kGraphHelp[] =
    u"<name>Equalizer shape graph</name> defines the desired frequency response. By default the editor is in drawing "
    u"mode, which means that you can simply draw any frequency response you want with the left mouse button. Use the "
    u"right mouse button to leave drawing mode and tweak the graph more accurately.";
constexpr char16_t kResetHelp[] = u"<name>Reset button</name> restores the original settings (0 dB everywhere).";
constexpr char16_t kAreasHelp[] = u"<name>Areas button</name> displays the settings of the visual areas, which help "
                                  u"you find your way in the frequency spectrum.";

/// The curve has the frequency axis and the left one, so the analyzer's levels go to the right.
AnalyzerViewOptions AnalyzerViewOf(const Equalizer& equalizer) {
    // Indexed by the number of the editor mode, so the order must follow that enumeration, and a
    // further mode needs a further entry.
    constexpr std::array kControlsByMode{YValueControlKind::Tracker, YValueControlKind::Knob,
                                         YValueControlKind::ValueButton};
    const EditorMode mode = equalizer.GetInfo().context->editorMode;
    return {.leftAxisLabels = false, .rightAxisLabels = true, .valueControls = kControlsByMode[static_cast<int>(mode)]};
}

// The untranslated name serves as the control's name, and its translation as the caption.
YButton& AddButton(YLayout& row, const YString& name, const YString& help) {
    return AddPanelButton(row, name, CreateTextContent(Translate(name)), help);
}

}  // namespace

EqualizerEditor::EqualizerEditor(Equalizer& effect, YControl& parent)
    : equalizer(effect),
      areasGraph(effect.GetAreas()),
      frequencyAxis(AudibleRange().minimum, AudibleRange().maximum),
      graphEditor(parent.Add<CustomGraphEditor>(effect.GetAnalyzer(), AnalyzerViewOf(effect))),
      wantedRange(effect.GetParameter(Equalizer::Range).real.value.load()) {
    graphEditor.SetHelp(Translate(kGraphHelp));
    parent.SetClientControl(&graphEditor);
    AddGraphs();
    LabelAxes();
    AddButtons();
    // In a window of another class there is no such event, and the connection is left out.
    if (auto* window = dynamic_cast<YEditor*>(&parent.GetWindow()))
        window->OnRefresh.Connect(this, [this] { graphEditor.OnSettingsReplaced.Fire({&graphEditor}); });

    // Registered only now, since the effect may call the view as soon as it knows it, and those
    // calls use the graph editor.
    equalizer.GetShape().editor = this;
    equalizer.SetView(this);
    equalizer.ApplyRange();  // Automation may have moved it meanwhile.
}

EqualizerEditor::~EqualizerEditor() {
    Guarded("YGraphicalEqualizerAudioEffectPlugin::DestroyEditor", [&] { equalizer.SetView(nullptr); });
    equalizer.GetShape().editor = nullptr;
    // The graph editor is a child of the parent, but it refers to the graphs and axis renderers
    // that are members here. It has to go before they are destroyed.
    graphEditor.Delete();
}

void EqualizerEditor::AddGraphs() {
    curveGraph.lock = &equalizer.GetSynchronizer();
    curveGraph.SetEnvelope(equalizer.GetCurve());
    curveGraph.valueTextFunction = std::bind_front(&EqualizerEditor::FormatCurveHint, this);
    curveGraph.OnChange.Connect(this, [this] { equalizer.OnCurveEdited(); });
    curveGraph.paintLast = true;  // Or the analyzer's graphs, which were added first, would lie over it.
    graphEditor.AddGraph(curveGraph);
    // Under the curve, but over the analyzer's fill and strips, which would hide an area and its name.
    areasGraph.paintLast = true;
    // The curve has to be added before the areas: of the graphs painted last, the one added
    // earlier lies on top.
    graphEditor.AddGraph(areasGraph);
}

void EqualizerEditor::LabelAxes() {
    ShowFrequencyAxis(graphEditor, frequencyAxis);
    graphEditor.yAxis.renderer = &gainAxis;
    graphEditor.yAxis.scale = DecibelScale();
    graphEditor.OnBeforePaint.Connect(this, &EqualizerEditor::UpdateGainAxis);
    // Gives the axis its marks and range at once, without waiting for the first painting.
    UpdateGainAxis();
}

void EqualizerEditor::AddButtons() {
    auto& row = graphEditor.AddLayout<YLayoutTop>();
    AddButton(row, u"Reset", kResetHelp).OnClick.Connect(this, &EqualizerEditor::OnResetClick);
    YButton& areas = AddButton(row, u"Areas", kAreasHelp);
    areas.OnClick.Connect(this, [this, &areas] { OnAreasClick(areas); });
    CreateAnalyzerPanel(graphEditor, row, {.fullSettings = true, .preButton = true});
}

void EqualizerEditor::OnResetClick() {
    curveGraph.WithEnvelope([](YEnvelope& curve) {
        // AddFlatLine adds to what is there, so the old points have to go first.
        curve.points.clear();
        curve.AddFlatLine(0, 0);
    });
    graphEditor.Redraw();
    curveGraph.NotifyChanged();
}

void EqualizerEditor::OnAreasClick(YControl& button) {
    YAreasEditor window(&button, u"YEqualizerAreasEditor", equalizer.GetAreas());
    window.OnNotify.Connect(this, &EqualizerEditor::Repaint);
    graphEditor.OnSettingsReplaced.Connect(&window, &YControl::RedrawAndRefresh);

    const ControlRef<> graph = &graphEditor;  // The host may close the editor under the menu or the window.
    const bool edit =
        ShowPresetMenu(window.GetPresets(), button, Translate(u"Shows a preset editor providing additional features."),
                       Translate(u"Closes this menu."));
    // If the editor was closed under the menu, this object may be gone as well. From here on only
    // local variables are used, and the reference is tested again after the modal window.
    if (edit && graph) window.ShowModal();
    if (graph) graph->Invalidate();
}

YString EqualizerEditor::FormatCurveHint(const YEnvelope::Point& point) const {
    // The curve holds its gain as a fraction of the range: with a range of 24, a point at 0.5
    // reads as 12 dB.
    const double range = equalizer.GetParameter(Equalizer::Range).real.value;
    // In the texts of the axes, as every readout of the graph is.
    return Format(u"Frequency: {0}\nGain: {1}", graphEditor.xAxis.TextOf(point.x),
                  graphEditor.yAxis.TextOf(point.y * range));
}

void EqualizerEditor::UpdateGainAxis() {
    // Read once, so that marks and axis agree even if another thread stores a new range meanwhile.
    const double range = wantedRange;
    // On the first call shownRange is empty and equals no number, so the marks are built. Later
    // calls return here until the range differs, which keeps the work before each painting small.
    if (std::exchange(shownRange, range) == range) return;
    gainAxis.BuildMarks(-range, range, kDecibelsBetweenMarks, true);
    graphEditor.yAxis.range = {-range, range};
}

// Leaves the axis and its marks alone, because the caller may be on any thread while a painting
// uses them. The exchange stores and compares in one step, so asking for the same range again
// causes no update.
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
