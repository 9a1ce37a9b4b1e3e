#pragma once

#include <array>
#include <functional>

#include "audio/plugin/GeneratorEditor.h"
#include "editor/generator/YSignalGeneratorHolder.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/YBitmap.h"
#include "gui/graphs/AxisKinds.h"
#include "gui/graphs/YBarGraph.h"
#include "gui/inputs/ValueControls.h"

namespace ondrima {

class YButton;
struct YCompoundParameterInfo;
class YLayoutGrid;
class YMenu;

/// Edits a signal generator in place, as a shape or as harmonics. Every change is rendered at once, and posts OnNotify
/// beside its own event. The preset buttons show once the editor has been given a caption.
///
///     auto& editor = panel.Add<YSignalGeneratorEditor>(u"Oscillator", &generator);
///     editor.SetCaption(Translate(u"Oscillator"));
///     editor.AttachTo(record);
///
/// It changes the generator only under its lock, so an effect may be playing it. User-interface thread only.
class YSignalGeneratorEditor : public YControl, public GeneratorEditor {
public:
    /// The compact layout has the four settings of the shape in two rows; by default value buttons get it.
    enum class Density { Standard = -1, Automatic, Compact };

    /// Knobs are for the harmonics generator only; the editor itself has trackers in their place.
    YSignalGeneratorEditor(YControl* parent, const YString& id, YSignalGeneratorHolder edited = {},
                           YValueControlKind controlKind = YValueControlKind::Tracker,
                           Density density = Density::Automatic);
    ~YSignalGeneratorEditor() override;

    YSignalGenerator& GetGenerator() const { return generator; }
    /// Makes it the editor of the effect's parameter for as long as it lives. The generator is then the project's to
    /// keep, and stays out of the window's saved state.
    void AttachTo(YCompoundParameterInfo& parameter);
    /// Runs `change` under the generator's lock, and then renders, repaints and notifies.
    void ChangeGenerator(const std::function<void()>& change);

    /// Renders the generator, and shows its settings as they are now.
    void Redraw() override;
    void ShowChanges() override { Redraw(); }
    void RefreshViewer(Viewer viewer) override;

    /// "type" names the shape; any other text throws.
    void LoadXml(const YXmlItem& element) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;
    void GetUsageHelp(YXmlItem& element) const override;
    bool HasUsageHelp() const override { return true; }

private:
    /// The button that chooses a mode, and the panel that it shows.
    struct ModePage {
        YAlphaMask image;
        YButton* button = nullptr;
        YControl* panel = nullptr;
    };

    // YSignalGeneratorEditorLayout.cpp
    void AddModeButtons();
    void AddModeButton(YLayout& column, SignalGeneratorMode mode, const YString& help);
    void AddShapePanel(YLayout& pages, bool compact);
    void AddShapeSettings(YLayoutGrid& grid, bool compact);
    YControlValue& AddSetting(YLayoutGrid& grid, const YString& id, const YString& label, YValuePointer value);
    YControlValue& AddShapeSetting(YLayoutGrid& grid);
    void AddViewer(YControl& panel);
    void AddHarmonicsPanel(YLayout& pages);
    void AddHarmonicsButtons(YLayout& column);
    void AddHarmonicsGraph(YLayout& column, const YString& id, const YString& help, YBarGraph& bars, ItemEvent& edit);

    ModePage& PageOf(SignalGeneratorMode mode) { return modePages[static_cast<int>(mode)]; }
    void ShowSettings();
    void UpdateModeControls();
    void BuildHarmonicLabels();

    void OnSettingsChange();
    void OnModeButton(SignalGeneratorMode mode);
    void OnConvertToHarmonics();
    void OnPresetLoaded();
    void OnCountChange();
    void OnRandomizeHarmonics();

    void OnEditShape();
    void OnAdvanced();
    void OnAdvancedHarmonicChange(const YOnNotifyParams& change);
    void OnStepSequencer();
    void OnHarmonicsGenerator();
    void ShowSignalTypeMenu();
    void OnSignalTypeMenu(int id);

    const YSignalGeneratorHolder holder;
    YSignalGenerator& generator = *holder;
    const YValueControlKind kind;
    YCompoundParameterInfo* record = nullptr;

    std::array<ModePage, 2> modePages;
    YButton* convertButton = nullptr;
    std::vector<YControlValue*> valueControls;
    YBarGraph magnitudes{generator.harmonics.magnitudes, generator.harmonics.count};
    YBarGraph phases{generator.harmonics.phases, generator.harmonics.count};
    YAxisRendererIntegers harmonicLabels;
    std::array<YBitmap, kSignalShapeNames.size()> shapeIcons;  ///< Empty until the menu is first shown.

    // Each stays, hidden, until the next one is opened.
    std::unique_ptr<YMenu> signalTypeMenu;
    std::unique_ptr<YControl> advancedWindow, stepWindow, harmonicsWindow;
    /// Only while it runs. It is kept here so that it cannot outlive the generator.
    std::unique_ptr<YControl> shapeWindow;
};

}  // namespace ondrima
