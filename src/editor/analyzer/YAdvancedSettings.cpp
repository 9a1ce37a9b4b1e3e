/*
 * Opens the window on the analyzer behind a graph editor and puts edits into effect in three
 * strengths: a repaint, Reinitialize(false) or Reinitialize(true), the last two followed by a
 * repaint as well. The colour scale goes another way, as a copy that ShowSettings fetches and
 * OnColorScaleChanged writes back under the analyzer's lock. Loading a preset changes the settings
 * behind the controls, so the window is then shown anew.
 */
#include "editor/analyzer/YAdvancedSettings.h"

#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"
#include "base/core/YException.h"
#include "base/text/YXmlStore.h"
#include "editor/analyzer/AnalysisClipboard.h"
#include "editor/presets/PresetButtons.h"
#include "gui/controls/ButtonRow.h"

namespace ondrima {
namespace {

constexpr int kLeastWidth = 300;

}  // namespace

YAdvancedSettings::YAdvancedSettings(const YString& id, CustomGraphEditor& shownIn, bool full)
    : YWindow(id, {.owner = &shownIn}),
      analyzer(shownIn.GetAnalyzer()),
      settings(analyzer.settings),
      view(shownIn.GetViewOptions()),
      graphEditor(&shownIn),
      frequencyLabels(AudibleRange().minimum, AudibleRange().maximum) {
    flags.saveSubControlState = false;  // Or the values of the last window would replace this analyzer's.
    layoutHints.minClientSize.width = kLeastWidth;
    SetCaption(Translate(u"Analyzer settings"));
    CreatePresetButtons(presets, *this);

    AddOkCancelButtons(*this, false);
    AddSwitches(full);
    AddGeneralControls(full);
    AddPages();
    // Comes after AddPages, which fills the graphPanels that this call goes through.
    ShowSettings();
    shownIn.OnSettingsReplaced.Connect(this, &YAdvancedSettings::ShowSettings);
}

void YAdvancedSettings::RepaintGraphs() {
    if (graphEditor) graphEditor->Invalidate();
}

void YAdvancedSettings::OnSettingChanged() {
    analyzer.Reinitialize(false);
    RepaintGraphs();
}

void YAdvancedSettings::OnProcessingChanged() {
    analyzer.Reinitialize(true);
    RepaintGraphs();
}

void YAdvancedSettings::OnGraphEnabled() {
    OnProcessingChanged();
    UpdateAnalyzerPanelStates();
}

void YAdvancedSettings::OnColorScaleChanged() {
    {
        // Held for the assignment only, and released before the repaint.
        const YLocker locker(analyzer.GetLock());
        settings.sonogramColors = colorScale;
    }
    RepaintGraphs();
}

void YAdvancedSettings::OnWindowComparePaste() {
    PasteAnalyzerResults(analyzer);
    RepaintGraphs();
    UpdateAnalyzerPanelStates();
}

void YAdvancedSettings::ShowSettings() {
    colorScale = analyzer.GetSonogramColors();
    UpdateAnalyzerPanelStates();
}

void YAdvancedSettings::UpdateAnalyzerPanelStates() {
    // The entries refer to the live settings, so one pass brings each panel into line, whichever
    // switch was used.
    for (const auto& [panel, graph] : graphPanels) panel.flags.passesEnableToChildren = graph.enabled;
    Refresh();
}

bool YAdvancedSettings::SavePreset(YXmlItem& preset) {
    analyzer.StoreSettings(YXmlStore::Saving(preset));
    return true;
}

bool YAdvancedSettings::LoadPreset(YXmlItem& preset) {
    analyzer.StoreSettings(YXmlStore::Loading(preset));
    // A preset may bring settings that the averages are built from, so this takes the full
    // reinitialisation.
    OnProcessingChanged();
    ShowSettings();
    FireClick();
    return true;
}

bool YAdvancedSettings::PrefilteringPresetBase::SavePreset(YXmlItem& preset) {
    window.curveEditor.WithEnvelope([&](YEnvelope& curve) { curve.Store(YXmlStore::Saving(preset)); });
    return true;
}

bool YAdvancedSettings::PrefilteringPresetBase::LoadPreset(YXmlItem& preset) {
    // The analyzer takes the new curve over in OnSettingChanged, which AddPrefilterControls
    // connects to OnPresetChanged.
    window.curveEditor.WithEnvelope([&](YEnvelope& curve) { curve.Store(YXmlStore::Loading(preset)); });
    window.Refresh();
    window.FireClick();
    return true;
}

}  // namespace ondrima
