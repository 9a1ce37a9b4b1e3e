#pragma once

#include <vector>

#include "audio/analyzer/AnalyzerSettings.h"
#include "audio/presets/YPresetManager.h"
#include "editor/analyzer/CustomGraphEditor.h"
#include "editor/curve/YEnvelopeGraph.h"
#include "gui/controls/YWindow.h"

namespace ondrima {

class YButton;

/// The analyzer's settings window. Every control edits its setting itself, so a change is in effect at once, and
/// closing neither applies nor reverts anything. User-interface thread.
class YAdvancedSettings final : public YWindow, private YPresetOwner {
public:
    /// For the analyzer that `shownIn` shows, whose settings it brings into their ranges. The full window adds
    /// "Enable", "Averaging" and "Smoothness".
    YAdvancedSettings(const YString& id, CustomGraphEditor& shownIn, bool full);

    YPresetManager& GetPresets() { return presets; }
    /// Of the prefilter's curve, without its depth.
    YPresetManager& GetPrefilterPresets() { return prefilterPresets; }

private:
    /// Puts a change into effect.
    using Handler = void (YAdvancedSettings::*)();

    struct PrefilteringPresetBase final : YPresetOwner {
        explicit PrefilteringPresetBase(YAdvancedSettings& owner) : window(owner) {}

        bool SavePreset(YXmlItem& preset) override;
        bool LoadPreset(YXmlItem& preset) override;

        YAdvancedSettings& window;
    };

    struct GraphPanel {
        YControl& panel;
        const AnalyzerGraphSettings& graph;
    };

    // The controls (YAdvancedSettingsControls.cpp). Help texts and captions are translated by whoever takes them.
    void AddSwitches(bool full);
    void AddGeneralControls(bool full);
    void AddPages();
    void AddBasicSwitches(YControl& panel);
    void AddDisplayValues(YControl& panel);
    void AddMeasurementValues(YControl& panel);
    void AddAppearance(YControl& panel);
    YControl& CreateGraphSettingsPanel(YLayout& switches, YLayout& panels, const YString& name,
                                       AnalyzerGraphSettings& graph, bool withHelp);
    void AddSonogramControls(YControl& panel);
    void AddPrefilterControls(YControl& page);
    void AddValue(YControl& parent, const YString& id, const YString& label, YValuePointer value, const YString& help,
                  Handler handler);
    template <class Control>
    void AddLabelled(YControl& parent, const YString& id, const YString& label, YValuePointer value,
                     const YString& help, Handler handler);
    void Wire(YControl& control, const YString& help, Handler handler);

    /// For what the analyzer reads as it runs or paints.
    void RepaintGraphs();
    /// For what it takes over when it is initialised, while its averages and maxima run on.
    void OnSettingChanged();
    /// For what rebuilds those.
    void OnProcessingChanged();
    void OnGraphEnabled();
    void OnColorScaleChanged();
    void OnWindowComparePaste();
    void ShowSettings();
    /// Greys the options of the graphs that are off.
    void UpdateAnalyzerPanelStates();

    bool SavePreset(YXmlItem& preset) override;
    bool LoadPreset(YXmlItem& preset) override;

    YSpectralAnalyzerAdvanced& analyzer;
    AnalyzerSettings& settings;
    const AnalyzerViewOptions view;
    const ControlRef<> graphEditor;

    std::vector<GraphPanel> graphPanels;
    YValueToColor colorScale;  ///< Edited as a copy, because a host may store or load the settings on any thread.
    YEnvelopeGraph curveEditor;
    YAxisRendererFrequencyLog frequencyLabels;
    YAxisRendererVolumedBValues levelLabels;

    PrefilteringPresetBase prefilterOwner{*this};
    YPresetManager prefilterPresets{prefilterOwner, u"YSpectralAnalyzerPrefilter"};
    YPresetManager presets{*this, u"YSpectralAnalyzer"};
};

}  // namespace ondrima
